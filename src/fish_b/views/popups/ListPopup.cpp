/*
 * Runs tabbed, paged lists whose records arrive asynchronously. BuildTabs must run first: it
 * caches each tab's parts and hooks the buttons by tab index. ChooseTab then shows a box, stamps a
 * new request number and sends the request; Answer checks tab and number, has the derived class
 * parse the body through Read, and ShowPage calls FillRow for the visible rows. Arrows and page
 * buttons go straight to ShowPage, so turning a page sends no request. AddTab and AddPopupSprites
 * prepare the nodes and sprites that BuildTabs looks up by name.
 */
#include "fish_b/views/popups/ListPopup.h"

#include <algorithm>
#include <functional>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/Codes.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// `button` (when present) calls `action` on `owner` while the owner lives.
void Hook(ListPopup* owner, Platform::Button* button, std::function<void(ListPopup*)> action) {
    if (!button) return;
    Platform::Handle<ListPopup> self(owner);
    button->OnClick().AddListener(owner, [self, action] {
        if (ListPopup* popup = self.Get()) action(popup);
    });
}

Platform::Button* ButtonAt(GameObject* root, const std::string& path) {
    return PelumoUtils::FindChildByName<Platform::Button>(root, path);
}

void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The search starts at this component's own row, so a copied row finds its own texts and not the
// template's.
Platform::Text* ListRowElement::Part(const char* name) const {
    return PelumoUtils::FindChildByName<Platform::Text>(GetGameObject(), name);
}

void ListRowElement::Write(Platform::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void ListPopup::BuildTabs(const std::vector<TabLayout>& layout) {
    GameObject* root = GetGameObject();
    pageNormal = PrefabManager::LoadPopupSprite("Popup_Button_Page");
    pageCurrent = PrefabManager::LoadPopupSprite("Popup_Button_Page_Hover");
    tabs.clear();
    for (const TabLayout& l : layout) {
        // The listeners below capture this index and not a pointer to the tab: a later
        // emplace_back may move the vector's elements and leave such a pointer dangling.
        const size_t index = tabs.size();
        PagedTab& t = tabs.emplace_back();
        t.kind = l.kind;
        const std::string box = l.box;
        t.box = root->Find(box);
        Platform::Button* tabButton = ButtonAt(root, l.button);
        t.tabImage = tabButton ? tabButton->GetGameObject()->GetComponent<Platform::Image>() : nullptr;
        t.chosen = l.secondSet ? PrefabManager::LoadPopup2Sprite(l.chosen) : PrefabManager::LoadPopupSprite(l.chosen);
        t.notChosen =
            l.secondSet ? PrefabManager::LoadPopup2Sprite(l.notChosen) : PrefabManager::LoadPopupSprite(l.notChosen);
        Hook(this, tabButton, [index](ListPopup* p) { p->ChooseTab(index); });
        t.next = root->Find(box + "/BtnNextPage");
        t.previous = root->Find(box + "/BtnPreviousPage");
        Hook(this, ButtonAt(root, box + "/BtnNextPage"), [index](ListPopup* p) { p->NextPage(index); });
        Hook(this, ButtonAt(root, box + "/BtnPreviousPage"), [index](ListPopup* p) { p->PreviousPage(index); });

        // Ten page buttons: the template first (page 0), copies labelled "2" to "10".
        if (Platform::Button* first = ButtonAt(root, box + "/ContentPage/ButtonPage")) {
            GameObject* original = first->GetGameObject();
            t.pages.push_back(first);
            for (int k = 2; k <= kPages; ++k) {
                GameObject* copy = PelumoUtils::createGO(original, original->Parent(), {1, 1, 1}, {0, 0, 0});
                copy->SetName("ButtonPage" + std::to_string(k));
                if (auto* label = copy->GetComponentInChildren<Platform::Text>(true)) label->SetText(std::to_string(k));
                // A copy without a Button still takes its place as a null entry, which keeps the
                // index in the list equal to the page number; users of the list test for null.
                t.pages.push_back(copy->GetComponent<Platform::Button>());
            }
            // Pages count from 0 while labels count from 1, so the button labelled "4" calls
            // ShowPage with 3.
            for (int page = 0; page < kPages; ++page)
                Hook(this, t.pages[page], [index, page](ListPopup* p) { p->ShowPage(index, page); });
        }

        // Ten rows: the template first, hidden, then nine copies, each finding its own texts.
        if (GameObject* original = root->Find(box + "/ContentRow/" + l.row)) {
            if (auto* element = original->GetComponent<ListRowElement>()) element->CreateReference();
            original->SetActive(false);
            t.rows.push_back(original);
            for (int k = 2; k <= kRows; ++k) {
                GameObject* copy = PelumoUtils::createGO(original, original->Parent(), {1, 1, 1}, {0, 0, 0});
                copy->SetName(std::string(l.row) + std::to_string(k));
                copy->SetActive(false);
                if (auto* element = copy->GetComponent<ListRowElement>()) element->CreateReference();
                t.rows.push_back(copy);
            }
        }
    }
}

void ListPopup::ChooseTab(size_t tab) {
    // This also covers a call before BuildTabs, when the list of tabs is still empty.
    if (tab >= tabs.size()) return;
    shownTab = tab;
    for (size_t i = 0; i < tabs.size(); ++i) {
        Show(tabs[i].box, i == tab);
        if (tabs[i].tabImage) tabs[i].tabImage->SetSprite(i == tab ? tabs[i].chosen : tabs[i].notChosen);
    }
    PagedTab& t = tabs[tab];
    // The counter is shared by all tabs and goes up at each press. Pressing one tab twice stores 1
    // and then 2, so the answer to request 1 no longer matches and is dropped.
    const uint32_t request = t.request = ++requests;
    if (PopupPanel* panel = Panel()) {
        Platform::Handle<ListPopup> self(this);
        // The loading popup goes up before the request is sent, so that even an answer delivered
        // at once finds it there to hide. In the reverse order it would stay up after such an
        // answer.
        panel->ShowLoading([self] {
            if (ListPopup* popup = self.Get()) popup->LoadInfoFail();
        });
    }
    Platform::Handle<ListPopup> self(this);
    PopupLists::Request(t.kind, [self, tab, request](const ResponseData& answer) {
        if (ListPopup* popup = self.Get()) popup->Answer(tab, request, answer);
    });
}

// The request number stays as it is, so an answer arriving after the time-out is still drawn if
// its tab is on screen and has not been pressed again.
void ListPopup::LoadInfoFail() {
    if (PopupPanel* panel = Panel())
        panel->ShowCommandPopup(VerrinLocalization::GetTranslationText("VTR_NOT_LOAD_INFO"),
                                COMMAND_SERVER::CLOSE_POPUP, POPUP_LEVEL_PRIORITY::NONE);
}

void ListPopup::Answer(size_t tab, uint32_t request, const ResponseData& answer) {
    // A superseded request, or one of a tab no longer on screen, draws nothing.
    if (tab >= tabs.size() || tab != shownTab || request != tabs[tab].request) return;
    // Hiding comes after the check above, so a stale answer cannot remove the loading popup of a
    // newer request, and before the error check, so a failed answer removes it too.
    if (PopupPanel* panel = Panel()) panel->HideLoading();
    // On an error the tab keeps the records, count and page of its previous answer.
    if (!AppUtils::CheckErrorFromServerApi(answer, COMMAND_SERVER::NONE, true)) return;
    PagedTab& t = tabs[tab];
    t.count = Read(tab, answer.data);
    t.totalPage = PageCount(tab, t.count);
    // 23 records make 3 pages and leave buttons 0 to 2 active; 120 records make 12 pages, but only
    // the ten existing buttons can show.
    for (int i = 0; i < static_cast<int>(t.pages.size()); ++i)
        if (t.pages[i]) t.pages[i]->GetGameObject()->SetActive(i < t.totalPage);
    ShowPage(tab, 0);
}

int ListPopup::PageCount(size_t, size_t count) const {
    // Rounds up: 10 records give 1 page, 11 give 2. Zero is handled apart because count is
    // unsigned and 0 - 1 would wrap.
    return count == 0 ? 1 : static_cast<int>((count - 1) / kRows + 1);
}

void ListPopup::ShowPage(size_t tab, int page) {
    if (tab >= tabs.size()) return;
    PagedTab& t = tabs[tab];
    // Only the pages of the list's page buttons can be chosen (page 0 always).
    const int choosable = std::min(std::max(t.totalPage, 1), kPages);
    // Before the first answer totalPage is 0, and raising it to 1 lets page 0 through. With 12
    // pages the limit is 10, so pages 0 to 9 pass.
    if (page < 0 || page >= choosable) return;
    t.currentPage = page;
    Show(t.previous, page != 0);
    // With 12 pages, page 8 still shows the arrow, while page 9 hides it because 9 + 1 is not
    // below kPages.
    Show(t.next, t.totalPage != page + 1 && page + 1 < kPages && NextAllowed(tab));
    // All buttons are reset before one is marked, so the previously marked page need not be
    // remembered.
    for (Platform::Button* b : t.pages)
        if (auto* image = b ? b->GetGameObject()->GetComponent<Platform::Image>() : nullptr) image->SetSprite(pageNormal);
    if (page < static_cast<int>(t.pages.size()) && t.pages[page])
        if (auto* image = t.pages[page]->GetGameObject()->GetComponent<Platform::Image>()) image->SetSprite(pageCurrent);
    for (size_t i = 0; i < t.rows.size(); ++i) {
        // On page 2, row 3 maps to record 23. With 23 records the last index is 22, so that row is
        // hidden and rows 0 to 2 are shown.
        const size_t index = static_cast<size_t>(page) * kRows + i;
        const bool shown = index < t.count;
        // Only indexes below the count reach FillRow, and a row is filled before it is made
        // active, so it does not appear with the texts of another record.
        if (shown) FillRow(tab, t.rows[i], index);
        t.rows[i]->SetActive(shown);
    }
}

void ListPopup::NextPage(size_t tab) {
    if (tab < tabs.size()) ShowPage(tab, tabs[tab].currentPage + 1);
}

void ListPopup::PreviousPage(size_t tab) {
    // On the first page this asks for page -1, which ShowPage ignores.
    if (tab < tabs.size()) ShowPage(tab, tabs[tab].currentPage - 1);
}

void ListPopup::AddTab(GameObject* go, const std::string& button, const std::string& box, const std::string& row,
                       const std::vector<const char*>& texts, void (*element)(GameObject*)) {
    LayoutKit::AddButton(go, button, "");
    // The first AddTab call creates the "Box" node and later calls reuse it, so the boxes of all
    // tabs share one parent.
    GameObject* boxes = go->Find("Box");
    if (!boxes) boxes = LayoutKit::Node("Box", go);
    GameObject* holder = LayoutKit::Node(box, boxes, false);
    LayoutKit::AddButton(LayoutKit::Node("ContentPage", holder), "ButtonPage", "1");
    LayoutKit::AddButton(holder, "BtnNextPage", ">");
    LayoutKit::AddButton(holder, "BtnPreviousPage", "<");
    GameObject* line = LayoutKit::Node(row, LayoutKit::Node("ContentRow", holder));
    for (const char* text : texts) LayoutKit::AddText(line, text, "");
    // The view is added last, once the row's texts exist.
    if (element) element(line);
}

void ListPopup::AddPopupSprites(bool secondSet, const std::vector<std::string>& names) {
    auto& resources = Platform::Resources::Current();
    const std::string path =
        std::string(PrefabManager::Root) + (secondSet ? "Common/Sprites/Popup_New-1.png" : "Common/Sprites/Popup.png");
    std::vector<Platform::SpritePtr> sheet = resources.Has(path) ? resources.LoadSprites(path) : std::vector<Platform::SpritePtr>{};
    // The test runs against the growing sheet, so a name repeated within `names` is also added
    // just once.
    for (const std::string& name : names)
        if (std::none_of(sheet.begin(), sheet.end(), [&](const auto& s) { return s && s->name == name; }))
            sheet.push_back(Platform::Sprite::Make(name, {120, 48}));
    resources.AddSprites(path, std::move(sheet));
}

std::string ListPopup::Describe() const {
    // With no tabs there is nothing for shownTab to index. Once built, a tab without an answer
    // reads "page 1 of 0, 0 records".
    if (tabs.empty()) return {};
    const PagedTab& t = tabs[shownTab];
    return "tab " + std::to_string(shownTab) + " page " + std::to_string(t.currentPage + 1) + " of " +
           std::to_string(t.totalPage) + ", " + std::to_string(t.count) + " records";
}

}  // namespace Vantora

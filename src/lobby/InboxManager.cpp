#include "lobby/InboxManager.h"

#include <algorithm>

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/FullMessageScript.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/MessageEntry.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

constexpr Platform::Color CurrentPage{1.f, 248.f / 255.f, 0.f, 1.f};
constexpr int MaxPages = InboxManager::FetchSize / InboxManager::RowsPerPage;

template <class T>
void ShowHandle(const Handle<T>& h, bool on) {
    if (T* c = h.Get()) {
        if constexpr (std::is_same_v<T, GameObject>) c->SetActive(on);
        else c->GetGameObject()->SetActive(on);
    }
}

}  // namespace

void InboxManager::Fetch(std::function<void(const std::optional<List>&)> list, std::function<void()> empty,
                         std::function<void(const std::string&)> failed) {
    auto gm = GameManager::Instance();
    if (::Connector* connector = gm ? gm->Connector.Get() : nullptr)
        connector->GetMessageInbox(FetchPage, FetchSize, std::move(list), std::move(empty), std::move(failed));
}

void InboxManager::Start() {
    LayoutKit::Bind(this, BtnArrowLeft, &InboxManager::OnClickLeft);
    LayoutKit::Bind(this, BtnArrowRight, &InboxManager::OnClickRight);
    Handle<InboxManager> self(this);
    for (size_t i = 0; i < BtnSlides.size(); ++i)
        if (Platform::Button* b = BtnSlides[i].Get())
            b->OnClick().AddListener(this, [self, i] {
                if (InboxManager* inbox = self.Get()) inbox->OnSelectSlide(static_cast<int>(i));
            });
}

void InboxManager::OnEnable() {
    // The page is built before the phrases load, so the title is localised on every showing.
    if (Platform::Text* title = TxtTitle.Get()) title->SetText(VerrinLocalization::GetTranslationText("ib1"));
    if (auto gm = GameManager::Instance()) gm->ShowLoading();
    for (const auto& row : Rows) ShowHandle(row, false);
    Handle<InboxManager> self(this);
    Fetch(
        [self](const std::optional<List>& list) {
            if (InboxManager* inbox = self.Get()) inbox->Init(list);
        },
        [self] {
            if (InboxManager* inbox = self.Get()) inbox->ShowEmptyInbox();
        },
        [self](const std::string& text) {
            if (InboxManager* inbox = self.Get()) inbox->ShowFailure(text);
        });
}

void InboxManager::ShowFailure(const std::string& text) {
    // Not an empty inbox: the list could not be had. The wait ends and the player is told why.
    Init(std::nullopt);
    ShowHandle(emptyInbox, false);
    if (auto gm = GameManager::Instance()) gm->ShowMessage(text, 0);
}

void InboxManager::OnDisable() {
    if (auto header = HeaderManager::Instance(); header.IsAlive()) header->LoadCountInbox();
    ShowHandle(panelGetTurn, false);
    ShowHandle(btnBack, true);
    ShowHandle(contend, true);
    ShowHandle(fullMessenger, false);
}

void InboxManager::Take(const List& list) {
    _listInbox = list;
    _count = static_cast<int>(list.size());
    _slide = _count / RowsPerPage + (_count % RowsPerPage != 0 ? 1 : 0);
}

void InboxManager::Init(const std::optional<List>& list) {
    if (auto gm = GameManager::Instance()) gm->HideLoading();
    if (!list) {
        for (const auto& row : Rows) ShowHandle(row, false);
        ShowHandle(BtnArrowLeft, false);
        ShowHandle(BtnArrowRight, false);
        return;
    }
    Take(*list);
    CurrentSlide = 0;
    InitButton();
}

void InboxManager::Init(const List& list, int slide) {
    ShowHandle(emptyInbox, false);
    GetGameObject()->SetActive(true);
    Take(list);
    // Within the new list's pages: a list that shrank meanwhile never opens past its end.
    CurrentSlide = std::clamp(slide, 0, std::max(_slide - 1, 0));
    InitButton();
}

void InboxManager::ShowEmptyInbox() {
    if (auto gm = GameManager::Instance()) gm->HideLoading();
    ShowHandle(emptyInbox, true);
    for (const auto& b : BtnSlides) ShowHandle(b, false);
    ShowHandle(BtnArrowLeft, false);
    ShowHandle(BtnArrowRight, false);
}

void InboxManager::InitButton() {
    for (size_t i = 0; i < BtnSlides.size(); ++i) {
        Platform::Button* b = BtnSlides[i].Get();
        if (!b) continue;
        b->GetGameObject()->SetActive(static_cast<int>(i) < _slide);
        if (auto* image = b->GetGameObject()->GetComponent<Platform::Image>())
            image->SetColor(static_cast<int>(i) == CurrentSlide ? CurrentPage : Platform::Color{});
    }
    ShowHandle(BtnArrowLeft, CurrentSlide > 0);
    ShowHandle(BtnArrowRight, CurrentSlide < _slide - 1);
    ShowListInbox();
}

void InboxManager::ShowListInbox() {
    const size_t first = static_cast<size_t>(std::max(CurrentSlide, 0)) * RowsPerPage;
    for (size_t r = 0; r < Rows.size(); ++r) {
        MessageEntry* row = Rows[r].Get();
        if (!row) continue;
        if (first + r >= _listInbox.size() || r >= static_cast<size_t>(RowsPerPage)) {
            row->GetGameObject()->SetActive(false);
            continue;
        }
        const InboxMessageModel& m = _listInbox[first + r];
        row->Rendering(m.InboxID, m.Subject, MessageEntry::Description(m), m.Body, m.Status, m);
    }
}

void InboxManager::OnClickLeft() {
    if (CurrentSlide > 0) --CurrentSlide;
    InitButton();
}

void InboxManager::OnClickRight() {
    if (CurrentSlide < _slide - 1) ++CurrentSlide;
    InitButton();
}

void InboxManager::OnSelectSlide(int pos) {
    CurrentSlide = pos;
    InitButton();
}

void InboxManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& b : BtnSlides) map.Remap(b);
    for (auto& r : Rows) map.Remap(r);
    map.Remap(emptyInbox);
    map.Remap(panelGetTurn);
    map.Remap(BtnArrowLeft);
    map.Remap(BtnArrowRight);
    map.Remap(btnBack);
    map.Remap(contend);
    map.Remap(fullMessenger);
    map.Remap(TxtTitle);
}

std::string InboxManager::Describe() const {
    return "page " + std::to_string(CurrentSlide + 1) + " of " + std::to_string(_slide) + ", " +
           std::to_string(_listInbox.size()) + " messages";
}

InboxManager* InboxManager::Build(GameObject* parent, GameObject* back) {
    using namespace LayoutKit;
    auto* page = Node("PanelInBox", parent, false);
    page->AddComponent<Platform::Image>();
    auto* inbox = page->AddComponent<InboxManager>();
    inbox->TxtTitle = AddText(page, "TxtTitle", VerrinLocalization::GetTranslationText("ib1"));
    inbox->btnBack = back;
    auto* list = Node("Content", page);
    inbox->contend = list;
    auto* rows = Node("Rows", list);
    // The lucky-wheel screens' claim panel (the program sets the hook at start).
    IGiftClaimPanel* claim = LobbyNeighbours::BuildGiftClaimPanel ? LobbyNeighbours::BuildGiftClaimPanel(page, list, back)
                                                                  : nullptr;
    auto* view = FullMessageScript::Build(page);
    view->contend = list;
    view->btnBack = back;
    view->getTurnVQMM = claim;
    inbox->fullMessenger = view;
    inbox->panelGetTurn = claim;
    for (int i = 1; i <= RowsPerPage; ++i) {
        MessageEntry* row = MessageEntry::Build(rows, "Row" + std::to_string(i));
        row->FullMessage = view;
        row->getTurnVQMM = claim;
        inbox->Rows.emplace_back(row);
    }
    auto* pages = Node("Slides", list);
    inbox->BtnArrowLeft = AddButton(pages, "BtnArrowLeft", "<", false);
    for (int i = 1; i <= MaxPages; ++i)
        inbox->BtnSlides.emplace_back(AddButton(pages, "BtnSlide" + std::to_string(i), std::to_string(i), false));
    inbox->BtnArrowRight = AddButton(pages, "BtnArrowRight", ">", false);
    auto* empty = Node("EmptyInbox", page, false);
    AddText(empty, "Text", "No messages");
    inbox->emptyInbox = empty;
    return inbox;
}

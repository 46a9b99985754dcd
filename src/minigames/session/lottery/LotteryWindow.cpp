/*
 * Builds the whole lottery window in code: the tab bar, one panel per tab, the popups and the row
 * templates. Install registers Build, which creates the empty panels, adds the XoSoManager
 * controller and then calls one builder function per tab to create that tab's controls and fill
 * the handles of the component that runs it. The builders only create and wire objects; results,
 * bets and rankings are filled in later by those components. Rows are copied from hidden templates
 * through LotteryRowPool.
 */
#include "minigames/session/lottery/LotteryWindow.h"

#include "lobby/Calendar.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/session/lottery/LotteryBetManager.h"
#include "minigames/session/lottery/LotteryBetOptionEntry.h"
#include "minigames/session/lottery/LotteryHistoryManager.h"
#include "minigames/session/lottery/LotteryResultManager.h"
#include "minigames/session/lottery/LotteryResultNewManager.h"
#include "minigames/session/lottery/XoSoManager.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using Platform::GameObject;
using Platform::Handle;

namespace {

// Without options the list starts empty, for screens that fill it later, such as the area list of
// a results screen or the day list that depends on the month.
Platform::Dropdown* AddList(GameObject* parent, const std::string& name, const std::vector<std::string>& options = {}) {
    auto* go = Node(name, parent);
    go->AddComponent<Platform::Image>();
    auto* d = go->AddComponent<Platform::Dropdown>();
    d->SetCaptionText(AddText(go, "Label", ""));
    if (!options.empty()) d->AddOptions(options);
    return d;
}

// A scrolled list: the view "name" and its content panel "Content". The view's ground catches the
// finger between and below the rows, so that the list scrolls from anywhere in it.
Platform::Transform* AddScroll(GameObject* parent, const std::string& name, Handle<Platform::ScrollRect>* scroll) {
    auto* view = Node(name, parent);
    view->AddComponent<Platform::Image>();
    auto* s = view->AddComponent<Platform::ScrollRect>();
    auto* content = Node("Content", view)->GetTransform();
    s->SetContent(content);
    if (scroll) *scroll = Handle<Platform::ScrollRect>(s);
    return content;
}

// The index in the name equals the index in the returned vector: Slot4 is the text that SlotsOf
// reaches as slot 4. The texts stay empty until a result is written.
std::vector<Handle<Platform::Text>> AddTexts(GameObject* parent, const std::string& prefix, int n) {
    std::vector<Handle<Platform::Text>> texts;
    for (int i = 0; i < n; ++i) texts.emplace_back(AddText(parent, prefix + std::to_string(i), ""));
    return texts;
}

// A row template, hidden beside its container so that a row's path finds only shown copies.
template <class Row>
GameObject* RowTemplate(GameObject* container, const std::string& name, Row** row) {
    // Placed in the container's parent, not in the container, so that it never sits among the
    // rows. The row component is given back through the pointer so that the builder can fill its
    // handles; each copy later remaps them to its own children.
    auto* go = Node(name, container->Parent(), false);
    *row = go->AddComponent<Row>();
    return go;
}

LotteryBetManager* BuildBetPanel(GameObject* panel) {
    auto* bet = panel->AddComponent<LotteryBetManager>();
    bet->TxtSession = AddText(panel, "TxtSession", "#");
    bet->TxtDayPrize = AddText(panel, "TxtDayPrize", "");
    bet->TxtTimer = AddText(panel, "TxtTimer", "");
    bet->TxtDay = AddText(panel, "TxtDay", "");
    bet->TxtHour = AddText(panel, "TxtHour", "");
    bet->TxtMin = AddText(panel, "TxtMin", "");
    bet->TxtSec = AddText(panel, "TxtSec", "");
    bet->DrArea = AddList(panel, "DrArea");
    // Holds phrase keys rather than texts: the table is created once, while Phrase is called anew
    // for every window built. Its order is the order of TypeBetButtons.
    static const std::pair<const char*, const char*> types[] = {
        {"BtnLo", "XS_TYPE_LO"}, {"BtnLoXien", "XS_TYPE_LOXIEN"}, {"BtnDe", "XS_TYPE_DE"}, {"BtnDauDuoi", "XS_TYPE_DAUDUOI"}};
    for (const auto& [name, phrase] : types)
        bet->TypeBetButtons.emplace_back(AddButton(panel, name, XoSoManager::Phrase(phrase)));
    bet->PanelBetContent = AddScroll(panel, "BetList", &bet->BetScroll);
    LotteryBetOptionEntry* option = nullptr;
    auto* optionObj = RowTemplate(bet->PanelBetContent->GetGameObject(), "BetOption", &option);
    option->TxtType = AddText(optionObj, "TxtType", "");
    option->TxtElement = AddText(optionObj, "TxtElement", "");
    option->TxtDesctiption = AddText(optionObj, "TxtDesctiption", "");
    option->IpNumber = LayoutKit::AddInput(optionObj, "IpNumber", "", false);
    option->IpBetValue = LayoutKit::AddInput(optionObj, "IpBetValue", "", false);
    option->IpBetValue->SetKeyboardType(Platform::InputField::KeyboardType::NumberPad);
    // If the placeholder isn't a Text, the cast gives null and the handle stays empty.
    option->TxtPlaceHolder = dynamic_cast<Platform::Text*>(option->IpBetValue->Placeholder());
    option->BtnBetConfirm = AddButton(optionObj, "BtnBetConfirm", "Bet");
    bet->BetOptionObj = optionObj;

    auto* confirm = Node("PopupConfirm", panel, false);
    confirm->AddComponent<Platform::Image>();
    bet->TxtConfirmBetType = AddText(confirm, "TxtConfirmBetType", "");
    bet->TxtBetNum = AddText(confirm, "TxtBetNum", "");
    bet->TxtBetValue = AddText(confirm, "TxtBetValue", "");
    bet->TxtTotalBet = AddText(confirm, "TxtTotalBet", "");
    bet->TxtWin = AddText(confirm, "TxtWin", "");
    bet->TxtDate = AddText(confirm, "TxtDate", "");
    bet->BtnBet = AddButton(confirm, "BtnBet", "Send");
    // The handler keeps a handle, not the raw pointer, and checks it on each click. Cancel only
    // hides the popup, so the same object serves the next bet.
    Handle<GameObject> confirmHandle(confirm);
    AddButton(confirm, "BtnCancel", "Cancel")->OnClick().AddListener(confirm, [confirmHandle] {
        if (auto* c = confirmHandle.Get()) c->SetActive(false);
    });
    bet->PopupConfirm = confirm;

    auto* result = Node("PopupResult", panel, false);
    result->AddComponent<Platform::Image>();
    bet->PanelResultContent = Node("Content", result)->GetTransform();
    LotteryResultContent* line = nullptr;
    auto* lineObj = RowTemplate(bet->PanelResultContent->GetGameObject(), "ResultLine", &line);
    line->TxtSort = AddText(lineObj, "TxtSort", "");
    line->TxtNum = AddText(lineObj, "TxtNum", "");
    line->TxtBetValue = AddText(lineObj, "TxtBetValue", "");
    line->TxtStatus = AddText(lineObj, "TxtStatus", "");
    bet->ResultContentObj = lineObj;
    Handle<GameObject> resultHandle(result);
    AddButton(result, "BtnClose", "OK")->OnClick().AddListener(result, [resultHandle] {
        if (auto* r = resultHandle.Get()) r->SetActive(false);
    });
    bet->PopupResult = result;
    return bet;
}

void BuildResultPanel(GameObject* panel) {
    auto* r = panel->AddComponent<LotteryResultNewManager>();
    r->DrArea = AddList(panel, "DrArea");
    r->ResultCalendar = Calendar::Build(panel);
    r->TxtNoResult = AddText(panel, "TxtNoResult", "");
    // Both layouts are built in full but hidden; MapDataResult later shows one and hides the
    // other. The slot count must cover the highest slot in SlotsOf: 27 slots mean 0 to 26, and
    // northern type 7 ends at 23 + 4 - 1 = 26.
    auto* north = Node("PanelXsmb", panel, false);
    r->LstTxtResultXsmb = AddTexts(north, "Slot", LotteryResultNewManager::XsmbSlots);
    r->LstTxtStatisticXsmbChuc = AddTexts(north, "Chuc", LotteryWindow::StatisticRows);
    r->LstTxtStatisticXsmbDonvi = AddTexts(north, "DonVi", LotteryWindow::StatisticRows);
    r->PanelXsmb = north;
    auto* other = Node("PanelXsOther", panel, false);
    r->LstTxtResultXsOther = AddTexts(other, "Slot", LotteryResultNewManager::OtherSlots);
    r->LstTxtStatisticXsOtherChuc = AddTexts(other, "Chuc", LotteryWindow::StatisticRows);
    r->LstTxtStatisticXsOtherDonvi = AddTexts(other, "DonVi", LotteryWindow::StatisticRows);
    r->PanelXsOther = other;
}

void BuildResultListPanel(GameObject* panel) {
    auto* r = panel->AddComponent<LotteryResultManager>();
    r->DrArea = AddList(panel, "DrArea");
    r->DrDay = AddList(panel, "DrDay");
    std::vector<std::string> months;
    // Written without a leading zero, because OnEnable finds the month by comparing the option
    // with std::to_string(Month); "03" would not match "3".
    for (int m = 1; m <= 12; ++m) months.push_back(std::to_string(m));
    r->DrMonth = AddList(panel, "DrMonth", months);
    r->DrYear = AddList(panel, "DrYear");
    r->PanelResultContent = AddScroll(panel, "PrizeList", nullptr);
    LotteryPrizeEntry* prize = nullptr;
    auto* prizeObj = RowTemplate(r->PanelResultContent->GetGameObject(), "Prize", &prize);
    prize->TxtPrizeType = AddText(prizeObj, "TxtPrizeType", "");
    prize->TxtPrizeNum = AddText(prizeObj, "TxtPrizeNum", "");
    r->GiaiObj = prizeObj;
    r->NoResultObj = Node("NoResult", panel, false);
    AddText(r->NoResultObj.Get(), "Text", "No result");
    auto* table = Node("Statistics", panel);
    r->PanelStatisticsContent = table->GetTransform();
    r->ListTxtChuc = AddTexts(table, "Chuc", LotteryWindow::StatisticRows);
    r->ListTxtDonVi = AddTexts(table, "DonVi", LotteryWindow::StatisticRows);
}

void BuildHistoryPanel(GameObject* panel) {
    auto* h = panel->AddComponent<LotteryHistoryManager>();
    // The position is the filter value: choosing Central gives index 2, which is compared with
    // AreaID, and index 0 turns the area filter off. Any change here must keep the options in the
    // order of the area numbers.
    h->DrArea = AddList(panel, "DrArea", {"All areas", "North", "Central", "South"});
    // Index 0 shows all bets; any other index is read as prizes only.
    h->DrResult = AddList(panel, "DrResult", {"All bets", "Won"});
    h->PanelContent = AddScroll(panel, "HistoryList", &h->PanelMask);
    LotteryHistoryEntry* row = nullptr;
    auto* rowObj = RowTemplate(h->PanelContent->GetGameObject(), "HistoryRow", &row);
    row->TxtTime = AddText(rowObj, "TxtTime", "");
    row->TxtArea = AddText(rowObj, "TxtArea", "");
    row->TxtSession = AddText(rowObj, "TxtSession", "");
    row->TxtBetNums = AddText(rowObj, "TxtBetNums", "");
    row->TxtBetValue = AddText(rowObj, "TxtBetValue", "");
    row->TxtResult = AddText(rowObj, "TxtResult", "");
    h->HistoryPrefab = rowObj;
}

void BuildRankPanel(GameObject* panel, XoSoManager* x) {
    static const char* const periods[] = {"Day", "Week", "Month"};
    // RankPeriods must not exceed the three labels, or this reads past the end of the array.
    for (int i = 0; i < LotteryWindow::RankPeriods; ++i)
        x->ListBxhButtons.emplace_back(AddButton(panel, "BtnBxh" + std::to_string(i), periods[i]));
    // The ranking tab gets no component of its own: its buttons, list and template go straight to
    // the controller.
    x->PanelRankContent = AddScroll(panel, "RankList", &x->RankScroll);
    LotteryRankEntry* row = nullptr;
    auto* rowObj = RowTemplate(x->PanelRankContent->GetGameObject(), "RankRow", &row);
    row->TxtSort = AddText(rowObj, "TxtSort", "");
    row->TxtAccount = AddText(rowObj, "TxtAccount", "");
    row->TxtPrize = AddText(rowObj, "TxtPrize", "");
    x->ObjRankContent = rowObj;
}

}  // namespace

// Only registers the builder under the bundle's name; no window exists until Build is called with
// a parent.
void LotteryWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

GameObject* LotteryWindow::Build(GameObject* parent) {
    // Created hidden, like the panels below, so that nothing appears half built. It is also
    // returned hidden, which leaves showing it to the caller.
    auto* window = Node("Lottery", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    // The panels first, so that the controller's first showing finds them all.
    struct Tab {
        const char* button;
        const char* panel;
        const char* phrase;
    };
    // The order fixes the indices used below: 0 bet, 1 result, 2 history, 3 rank, 4 result list.
    // Buttons and panels share it, so a tab added in the middle shifts the panels passed to the
    // builders.
    static const Tab tabs[] = {{"TabBet", "PanelBet", "XS_TAB_BET"},
                               {"TabResult", "PanelResult", "XS_TAB_RESULT"},
                               {"TabHistory", "PanelHistory", "XS_TAB_HISTORY"},
                               {"TabRank", "PanelRank", "XS_TAB_RANK"},
                               {"TabResultList", "PanelResultList", "XS_TAB_RESULT_LIST"}};
    auto* tabBar = Node("Tabs", window);
    std::vector<Handle<Platform::Button>> buttons;
    std::vector<Handle<GameObject>> panels;
    for (const auto& t : tabs) {
        buttons.emplace_back(AddButton(tabBar, t.button, XoSoManager::Phrase(t.phrase)));
        panels.emplace_back(Node(t.panel, window, false));
    }
    auto* x = window->AddComponent<XoSoManager>();
    x->ListTabButtons = buttons;
    x->ListPanelTabs = panels;
    x->BetManager = BuildBetPanel(panels[0].Get());
    // One text object is shared: the controller and the bet manager both point to the label made
    // in BuildBetPanel. This line therefore has to follow the one that sets BetManager.
    x->TxtDayPrize = x->BetManager->TxtDayPrize;
    BuildResultPanel(panels[1].Get());
    BuildHistoryPanel(panels[2].Get());
    BuildRankPanel(panels[3].Get(), x);
    BuildResultListPanel(panels[4].Get());
    x->BtnGuide = AddButton(window, "BtnGuide", "?");
    auto* loading = Node("Loading", window, false);
    AddText(loading, "Text", "Loading...");
    x->Loading = loading;
    Handle<GameObject> self(window);
    AddButton(window, "btnClose", "X")->OnClick().AddListener(window, [self] {
        // Closing hides the window and destroys nothing, so the handles, listeners and pooled rows
        // are still there at the next showing.
        if (auto* w = self.Get()) w->SetActive(false);
    });
    return window;
}

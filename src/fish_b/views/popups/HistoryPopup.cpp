/*
 * Supplies the tab table, record parsing and row filling that the shared list frame calls back
 * into. Awake builds the tabs, Show starts the first request, and each accepted answer then passes
 * through Read, which replaces one record list, and FillRow, which reads that list by the same tab
 * number. The row views hold text pointers that CreateReference must find before SetInfo can write
 * anything. AddLayout creates the nodes that Awake and CreateReference later look up by name, so
 * both sides must change together.
 */
#include "fish_b/views/popups/HistoryPopup.h"

#include <array>

#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/WireText.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// An entry's position gives its value, entry i standing for i + 1, so the order must match
// INGAME_HISTORY. An entry inserted in the middle would shift the notes of the kinds after it.
struct Kind {
    const char* name;
    const char* key;  // the note's text
    bool detail;      // a blank and the detail follow the text
};
// By value, from 1.
constexpr std::array<Kind, 7> kKinds{{{"LOG_SHOOTING", "VTR_LOG_SHOOTING", true},
                                      {"LOG_DEAD_FISH", "VTR_LOG_DEAD_FISH", true},
                                      {"LOG_REPAY", "VTR_REPAY", false},
                                      {"LOG_REWARD_JACKPOT", "VTR_REWARD_JACKPOT", false},
                                      {"LOG_LOSE_GOD_OF_WEALTH", "VTR_LOSE_GOD_OF_WEALTH", false},
                                      {"LOG_WIN_GOD_OF_WEALTH", "VTR_WIN_GOD_OF_WEALTH", false},
                                      {"LOG_ELECTRIC_FISH", "VTR_REWARD_ELECTRIC_FISH", false}}};

// The kind's value named by `piece` (its name, "NONE" or its decimal number); -1 when neither.
int KindValue(std::string_view piece) {
    // 0 has no entry in the table; GetDescription turns it into an empty note, just as it does -1.
    if (piece == "NONE") return 0;
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (piece == kKinds[i].name) return static_cast<int>(i) + 1;
    // The number is not checked against the table here: "9" returns 9, and GetDescription rejects
    // it.
    auto value = WireText::ParseInt<int32_t>(piece);
    return value ? *value : -1;
}

void Element(GameObject* row, bool game) {
    if (game) row->AddComponent<HistoryGameElement>();
    else row->AddComponent<HistoryCashElement>();
}

}  // namespace

void HistoryGameElement::CreateReference() {
    timeText = Part("TimeText");
    roomText = Part("RoomText");
    moneyText = Part("MoneyWinText");
    noteText = Part("NoteText");
}

void HistoryGameElement::SetInfo(const std::string& time, const std::string& room, const std::string& money,
                                 const std::string& description) {
    Write(timeText, time);
    Write(roomText, room);
    Write(moneyText, money);
    Write(noteText, GetDescription(description));
}

std::string HistoryGameElement::GetDescription(std::string_view description) {
    // "LOG_SHOOTING|50|x" splits into the kind "LOG_SHOOTING" and the detail "50". Without a bar,
    // find gives npos and substr(0, npos) takes the whole text as the kind.
    const size_t bar = description.find('|');
    const std::string_view kind = description.substr(0, bar);
    std::string_view detail;
    if (bar != std::string_view::npos) {
        detail = description.substr(bar + 1);
        detail = detail.substr(0, detail.find('|'));  // further pieces are not read
    }
    const int value = KindValue(kind);
    // This must come before the lookup: 0 or -1 would wrap to a huge index once converted to
    // size_t and reduced by 1.
    if (value < 1 || value > static_cast<int>(kKinds.size())) return {};
    const Kind& k = kKinds[static_cast<size_t>(value) - 1];
    std::string note = VerrinLocalization::GetTranslationText(k.key);
    if (k.detail) note += " " + std::string(detail);
    return note;
}

void HistoryCashElement::CreateReference() {
    timeText = Part("TimeText");
    moneyText = Part("MoneyAddText");
    totalText = Part("TotalMoneyText");
    noteText = Part("NoteText");
}

void HistoryCashElement::SetInfo(const std::string& time, const std::string& money, const std::string& total,
                                 const std::string& note) {
    Write(timeText, time);
    Write(moneyText, money);
    Write(totalText, total);
    Write(noteText, note);
}

void HistoryPopup::AddLayout(GameObject* go) {
    AddTab(go, "BtnHistoryGame", "HistoryGame", "HistoryGameRow", {"TimeText", "RoomText", "MoneyWinText", "NoteText"},
           [](GameObject* row) { Element(row, true); });
    for (auto [button, box, row] : {std::tuple{"BtnHistoryCashIn", "HistoryCashIn", "HistoryCashInRow"},
                                    std::tuple{"BtnHistoryCashOut", "HistoryCashOut", "HistoryCashOutRow"}})
        AddTab(go, button, box, row, {"TimeText", "MoneyAddText", "TotalMoneyText", "NoteText"},
               [](GameObject* r) { Element(r, false); });
    // These names must match the ones Awake and BuildTabs load. The Tab_02 pair goes into the
    // second set because the cash-in tab is built with secondSet true.
    AddPopupSprites(false, {"Popup_Button_Tab_01", "Popup_Button_Tab_01_Hover", "Popup_Button_Tab_03",
                            "Popup_Button_Tab_Hover_03", "Popup_Button_Page", "Popup_Button_Page_Hover"});
    AddPopupSprites(true, {"Popup_Button_Tab_02", "Popup_Button_Tab_02_Hover"});
}

void HistoryPopup::Awake() {
    BindButton(this, "BtnClose", &HistoryPopup::CloseHistoryPopup);
    // BuildTabs numbers the tabs by their place in this list, and Read and FillRow compare that
    // number with GAME, CASH_IN and CASH_OUT, so the order here must follow TabIndex.
    BuildTabs({{LIST_KIND::HISTORY_GAME, "Box/HistoryGame", "BtnHistoryGame", "HistoryGameRow", "Popup_Button_Tab_01",
                "Popup_Button_Tab_01_Hover", false},
               {LIST_KIND::HISTORY_CASH_IN, "Box/HistoryCashIn", "BtnHistoryCashIn", "HistoryCashInRow",
                "Popup_Button_Tab_02", "Popup_Button_Tab_02_Hover", true},
               {LIST_KIND::HISTORY_CASH_OUT, "Box/HistoryCashOut", "BtnHistoryCashOut", "HistoryCashOutRow",
                "Popup_Button_Tab_03", "Popup_Button_Tab_Hover_03", false}});
}

void HistoryPopup::Show() {
    OnShow();
    ClickTabHistoryGame();
}

void HistoryPopup::CloseHistoryPopup() {
    // The popup does not hide itself but asks its panel to; with no panel the click does nothing.
    if (PopupPanel* panel = Panel()) panel->HideHistoryPopup();
}

// The returned size becomes the tab's count, which bounds the indexes later given to FillRow, so
// it must equal the length of the list just stored.
size_t HistoryPopup::Read(size_t tab, const std::string& body) {
    if (tab == GAME) {
        listHistory = HistoryPlayModel::ParseList(body);
        return listHistory.size();
    }
    auto& list = tab == CASH_IN ? listCashIn : listCashOut;
    list = HistoryTransaction::ParseList(body);
    return list.size();
}

void HistoryPopup::FillRow(size_t tab, GameObject* row, size_t index) {
    if (tab == GAME) {
        const HistoryPlayModel& r = listHistory.at(index);
        // An amount that is not a whole number leaves its cell empty.
        auto amount = WireText::ParseInt<int64_t>(r.Amount);
        if (auto* element = row->GetComponent<HistoryGameElement>())
            element->SetInfo(r.Action_time, "#" + r.Room_id, amount ? AppUtils::FormatMoney4(*amount) : "",
                             r.Description);
        return;
    }
    const HistoryTransaction& r = (tab == CASH_IN ? listCashIn : listCashOut).at(index);
    // The order of the cells matters: time, amount, balance, note. They are read by position, so
    // Cells must give at least four.
    const std::vector<std::string> cells = r.Cells();
    if (auto* element = row->GetComponent<HistoryCashElement>()) element->SetInfo(cells[0], cells[1], cells[2], cells[3]);
}

}  // namespace Vantora

/*
 * Supplies the ranking-specific parts of a tabbed list whose shared work sits in ListPopup.
 * AddLayout builds the rows and Awake describes the tabs, both by object name. An answer's body
 * goes through Read into the vector of its tab, and FillRow later copies single records from that
 * vector into the row's element.
 */
#include "fish_b/views/popups/RankPopup.h"

#include "core/VerrinLocalization.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

void TopWinElement::CreateReference() {
    rankText = Part("RankText");
    nameText = Part("NameText");
    moneyText = Part("MoneyWinText");
}

void TopWinElement::SetInfo(int32_t rank, const std::string& name, int64_t money) {
    Write(rankText, std::to_string(rank));
    Write(nameText, name);
    Write(moneyText, AppUtils::FormatMoney4(money));
}

void TopJackpotElement::CreateReference() {
    timeText = Part("TimeText");
    nameText = Part("NameText");
    moneyText = Part("MoneyWinText");
    noteText = Part("NoteText");
}

void TopJackpotElement::SetInfo(const std::string& time, const std::string& name, int64_t money, int32_t rank,
                                int32_t type) {
    Write(timeText, time);
    Write(nameText, name);
    Write(moneyText, AppUtils::FormatMoney4(money));
    Write(noteText, GetDetail(type, rank));
}

// The rank is accepted but has no influence on the note.
std::string TopJackpotElement::GetDetail(int32_t type, int32_t) {
    return VerrinLocalization::GetTranslationText(type == 1 ? "VTR_TAKE_JACKPOT" : "VTR_MINI_GAME");
}

// The cell names given for each row are the ones its element's CreateReference asks for, so a
// rename has to be made in both places.
void RankPopup::AddLayout(GameObject* go) {
    AddTab(go, "BtnTopWin", "TopWin", "TopWinRow", {"RankText", "NameText", "MoneyWinText"},
           [](GameObject* row) { row->AddComponent<TopWinElement>(); });
    AddTab(go, "BtnTopJackpot", "TopJackpot", "TopJackpotRow", {"TimeText", "NameText", "MoneyWinText", "NoteText"},
           [](GameObject* row) { row->AddComponent<TopJackpotElement>(); });
    AddPopupSprites(false, {"Popup_Button_Tab_01", "Popup_Button_Tab_01_Hover", "Popup_Button_Tab_03",
                            "Popup_Button_Tab_Hover_03", "Popup_Button_Page", "Popup_Button_Page_Hover"});
}

void RankPopup::Awake() {
    BindButton(this, "BtnClose", &RankPopup::CloseRankPopup);
    // The entries stand in TabIndex order, because ChooseTab, Read and FillRow all identify a tab
    // by that number.
    BuildTabs({{LIST_KIND::TOP_WIN, "Box/TopWin", "BtnTopWin", "TopWinRow", "Popup_Button_Tab_01",
                "Popup_Button_Tab_01_Hover", false},
               {LIST_KIND::TOP_JACKPOT, "Box/TopJackpot", "BtnTopJackpot", "TopJackpotRow", "Popup_Button_Tab_03",
                "Popup_Button_Tab_Hover_03", false}});
}

void RankPopup::Show() {
    OnShow();
    ClickTabTopWin();
}

void RankPopup::CloseRankPopup() {
    if (PopupPanel* panel = Panel()) panel->HideRankPopup();
}

// Replaces only the given tab's records and returns how many were parsed; the other tab keeps its
// own list.
size_t RankPopup::Read(size_t tab, const std::string& body) {
    if (tab == TOP_WIN) {
        listDataTopWin = TopWinData::ParseList(body);
        return listDataTopWin.size();
    }
    listDataTopJackpot = TopJackpotData::ParseList(body);
    return listDataTopJackpot.size();
}

// The index counts within the whole list last stored by Read, and at() throws if it lies past the
// end.
void RankPopup::FillRow(size_t tab, GameObject* row, size_t index) {
    if (tab == TOP_WIN) {
        const TopWinData& r = listDataTopWin.at(index);
        if (auto* element = row->GetComponent<TopWinElement>()) element->SetInfo(r.rank, r.NickName, r.PrizeValue);
        return;
    }
    const TopJackpotData& r = listDataTopJackpot.at(index);
    if (auto* element = row->GetComponent<TopJackpotElement>()) element->SetInfo(r.time, r.name, r.money, r.rank, r.type);
}

// With ten rows a page, 10 top winners give 0 pages while 11 go on to the base class's count.
int RankPopup::PageCount(size_t tab, size_t count) const {
    if (tab == TOP_WIN && count <= static_cast<size_t>(kRows)) return 0;
    return ListPopup::PageCount(tab, count);
}

// A total of 0 pages is how PageCount marks a top-win list that fits on one page, so moving on is
// refused there; the jackpot tab is not restricted here.
bool RankPopup::NextAllowed(size_t tab) const { return tab != TOP_WIN || tabs[tab].totalPage != 0; }

}  // namespace Vantora

#include "account/History.h"

#include <algorithm>

#include "account/FormFields.h"
#include "account/HoSo.h"
#include "account/Visibility.h"
#include "core/TextCase.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;
using Visibility::Remove;
using Visibility::SetShown;

void History::Start() {
    LayoutKit::Bind(this, BtnPlayGold, &History::ShowPlayGold);
    LayoutKit::Bind(this, BtnPlayCoin, &History::ShowPlayCoin);
    LayoutKit::Bind(this, BtnNapGold, &History::ShowNapGold);
    LayoutKit::Bind(this, BtnNapCoin, &History::ShowNapCoin);
    LayoutKit::Bind(this, BtnTieuGold, &History::ShowTieuGold);
    if (auto* pager = pageManager.Get()) {
        Handle<History> self(this);
        pager->CallLoadPage = [self](int page) {
            if (auto* tab = self.Get()) tab->LoadHistory(page);
        };
    }
}

void History::OnEnable() {
    const ::GameConfig* config = GameManager::GameConfig();
    auto enabled = [config](EButtonConfig b) {
        return config && config->ButtonConfig && config->ButtonConfig->IsEnabled(b);
    };
    SetShown(BtnNapGold, enabled(EButtonConfig::ButtonNap));
    SetShown(BtnNapCoin, enabled(EButtonConfig::ButtonNapCoin));
    if (config && config->IsInReview()) {
        Remove(BtnPlayCoin);
        Remove(BtnNapCoin);
        Remove(BtnTieuGold);
        Remove(showCardInfo);
        Remove(showDetailInfo);
    }
    GetHistory();
}

void History::OnDisable() {
    SetShown(showCardInfo, false);
    SetShown(showDetailInfo, false);
    SetShown(historyContend, true);
}

std::string History::Culture(const std::string& language) {
    return TextCase::ToLower(language) == "vietnamese" ? "vi" : "en";
}

void History::GetHistory() {
    ::Connector* connector = Rest();
    if (!connector) return;
    ShowLoading();
    currentpage = 1;
    auto localization = VerrinLocalization::Instance();
    const std::string language = localization ? localization->CurrentLanguage : VerrinLocalization::DefaultLanguage;
    auto gm = GameManager::Instance();
    Handle<History> self(this);
    // Only the answer to the latest list asked for is shown: the player may have picked another
    // list while an earlier one was on its way.
    const RequestGate::Ticket ticket = request_.Send();
    connector->GetTransactionLogs(
        Culture(language), gm ? gm->CurrencyId : 1, moneyType, historyType, 1, PageSize, true,
        [self, ticket](const std::optional<std::vector<HistoryModel>>& records) {
            History* tab = self.Get();
            if (!tab || !RequestGate::IsCurrent(&tab->request_, ticket)) return;
            if (records)
                tab->OnRecords(*records);
            else
                tab->OnFailure();
        },
        [self, ticket](const std::string&) {
            History* tab = self.Get();
            if (tab && RequestGate::IsCurrent(&tab->request_, ticket)) tab->OnFailure();
        });
}

void History::OnRecords(const std::vector<HistoryModel>& records) {
    // Only the first page of the server's answer is ever asked for.
    historyLinePerPage.assign(records.begin(), records.begin() + std::min<size_t>(records.size(), PageSize));
    totalPage = TotalPages(historyLinePerPage.size());
    SetShown(pageManager, true);
    if (auto* pager = pageManager.Get()) pager->LoadTotalPage(totalPage);
    if (!historyLinePerPage.empty()) {
        LoadHistory(currentpage);
    } else {
        currentpage = 0;
        HideRows();
    }
    HideLoading();
}

void History::OnFailure() {
    HideLoading();
    HideRows();
    SetShown(pageManager, false);
}

void History::HideRows() {
    for (auto& row : listHistoryLine) SetShown(row, false);
}

int History::TotalPages(size_t count) { return static_cast<int>((count + RowsPerPage - 1) / RowsPerPage); }

std::pair<size_t, size_t> History::PageRange(int page, int totalPage, size_t count) {
    if (page < 1) return {0, 0};
    const size_t first = static_cast<size_t>(page - 1) * RowsPerPage;
    const size_t end = std::min(page == totalPage ? count : static_cast<size_t>(page) * RowsPerPage, count);
    return {first, std::max(first, end)};
}

void History::LoadHistory(int page) {
    HideRows();
    const auto [first, end] = PageRange(page, totalPage, historyLinePerPage.size());
    if (first >= end) return;
    currentpage = page;
    size_t row = 0;
    for (size_t i = first; i < end && row < listHistoryLine.size(); ++i, ++row)
        if (HistoryLine* line = listHistoryLine[row].Get()) line->Fill(historyLinePerPage[i], iconShow);
}

void History::ChooseList(const Handle<Platform::Button>& pressed, const char* money, const char* kind, int icon) {
    for (auto* button : {&BtnPlayGold, &BtnPlayCoin, &BtnNapGold, &BtnNapCoin, &BtnTieuGold})
        if (auto* b = button->Get()) b->SetInteractable(b != pressed.Get());
    historyLinePerPage.clear();
    moneyType = money;
    historyType = kind;
    if (static_cast<size_t>(icon) < listIcon.size()) iconShow = listIcon[static_cast<size_t>(icon)];
    GetHistory();
}

void History::ShowPlayGold() { ChooseList(BtnPlayGold, "1", "0", 1); }
void History::ShowPlayCoin() { ChooseList(BtnPlayCoin, "0", "0", 0); }
void History::ShowNapGold() { ChooseList(BtnNapGold, "1", "1", 1); }
void History::ShowNapCoin() { ChooseList(BtnNapCoin, "0", "1", 0); }
void History::ShowTieuGold() { ChooseList(BtnTieuGold, "1", "2", 1); }

std::string History::Describe() const {
    return "money=" + moneyType + " kind=" + historyType + " records=" + std::to_string(historyLinePerPage.size()) +
           " page " + std::to_string(currentpage) + "/" + std::to_string(totalPage);
}

void History::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, BtnPlayGold, BtnPlayCoin, BtnNapGold, BtnNapCoin, BtnTieuGold, pageManager, showCardInfo,
             showDetailInfo, historyContend);
    for (auto& row : listHistoryLine) map.Remap(row);
}

void HistoryListBack::ShowWindowBack(bool shown) {
    if (HoSo* window = GetGameObject()->GetComponentInParent<HoSo>()) SetShown(window->BtnBack, shown);
}

#pragma once
// History: the history tab of the profile window: the account's play, top-up or cash-out
// transactions in gold or coin. One request brings up to 100 records; the tab pages through them
// locally, 10 rows a page, with the pager. Each showing applies the configuration's switches and
// repeats the last list (the first asks with money type "2"); an answer without a record list
// leaves no rows and no pager, without a message.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageContext.h"
#include "account/HistoryLine.h"
#include "lobby/PagesManager.h"

class History : public Platform::Component {
public:
    static constexpr int RowsPerPage = 10;
    static constexpr int PageSize = 100;

    Platform::Handle<Platform::Button> BtnPlayGold, BtnPlayCoin, BtnNapGold, BtnNapCoin, BtnTieuGold;
    std::vector<Platform::SpritePtr> listIcon;  // 0 coin, 1 gold
    Platform::SpritePtr iconShow;
    std::string moneyType = "2";
    std::string historyType = "0";
    std::vector<Platform::Handle<HistoryLine>> listHistoryLine;
    std::vector<HistoryModel> historyLinePerPage;
    int currentpage = 0;
    int totalPage = 0;
    RequestGate request_{"transaction history"};  // the latest list request; earlier answers are dropped
    Platform::Handle<PagesManager> pageManager;
    Platform::Handle<IShowCardInfo> showCardInfo;
    Platform::Handle<ShowDetailInfo> showDetailInfo;
    Platform::Handle<Platform::GameObject> historyContend;

    void GetHistory();
    void ShowPlayGold();
    void ShowPlayCoin();
    void ShowNapGold();
    void ShowNapCoin();
    void ShowTieuGold();
    void LoadHistory(int page);

    // Pages of `count` records.
    static int TotalPages(size_t count);
    // The records [first, end) of `page` of `totalPage` pages over `count` records.
    static std::pair<size_t, size_t> PageRange(int page, int totalPage, size_t count);
    // "vi" for the Vietnamese language, else "en".
    static std::string Culture(const std::string& language);

    std::string Describe() const override;
    std::string TypeName() const override { return "History"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChooseList(const Platform::Handle<Platform::Button>& pressed, const char* money, const char* kind, int icon);
    void OnRecords(const std::vector<HistoryModel>& records);
    void OnFailure();
    void HideRows();
};

// HistoryListBack: on the history's list. While a detail page (a transfer's, a purchase's cards)
// takes the list's place, the page's own back is the way back to the list: the window's back,
// which goes to the profile's summary, hides so that one back shows; it shows again with the list.
class HistoryListBack : public Platform::Component {
public:
    std::string TypeName() const override { return "HistoryListBack"; }

protected:
    void OnEnable() override { ShowWindowBack(true); }
    // Hidden with its tab or the window the list keeps its own flag: the back is theirs to set.
    void OnDisable() override {
        if (!GetGameObject()->ActiveSelf()) ShowWindowBack(false);
    }

private:
    void ShowWindowBack(bool shown);
};

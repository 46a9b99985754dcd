#pragma once
// MiniPokerRanking: the paged table of the Mini Poker ranking panel (top winners of all players)
// and of its history panel (the player's own spins): ten rows a page, page buttons and arrows, and
// a gold and a coin tab that refetch with bet type 1 or 2. Each list is asked through a BoardAsk:
// only the latest request's answer fills the table, the shared spinner shows while it is awaited
// (its deadline tells the player when none comes), and a hidden panel awaits nothing. Nicknames
// show as plain text (no markup).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "minigames/frame/BoardAsk.h"
#include "net/records/MiniPokerAccountHistory.h"
#include "net/records/MiniPokerTopWinnerModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

// One row of the table, its texts left to right.
class RankEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtTimer, TxtAcc, TxtBet, TxtWin, TxtCard;
    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "RankEntry"; }
};

class MiniPokerRanking : public Platform::Component {
public:
    enum class ShowType { Ranking = 0, History = 1 };
    enum class MoneyType { Gold = 0, Coin = 1 };
    static constexpr int RowsPerPage = 10;
    static constexpr Platform::Color CurrentPage{0.2509804f, 0.078431375f, 0.31764707f, 1};
    static constexpr Platform::Color OtherPage{0, 0, 0, 0.5882353f};
    static constexpr Platform::Color GoldText{1, 0.92941177f, 0, 1};
    static constexpr Platform::Color CoinText{1, 1, 0.68235296f, 1};

    std::vector<Platform::Handle<Platform::Button>> BtnSlides;
    std::vector<Platform::Handle<RankEntry>> Rows;
    Platform::Handle<Platform::Button> BtnArrowLeft, BtnArrowRight, BtnTabMox, BtnTabCoin, BtnClose;

    std::vector<MiniPokerTopWinnerModel> _listRanking;
    std::vector<MiniPokerAccountHistory> _listHistory;
    int _slide = 1;
    int _count = 10;
    int _currentSlide = 0;
    ShowType _type = ShowType::Ranking;
    MoneyType _moneyType = MoneyType::Gold;

    void InitRanking(std::vector<MiniPokerTopWinnerModel> list);
    void InitHistory(std::vector<MiniPokerAccountHistory> list);
    void OnClickLeft();
    void OnClickRight();
    void OnSelectSlide(int pos);
    void OnClickTab(MoneyType money);
    // Asks the list of `type` in `money`; its answer, when it is the latest request's, first goes
    // to `answered` (the window shows the panel then) and then fills the table.
    void Load(ShowType type, MoneyType money, std::function<void(MiniPokerRanking&)> answered = {});
    // No answer is awaited any more (another list was asked instead).
    void StopWaiting() { ask_.Close(); }
    void Close() { GetGameObject()->SetActive(false); }

    // The hand column of a ranking row: "ca21" for 13, "sl15" for 12, empty otherwise.
    static std::string HandText(int32_t type);
    // "8,9,10,11,12" as "10♠J♠Q♠K♠A♠"; a part that is not a card id shows empty.
    static std::string CardsText(const std::string& cardResult);

    // The panel, hidden, under `parent`.
    static MiniPokerRanking* Build(Platform::GameObject* parent, const std::string& name);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MiniPokerRanking"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin(int count, ShowType type);
    void InitButton();
    bool started_ = false;
    BoardAsk ask_{"Mini Poker list"};
};

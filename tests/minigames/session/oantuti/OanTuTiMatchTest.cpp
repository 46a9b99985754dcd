// Whole Oan Tu Ti matches: the solo rooms and matching, the local balance over scripted matches of
// both modes (shown and not shown), the coin round, the end panel and auto play.

#include <gtest/gtest.h>

#include "OanTuTiFixture.h"
#include "minigames/frame/AccountService.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

class OanTuTiMatchTest : public OanTuTiFixture {
protected:
    OanTuTiSoLoRoomManager* Rooms() const { return w->soloRoomManager.Get(); }
    static json RoomList(std::initializer_list<std::pair<int, int64_t>> rooms) {
        json list = json::array();
        for (auto [id, stake] : rooms)
            list.push_back({{"Mode", 1}, {"RoomID", id}, {"BetType", 1}, {"BetValue", stake}, {"TotalPlayers", id * 1000}});
        return list;
    }
    Strings Tiles() const {
        Strings out;
        for (auto& t : Rooms()->lsRoom) out.push_back(std::to_string(t->RoomID) + " " + Text(t->txtRoomValue) + " " + Text(t->txtTotalPlayer));
        return out;
    }
    // The phases of a whole match of `mode` that `winner` wins (or none), in session `session`
    // (a new one each call unless given); with `twice` every push arrives two times.
    void WholeMatch(int mode, const char* winner, int64_t session = 0, bool twice = false) {
        if (session == 0) session = ++lastSession;
        auto push = [&](json m) {
            m["GameSessionID"] = session;
            PushMatch(m);
            if (twice) PushMatch(m);
        };
        const int coin = mode == 1 ? 4 : 2;
        push(Match(mode, 0, 0));
        for (int round = 1; round < coin; ++round) {
            push(Match(mode, 1, round));
            push(Match(mode, 2, round));
            push(Match(mode, 4, round, 0));
        }
        push(Match(mode, 3, coin));
        push(Match(mode, 4, coin));
        auto end = Match(mode, 5, coin);
        if (winner) end["WinPlayer"] = Player(winner, "W");
        push(end);
        push(Match(mode, -1, coin));
    }
    int64_t lastSession = 800;
};

TEST_F(OanTuTiMatchTest, FiveRoomsTakeTheTilesByPositionThreeUpdateTheTilesOfTheirRooms) {
    Push("ottUpdateRooms", RoomList({{11, 1000}, {12, 5000}, {13, 10000}, {14, 50000}, {15, 1000000}}));
    EXPECT_EQ(Tiles(), (Strings{"11 1K 11.000", "12 5K 12.000", "13 10K 13.000", "14 50K 14.000", "15 1M 15.000"}));
    Push("ottUpdateRooms", RoomList({{13, 20000}, {15, 2000000}, {99, 7}}));
    EXPECT_EQ(Tiles(), (Strings{"11 1K 11.000", "12 5K 12.000", "13 20K 13.000", "14 50K 14.000", "15 2M 15.000"}));
    EXPECT_EQ(Rooms()->ConvertRoomValue(99), 7);
    EXPECT_EQ(Rooms()->ConvertRoomValue(11), 0);  // the last list only
}

TEST_F(OanTuTiMatchTest, TilesJoinTheirRoomQuickPlayAlwaysAsksForAnyAndTheKindSwitchEntersAgain) {
    Rooms()->lsRoom[2]->btn->OnClick().Invoke();
    Rooms()->btnPlay->OnClick().Invoke();
    Rooms()->btnChangeBetCoin->OnClick().Invoke();
    Settle();
    EXPECT_EQ(Calls(), (Strings{"OttJoinRoom(5,1,1,3)", "OttJoinRoom(5,1,1,-1)", "OttEnterMode(5,1,2)"}));
    EXPECT_EQ(Rooms()->RoomID, 3);
    EXPECT_EQ(w->BetType(), BET_TYPE::COIN);
    EXPECT_TRUE(Shown(Rooms()->btnChangeBetMox));
    EXPECT_FALSE(Shown(Rooms()->btnChangeBetCoin));
    peer->ClearMessages();
    Rooms()->btnPlay->OnClick().Invoke();
    Settle();
    EXPECT_EQ(Calls(), (Strings{"OttJoinRoom(5,1,2,-1)"}));
}

TEST_F(OanTuTiMatchTest, CancellingMatchingTurnsAutoPlayOffBeforeLeaving) {
    w->endGameManager->SetAutoPlay(true);
    PushMatch(Match(1, 0, 0, 30));
    EXPECT_EQ(Text(w->matchingManager->txtValueRoom), "10.000");
    PushMatch(Match(1, 0, 0, 29));  // loaded twice: still one call a press
    w->matchingManager->btnCancel->OnClick().Invoke();
    Settle();
    EXPECT_FALSE(w->endGameManager->AutoPlay());
    EXPECT_EQ(Calls(), (Strings{"OttLeaveRoom(5,1,1,2)"}));
    PushMatch(Match(1, -1, 0));
    EXPECT_EQ(CallsOf("OttJoinRoom"), Strings{});
}

// The balance over whole matches: a solo start in round 1 takes the stake once, a won end adds
// the prize once, in whichever mode the window shows; nothing is refunded.
TEST_F(OanTuTiMatchTest, TheLocalBalanceFollowsWholeMatchesOfBothModes) {
    struct Row {
        int shownMode, matchMode;
        const char* winner;
        int64_t gold;
        std::string floated;  // what the floating text says last ("" none)
    };
    const std::vector<Row> table = {
        {1, 1, Me, 1000000 - 10000 + 19000, ""},
        {1, 1, Rival, 1000000 - 10000, ""},
        {1, 1, "12:4", 1000000 - 10000, ""},  // the player's account on another portal did not win
        {1, 1, nullptr, 1000000 - 10000, ""},
        {2, 1, Me, 1000000 - 10000 + 19000, "+ 19.000 ZUL"},
        {2, 1, Rival, 1000000 - 10000, "- 10.000 ZUL"},
        {2, 2, Me, 1000000 + 19000, ""},  // an arena duel charges nothing here and credits its prize
        {1, 2, Me, 1000000 + 19000, "+ 19.000 ZUL"},  // its prize whatever the window shows
    };
    for (const Row& r : table) {
        SCOPED_TRACE(std::to_string(r.shownMode) + " " + std::to_string(r.matchMode) + " " + (r.winner ? r.winner : "none"));
        gm->AccountInfo->GoldBalance = 1000000;
        gm->AccountInfo->CoinBalance = 500000;
        w->SetModeGame(static_cast<OTT_MODE>(r.shownMode));
        w->txtPrizeText->SetText("");
        WholeMatch(r.matchMode, r.winner);
        EXPECT_EQ(Gold(), r.gold);
        EXPECT_EQ(Coin(), 500000);
        EXPECT_EQ(Text(w->txtPrizeText), r.floated);
        RunFor(4, 0.1);
        EXPECT_FALSE(Shown(w->txtPrizeText));
    }
}

TEST_F(OanTuTiMatchTest, ARepeatedPushMovesTheBalanceOnceForEachSessionAndPhase) {
    // Every push twice, in the shown mode and in the other one: one stake and one prize each.
    for (int shown : {1, 2}) {
        SCOPED_TRACE(shown);
        gm->AccountInfo->GoldBalance = 2500000;
        w->SetModeGame(static_cast<OTT_MODE>(shown));
        WholeMatch(1, Me, 0, true);
        EXPECT_EQ(Gold(), 2500000 - 10000 + 19000);
        RunFor(4, 0.1);
    }
    // A start repeated after the end of its match, and an end repeated after the next match
    // started, still count once; the next session counts again.
    gm->AccountInfo->GoldBalance = 2500000;
    w->SetModeGame(OTT_MODE::P2P);
    auto start = Match(1, 1, 1);
    start["GameSessionID"] = 901;
    auto end = Match(1, 5, 4);
    end["GameSessionID"] = 901;
    end["WinPlayer"] = Player(Me, "Me");
    PushMatch(start);
    PushMatch(end);
    PushMatch(start);
    start["GameSessionID"] = 902;
    PushMatch(start);
    PushMatch(end);
    EXPECT_EQ(Gold(), 2500000 - 10000 + 19000 - 10000);
}

TEST_F(OanTuTiMatchTest, ACoinStakeAndPrizeGoToTheCoinBalanceAndTheStartShowsTheStake) {
    auto start = Match(1, 1, 1);
    start["BetType"] = 2;
    PushMatch(start);
    EXPECT_EQ(Coin(), 490000);
    EXPECT_EQ(Text(w->startBattleManager->txtRound), "10.000 XU");
    auto end = Match(1, 5, 4);
    end["BetType"] = 2;
    end["WinPlayer"] = Player(Me, "Me");
    PushMatch(end);
    EXPECT_EQ(Coin(), 509000);
    EXPECT_EQ(Gold(), 1000000);
}

TEST_F(OanTuTiMatchTest, TheCoinRoundShowsTheDrawnCoinOfEitherSide) {
    struct Row {
        json mine, theirs;
        std::string myCoin, enemyCoin, result;
        bool effectOnMine;
    };
    const std::vector<Row> table = {
        {Hand(4, 4, true), Hand(5, 4), "ott_coin_up", "ott_coin_down", "ott_coin_up", true},
        {Hand(5, 4), Hand(4, 4, true), "ott_coin_down", "ott_coin_up", "ott_coin_up", false},
        {Hand(5, 4, true), Hand(4, 4), "ott_coin_down", "ott_coin_up", "ott_coin_down", true},
    };
    auto* coin = w->randomGameManager.Get();
    int64_t session = 700;
    for (const Row& r : table) {
        auto draw = Match(1, 3, 4);
        draw["GameSessionID"] = ++session;  // each row a match of its own
        PushMatch(draw);
        EXPECT_TRUE(Shown(coin->animationCoin));
        EXPECT_FALSE(Shown(coin->imgResult));
        auto m = Match(1, 4, 4);
        m["GameSessionID"] = session;
        json mine = json::array({Hand(1, 1), Hand(1, 2), Hand(1, 3), r.mine});
        json theirs = json::array({Hand(1, 1), Hand(1, 2), Hand(1, 3), r.theirs});
        m["Results"] = {{Me, mine}, {Rival, theirs}};
        PushMatch(m);
        EXPECT_FALSE(Shown(coin->animationCoin));
        EXPECT_EQ(coin->imgMyCoin->GetSprite()->name, r.myCoin);
        EXPECT_EQ(coin->imgEnemyCoin->GetSprite()->name, r.enemyCoin);
        EXPECT_EQ(coin->imgResult->GetSprite()->name, r.result);
        auto* drawn = (r.effectOnMine ? coin->imgMyCoin : coin->imgEnemyCoin)->GetGameObject()->GetTransform();
        EXPECT_EQ(coin->effectWin->GetTransform()->AnchoredPosition(), drawn->AnchoredPosition());
        EXPECT_EQ(Text(coin->txtMyName), "Me");
        EXPECT_EQ(Text(coin->txtEnemyName), "Rival");
    }
}

TEST_F(OanTuTiMatchTest, TheMatchHeaderNamesBothPlayersTheOpponentByTheWholeKey) {
    auto m = Match(1, 2, 1);
    m["Players"] = json::array({Player("12:4", "Namesake"), Player(Me, "Me")});
    PushMatch(m);
    auto* header = w->battleManager.Get();
    EXPECT_EQ(Text(header->txtSession), "#700");
    EXPECT_EQ(Text(header->txtValue), "10.000");
    EXPECT_EQ(Text(header->txtEnemyName), "Namesake");
    EXPECT_EQ(Text(header->txtMyName), "Me");
    EXPECT_EQ(header->soiCau->accountID, "12:4");
    EXPECT_TRUE(Shown(header->toggleAutoPlay));
    EXPECT_TRUE(Shown(header->soiCau));
    PushMatch(Match(1, 4, 1, 0));
    EXPECT_FALSE(Shown(header->toggleAutoPlay));
    EXPECT_FALSE(Shown(header->soiCau));
}

// The help, the ranking and the histories open over the match: the opponent's statistics close
// and stay closed while one is open (the ranking's rows would cover the statistics' close button).
TEST_F(OanTuTiMatchTest, ASidePanelOverTheMatchKeepsTheStatisticsClosed) {
    const auto& stats = w->battleManager->soiCau;
    int64_t session = 750;
    auto push = [&](int phase, int round) {
        auto m = Match(1, phase, round);
        m["GameSessionID"] = session;
        PushMatch(m);
    };
    for (const bool rank : {true, false}) {
        ++session;
        push(2, 1);
        ASSERT_TRUE(Shown(stats));
        if (rank)
            w->ShowRank();
        else
            w->ShowHelp();
        EXPECT_FALSE(Shown(stats));
        push(2, 2);  // the next round played
        EXPECT_FALSE(Shown(stats));
        w->panelRank->SetActive(false);
        w->panelHelp->SetActive(false);
        push(2, 3);
        EXPECT_TRUE(Shown(stats));
        push(-1, 4);
    }
}

TEST_F(OanTuTiMatchTest, TheEndPanelOffersPlayAgainAndAutoPlayRejoinsOnlyWithARoom) {
    auto end = Match(1, 5, 4);
    end["WinPlayer"] = Player(Me, "Me");
    PushMatch(end);
    auto* panel = w->endGameManager.Get();
    EXPECT_EQ(Text(panel->WinEffect->Find("Image/txtPrize")->GetComponent<Platform::Text>()), "19.000");
    EXPECT_EQ(panel->WinEffect->GetTransform()->AnchoredPosition(), (Platform::Vector2{-200, 100}));
    panel->btnContinues->OnClick().Invoke();
    Settle();
    EXPECT_EQ(Calls(), (Strings{"OttJoinRoom(5,1,1,2)"}));
    EXPECT_FALSE(panel->btnEnd->IsInteractable());
    // Lost: the banners swap sides; an arena duel shows no buttons and no prize.
    end["WinPlayer"] = Player(Rival, "Rival");
    PushMatch(end);
    EXPECT_EQ(panel->WinEffect->GetTransform()->AnchoredPosition(), (Platform::Vector2{200, 100}));
    EXPECT_TRUE(panel->btnEnd->IsInteractable());
    w->SetModeGame(OTT_MODE::ARENA);
    PushMatch(Match(2, 5, 2));
    EXPECT_FALSE(Shown(panel->btnEnd));
    EXPECT_EQ(Text(panel->WinEffect->Find("Image/txtPrize")->GetComponent<Platform::Text>()), "");
    w->SetModeGame(OTT_MODE::P2P);

    struct Row {
        bool autoPlay;
        int room;
        int mode;
        Strings calls;
    };
    const std::vector<Row> table = {{true, 2, 1, {"OttJoinRoom(5,1,1,2)"}}, {false, 2, 1, {}}, {true, 0, 1, {}}, {true, 2, 2, {}}};
    for (const Row& r : table) {
        SCOPED_TRACE(std::to_string(r.autoPlay) + " " + std::to_string(r.room) + " " + std::to_string(r.mode));
        peer->ClearMessages();
        panel->SetAutoPlay(r.autoPlay);
        Rooms()->RoomID = r.room;
        auto leave = Match(r.mode, -1, 4);
        leave["RoomID"] = r.room;
        PushMatch(leave);
        EXPECT_EQ(Calls(), r.calls);
    }
}

// A joined room and every phase of its match wait for the next record at most the phase's time
// plus a grace: then the player is told once, the room list is usable again and the balance is
// asked again; the match's end awaits nothing.
TEST_F(OanTuTiMatchTest, AMatchThatStopsComingIsToldAndGivesTheRoomListBack) {
    struct Row {
        const char* what;
        std::vector<json> records;  // after the tile's tap
        double quietUntil, toldBy;  // seconds after the last record (toldBy < 0: never told)
    };
    auto won = Match(1, 5, 4);
    won["WinPlayer"] = Player(Me, "Me");
    const std::vector<Row> table = {
        {"no record after the join", {}, 14.5, 15.5},
        {"matching, then nothing", {Match(1, 0, 0, 5)}, 14.5, 15.5},
        {"a round played, its result never comes", {Match(1, 1, 1, 3), Match(1, 2, 1, 20)}, 29.5, 30.5},
        {"the end", {Match(1, 2, 3, 5), won}, 120, -1},
    };
    AccountService account;
    ASSERT_TRUE(account.Started());
    Push("ottUpdateRooms", RoomList({{1, 10000}, {2, 20000}, {3, 50000}, {4, 100000}, {5, 500000}}));
    int64_t session = 900;
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        Platform::Testing::ToldNotices told;
        const int asked = account.Asked();
        Rooms()->lsRoom[1]->btn->OnClick().Invoke();
        Settle();
        ++session;
        for (json m : r.records) {
            m["GameSessionID"] = session;
            PushMatch(m);
        }
        RunFor(r.quietUntil, 0.1);
        EXPECT_TRUE(told.texts.empty());
        if (r.toldBy < 0) {
            EXPECT_TRUE(Shown(w->endGameManager));
        } else {
            RunFor(r.toldBy - r.quietUntil, 0.1);
            EXPECT_EQ(told.texts.size(), 1u);
            EXPECT_TRUE(Shown(w->soloRoomManager));
            for (auto* panel : {w->matchingManager.Get()->GetGameObject(), w->roundManager.Get()->GetGameObject(),
                                w->startBattleManager.Get()->GetGameObject(), w->battleManager.Get()->GetGameObject()})
                EXPECT_FALSE(panel->ActiveSelf()) << panel->Path();
            EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == asked + 1; }));
        }
        auto leave = Match(1, -1, 4);
        leave["GameSessionID"] = session;
        PushMatch(leave);
        RunFor(60, 0.5);
        EXPECT_EQ(told.texts.size(), r.toldBy < 0 ? 0u : 1u);  // told once, and nothing awaited after leaving
    }

    // An arena's first round begun: every player registered plays it, so its match is awaited too.
    Platform::Testing::ToldNotices told;
    w->SetModeGame(OTT_MODE::ARENA);
    const json arena = {{"CurrencyID", 5}, {"Mode", 2},       {"RoomID", 1}, {"BetType", 1},     {"BetValue", 10000},
                        {"GameStatus", 2}, {"Round", 1},      {"MaxRound", 2}, {"WinIDs", nullptr}};
    Push("ottUpdateArena", arena);
    RunFor(OanTuTiManager::FirstMatchSeconds - 0.5, 0.1);
    EXPECT_TRUE(told.texts.empty());
    RunFor(1, 0.1);
    EXPECT_EQ(told.texts.size(), 1u);
    EXPECT_TRUE(Shown(w->arenaRoomManager));
}

// A record held back and let go after a later one does not take the match back: the end stays
// shown; its stake or prize still counts, once.
TEST_F(OanTuTiMatchTest, ARecordOlderThanTheOneShownIsIgnored) {
    auto end = Match(1, 5, 4);
    end["WinPlayer"] = Player(Me, "Me");
    PushMatch(Match(1, 2, 1));  // the start of round 1 (the stake) held back
    PushMatch(Match(1, 4, 1, 0));
    PushMatch(Match(1, -1, 4));  // and the end too: the leaving came first
    EXPECT_TRUE(Shown(w->soloRoomManager));
    PushMatch(Match(1, 1, 1));
    PushMatch(end);
    EXPECT_EQ(Gold(), 1000000 - 10000 + 19000);
    EXPECT_TRUE(Shown(w->soloRoomManager));
    EXPECT_FALSE(Shown(w->endGameManager));

    auto next = Match(1, 5, 4);
    next["WinPlayer"] = Player(Me, "Me");
    next["GameSessionID"] = 702;
    PushMatch(next);
    const int64_t gold = Gold();
    for (json old : {Match(1, 4, 3, 0), Match(1, 1, 1), Match(1, 2, 2), Match(1, 1, 1), Match(1, 0, 0), next}) {
        old["GameSessionID"] = 702;
        PushMatch(old);
        EXPECT_TRUE(Shown(w->endGameManager)) << old.dump();
        EXPECT_FALSE(Shown(w->roundManager)) << old.dump();
        EXPECT_FALSE(Shown(w->matchingManager)) << old.dump();
    }
    EXPECT_EQ(Gold(), gold - 10000);  // its stake came after its end: taken, once
    auto another = Match(1, 0, 0);
    another["GameSessionID"] = 703;  // the next match begins
    PushMatch(another);
    EXPECT_TRUE(Shown(w->matchingManager));
}

}  // namespace
}  // namespace MiniGameTest

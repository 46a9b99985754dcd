// The Oan Tu Ti arena: its room texts, the merging of room lists, stepping through the rooms, the
// money kind, joining against the balance, the arena stages pushed by "ottUpdateArena" and the win
// panel with its prize credited once.

#include <gtest/gtest.h>

#include "OanTuTiFixture.h"
#include "minigames/frame/AccountService.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

using Model::OanTuTi::ARENA_STATUS;
using Model::OanTuTi::OttRoomArena;

class OanTuTiArenaTest : public OanTuTiFixture {
protected:
    void SetUp() override {
        OanTuTiFixture::SetUp();
        w->btnTournament->OnClick().Invoke();
        Settle();
        peer->ClearMessages();
    }
    OanTuTiArenaRoomManager* Arena() const { return w->arenaRoomManager.Get(); }
    static json Entry(int room, int status, int64_t session = 900) {
        return {{"Mode", 2},           {"RoomID", room},        {"BetType", 1},        {"BetValue", 50000 * room},
                {"TotalPlayers", 16},  {"TotalPrizeValue", 640000}, {"WinPrizeValue", 300000}, {"GameSessionID", session},
                {"TotalPlayerInRound", 5}, {"RemainWaiting", 30}, {"RemainBetting", 20},  {"GameStatus", status},
                {"Round", 2},          {"MaxRound", 4},         {"WinIDs", nullptr}};
    }
    void Rooms(json list) { Push("ottUpdateRooms", std::move(list)); }
    void SoloRooms() {
        auto room = Entry(1, 1);
        room["Mode"] = 1;
        Rooms(json::array({room}));
    }
};

TEST(OanTuTiArenaTexts, RoundAndPlayers) {
    struct Row {
        int round, maxRound;
        ARENA_STATUS status;
        int64_t inRound;
        int32_t players;
        std::string roundText, playersText;
    };
    const std::vector<Row> table = {
        {0, 4, ARENA_STATUS::STARTED, 5, 16, "4", "5/16"},     {2, 4, ARENA_STATUS::STARTED, 20, 16, "2/4", "0"},
        {1, 4, ARENA_STATUS::STARTED, 0, 16, "1/4", "0"},      {1, 4, ARENA_STATUS::BETTING, 5, 1200, "1/4", "1.200"},
        {1, 4, ARENA_STATUS::REGISTERED, 5, 16, "1/4", "16"},  {3, 4, ARENA_STATUS::NOTSTART, 5, 16, "3/4", "0"},
        {4, 4, ARENA_STATUS::FINISH, 16, 16, "4/4", "16/16"},
    };
    for (const Row& r : table) {
        OttRoomArena e;
        e.Round = r.round;
        e.MaxRound = r.maxRound;
        e.GameStatus = r.status;
        e.TotalPlayerInRound = r.inRound;
        e.TotalPlayers = r.players;
        EXPECT_EQ(OanTuTiArenaRoomManager::RoundText(e), r.roundText);
        EXPECT_EQ(OanTuTiArenaRoomManager::PlayersText(e), r.playersText) << int(r.status);
    }
}

TEST_F(OanTuTiArenaTest, ListsAreMergedIntoTheKnownRoomsAndTheShownRoomIsDrawn) {
    Rooms(json::array({Entry(1, 1), Entry(2, 2), Entry(3, 0)}));
    EXPECT_EQ(Arena()->RoomID, 1);
    EXPECT_EQ(w->RoomID, 1);
    EXPECT_EQ(Text(Arena()->txtSessionID), "#900");
    EXPECT_EQ(Text(Arena()->txtBetValueRoom), "50K");
    EXPECT_EQ(Text(Arena()->txtTotalPlayer), "16");
    EXPECT_EQ(Text(Arena()->txtTotalPrize), "640.000");
    EXPECT_EQ(Text(Arena()->txtRoundInformation), "2/4");
    EXPECT_EQ(Text(Arena()->txtMatch), "ott15 2");
    EXPECT_EQ(Arena()->timer->Left(), 21);  // taking players: the betting countdown
    EXPECT_TRUE(Shown(Arena()->btnNextRoom));
    // A later list updates the rooms known, adds none.
    Rooms(json::array({Entry(2, 2, 901), Entry(4, 1)}));
    EXPECT_EQ(Arena()->KnownRooms(), 3u);
    EXPECT_EQ(Text(Arena()->txtSessionID), "#900");  // room 1 is not in it: no text changes
    Arena()->ChangeRoom(true);
    EXPECT_EQ(Text(Arena()->txtSessionID), "#901");
    EXPECT_EQ(Text(Arena()->txtTotalPlayer), "5/16");
    // Not started: no players and no prize, whatever the entry says.
    Arena()->ChangeRoom(true);
    EXPECT_EQ(Arena()->RoomID, 3);
    EXPECT_EQ(Text(Arena()->txtTotalPlayer), "0");
    EXPECT_EQ(Text(Arena()->txtTotalPrize), "0");
}

TEST_F(OanTuTiArenaTest, SteppingWrapsBothWays) {
    Rooms(json::array({Entry(1, 1), Entry(2, 1), Entry(3, 1)}));
    const std::vector<std::pair<bool, int>> steps = {{false, 3}, {false, 2}, {true, 3}, {true, 1}, {true, 2}};
    for (auto [next, room] : steps) {
        Arena()->btnNextRoom->GetGameObject()->SetActive(true);
        (next ? Arena()->btnNextRoom : Arena()->btnBackRoom)->OnClick().Invoke();
        EXPECT_EQ(Arena()->RoomID, room);
        EXPECT_EQ(w->RoomID, room);
    }
}

TEST_F(OanTuTiArenaTest, TheKindSwitchEmptiesTheRoomsSoTheNextListIsTakenWhole) {
    Rooms(json::array({Entry(1, 1), Entry(2, 1)}));
    Arena()->btnChangeToCoin->OnClick().Invoke();
    Settle();
    EXPECT_EQ(Calls(), (Strings{"OttEnterMode(5,2,2)"}));
    EXPECT_EQ(w->BetType(), BET_TYPE::COIN);
    EXPECT_EQ(Arena()->KnownRooms(), 0u);
    EXPECT_TRUE(Shown(Arena()->btnChangeToMox));
    EXPECT_EQ(Arena()->imgBetType->GetSprite()->name, "currency_coin");
    auto coin = Entry(7, 1);
    coin["BetType"] = 2;
    Rooms(json::array({coin}));
    EXPECT_EQ(Arena()->RoomID, 7);
    EXPECT_EQ(Arena()->KnownRooms(), 1u);
}

TEST_F(OanTuTiArenaTest, PlayNeedsABalanceAboveTheStakeAndAnAcceptedJoinTakesIt) {
    Rooms(json::array({Entry(1, 1)}));
    struct Row {
        int64_t balance;
        bool sent;
    };
    for (const Row& r : std::vector<Row>{{50000, false}, {50001, true}}) {
        SCOPED_TRACE(r.balance);
        peer->ClearMessages();
        w->toast->Hide();
        gm->AccountInfo->GoldBalance = r.balance;
        Arena()->btnPlay->OnClick().Invoke();
        Settle();
        EXPECT_EQ(Calls(), r.sent ? Strings{"OttJoinRoom(5,2,1,1)"} : Strings{});
        EXPECT_EQ(ToastText(), r.sent ? "" : "me-51");
        EXPECT_EQ(Gold(), r.sent ? r.balance - 50000 : r.balance);
    }
    // The next arena: registered and charged once accepted.
    peer->ClearMessages();
    gm->AccountInfo->GoldBalance = 1000000;
    w->nextRegisterManager->GetGameObject()->SetActive(true);
    Settle();
    w->nextRegisterManager->btnRegister->OnClick().Invoke();
    Settle();
    EXPECT_EQ(Calls(), (Strings{"OttJoinNextArena(5,1,1)"}));
    EXPECT_EQ(Gold(), 950000);
    EXPECT_TRUE(Shown(w->nextRegisterManager->SuccessRegister));
}

TEST_F(OanTuTiArenaTest, ArenaStagesShowTheirStateOnlyWhileTheArenaIsShown) {
    Rooms(json::array({Entry(1, 1)}));
    enum State { NotJoined, Waiting, Matching };
    struct Row {
        int status;
        bool arenaShown;
        std::optional<State> state;
        bool kindButtons, registered;
    };
    const std::vector<Row> table = {
        {-2, true, Waiting, false, false}, {2, true, NotJoined, false, false}, {-1, true, NotJoined, true, false},
        {-3, true, NotJoined, false, true}, {1, false, std::nullopt, true, false}, {0, false, std::nullopt, true, false},
        {3, true, NotJoined, true, false},  // finished without the player among the winners
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.status);
        Arena()->LeaveArenaRoom();
        Push("ottUpdateArena", Entry(1, r.status));
        EXPECT_EQ(Shown(w->arenaRoomManager), r.arenaShown);
        if (r.state) {
            EXPECT_EQ(Shown(Arena()->registerArena), *r.state == NotJoined);
            EXPECT_EQ(Shown(Arena()->waitBattle), *r.state == Waiting);
            EXPECT_EQ(Shown(Arena()->matching), *r.state == Matching);
        }
        EXPECT_EQ(Arena()->btnChangeToCoin->IsInteractable(), r.kindButtons);
        EXPECT_EQ(Shown(w->nextRegisterManager) && Shown(w->nextRegisterManager->SuccessRegister), r.registered);
    }
    // An arena match being matched, then the solo mode ignores arena pushes.
    PushMatch(Match(2, 0, 0));
    EXPECT_TRUE(Shown(Arena()->matching));
    w->btnTournament->OnClick().Invoke();
    Push("ottUpdateArena", Entry(1, -2));
    EXPECT_FALSE(Shown(w->arenaRoomManager));
}

TEST_F(OanTuTiArenaTest, AWonArenaCreditsItsPrizeOnceAndTheWinPanelClosesTenSecondsLater) {
    Rooms(json::array({Entry(1, 1)}));
    Push("ottUpdateArena", Entry(1, -2));      // registered in arena 900
    Push("ottUpdateArena", Entry(1, 2, 901));  // and playing in 901
    auto won = Entry(1, 3);
    won["WinIDs"] = json::array({7, 12});
    Push("ottUpdateArena", won);
    auto* win = w->finishArenaManager.Get();
    EXPECT_TRUE(Shown(w->finishArenaManager));
    EXPECT_EQ(Text(win->txtPrize), "300.000");
    EXPECT_EQ(Gold(), 1300000);
    RunFor(5, 0.1);
    Push("ottUpdateArena", won);  // the same arena again
    EXPECT_EQ(Gold(), 1300000);
    EXPECT_EQ(Text(win->txtPrize), "300.000");
    RunFor(6, 0.1);
    EXPECT_TRUE(Shown(w->finishArenaManager));  // no second close of its own
    // A new arena: credited, and closed after 10 s back on the arena panel.
    won["GameSessionID"] = 901;
    won["WinPrizeValue"] = 1000;
    Push("ottUpdateArena", won);
    EXPECT_EQ(Gold(), 1301000);
    RunFor(9.8, 0.1);
    EXPECT_TRUE(Shown(w->finishArenaManager));
    RunFor(0.4, 0.1);
    EXPECT_FALSE(Shown(w->finishArenaManager));
    EXPECT_TRUE(Shown(w->arenaRoomManager));
    EXPECT_TRUE(Shown(Arena()->registerArena));
}

// The arena's stake is taken when its join is answered and its prize when its finish comes: an
// answer or a finish that does not come in time is told, gives the arena's register button back
// and asks the balance again; one that comes after that balance is not counted again.
TEST_F(OanTuTiArenaTest, ALostJoinAnswerOrFinishIsToldAndTheBalanceAskedAgainCountsItOnce) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    Rooms(json::array({Entry(1, 1)}));
    struct Row {
        const char* what;
        double deadline;
        std::function<void()> start, late;
        int64_t heldGold;  // the balance asked at the deadline, which holds the money
    };
    auto won = Entry(1, 3);
    won["WinIDs"] = json::array({12});
    const std::vector<Row> table = {
        {"join", OanTuTiManager::JoinSeconds,
         [&] {
             peer->results.erase("OttJoinRoom");
             Arena()->btnPlay->OnClick().Invoke();
             Settle();
         },
         [&] { w->JoinPlay(); }, 1000000 - 50000},
        {"finish", OanTuTiManager::MatchGraceSeconds,
         [&] {
             auto end = Match(2, 5, 2);
             end["WinPlayer"] = Player(Me, "Me");
             PushMatch(end);
         },
         [&] { Push("ottUpdateArena", won); }, 1000000 + 300000},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        Platform::Testing::ToldNotices told;
        const int asked = account.Asked();
        gm->AccountInfo->GoldBalance = 1000000;
        r.start();
        RunFor(r.deadline - 0.5, 0.1);
        EXPECT_TRUE(told.texts.empty());
        RunFor(1, 0.1);
        EXPECT_EQ(told.texts.size(), 1u);
        EXPECT_TRUE(Shown(w->arenaRoomManager));
        EXPECT_TRUE(Shown(Arena()->registerArena));
        EXPECT_FALSE(Shown(w->endGameManager));
        EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == asked + 1; }));
        AccountService::AnswerGold(*gm, r.heldGold);
        r.late();
        Settle();
        EXPECT_EQ(Gold(), r.heldGold);
        RunFor(30, 0.5);
        EXPECT_EQ(told.texts.size(), 1u);
        w->finishArenaManager->GetGameObject()->SetActive(false);
    }
}

// The finish of the player's own arena pays its prize once whatever the window shows: the win
// panel over the arena, a line on the toast over the solo rooms (also when it comes after the
// deadline, when the balance asked then holds it); a finish of an arena the player left or never
// joined pays nothing.
TEST_F(OanTuTiArenaTest, TheOwnArenasFinishCountsOnceWhateverTheWindowShows) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    enum Join { Never, ByAnswer, ByPush, Left };
    struct Row {
        const char* what;
        Join join;
        bool solo, deadline, twice;
        int64_t finishOf;  // 0: the arena joined
        int64_t gain;      // the gold the finish adds
        bool told, panel;
    };
    const std::vector<Row> table = {
        {"shown arena", ByAnswer, false, false, false, 0, 300000, false, true},
        {"shown solo", ByPush, true, false, false, 0, 300000, true, false},
        {"joined, then solo", ByAnswer, true, false, false, 0, 300000, true, false},
        {"twice in solo", ByPush, true, false, true, 0, 300000, true, false},
        {"after the deadline", ByPush, true, true, false, 0, 0, true, false},
        {"of another arena", ByPush, true, false, false, 5, 0, false, false},
        {"of another arena, shown", ByPush, false, false, false, 5, 0, false, false},
        {"never joined, shown", Never, false, false, false, 0, 0, false, false},
        {"left", Left, true, false, false, 0, 0, false, false},
    };
    int64_t session = 1000;
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        session += 10;
        if (w->ModeGame() != OTT_MODE::ARENA) w->btnTournament->OnClick().Invoke();
        w->finishArenaManager->GetGameObject()->SetActive(false);
        Settle();
        Rooms(json::array({Entry(1, 1, session)}));
        Platform::Testing::ToldNotices told;
        switch (r.join) {
        case ByAnswer:
            Arena()->btnPlay->OnClick().Invoke();
            Settle();
            break;
        case ByPush: Push("ottUpdateArena", Entry(1, -2, session)); break;
        case Left:
            Push("ottUpdateArena", Entry(1, -2, session));
            Push("ottUpdateArena", Entry(1, -1, session));
            break;
        case Never: break;
        }
        gm->AccountInfo->GoldBalance = 1000000;
        int64_t before = Gold();
        if (r.deadline) {
            // A duel won, then no news of the arena: the balance is asked again and holds the prize.
            const int asked = account.Asked();
            auto end = Match(2, 5, 2);
            end["GameSessionID"] = session + 1;
            end["PrizeValue"] = 0;
            end["WinPlayer"] = Player(Me, "Me");
            PushMatch(end);
            RunFor(OanTuTiManager::MatchGraceSeconds + 0.5, 0.1);
            EXPECT_EQ(told.texts.size(), 1u);
            EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == asked + 1; }));
            AccountService::AnswerGold(*gm, before = 1300000);
        }
        if (r.solo) {
            w->btnTournament->OnClick().Invoke();
            SoloRooms();
        }
        w->toast->Hide();
        auto won = Entry(1, 3, session + r.finishOf);
        won["WinIDs"] = json::array({7, 12});
        Push("ottUpdateArena", won);
        EXPECT_EQ(ToastText(), r.told ? "ott47 + 300.000 ZUL" : "");
        if (r.twice) {
            w->toast->Hide();
            Push("ottUpdateArena", won);
            EXPECT_EQ(ToastText(), "");
        }
        EXPECT_EQ(Gold(), before + r.gain);
        EXPECT_EQ(Shown(w->finishArenaManager), r.panel);
        EXPECT_EQ(Shown(w->soloRoomManager), r.solo);
        if (!r.solo && !r.panel) {
            EXPECT_TRUE(Shown(w->arenaRoomManager));
        }
        // Nothing more is awaited: no word at a later deadline, and a finish shown again in the
        // arena pays nothing more.
        RunFor(OanTuTiManager::MatchGraceSeconds + 1, 0.5);
        EXPECT_EQ(told.texts.size(), r.deadline ? 1u : 0u);
        if (r.solo) {
            w->btnTournament->OnClick().Invoke();
            Rooms(json::array({Entry(1, 1, session)}));
            Push("ottUpdateArena", won);
            EXPECT_EQ(Gold(), before + r.gain);
        }
    }
}

// A won duel awaits the arena's news: its next round or its next duel ends the wait untold.
TEST_F(OanTuTiArenaTest, AWonDuelFollowedByTheArenasNextRoundOrDuelTellsNothing) {
    Rooms(json::array({Entry(1, 1)}));
    auto end = Match(2, 5, 2);
    end["WinPlayer"] = Player(Me, "Me");
    for (const bool byRound : {true, false}) {
        SCOPED_TRACE(byRound);
        Platform::Testing::ToldNotices told;
        PushMatch(end);
        RunFor(2, 0.1);
        if (byRound) {
            Push("ottUpdateArena", Entry(1, 2));
        } else {
            auto next = Match(2, 0, 0);
            next["GameSessionID"] = 990;
            PushMatch(next);
            auto leave = Match(2, -1, 0);
            leave["GameSessionID"] = 990;
            PushMatch(leave);
        }
        RunFor(30, 0.5);
        EXPECT_TRUE(told.texts.empty());
        end["GameSessionID"] = 991;
    }
}

}  // namespace
}  // namespace MiniGameTest

// The room model through the in-game handler: joins, seats and their mirroring, players coming
// and going, shot echoes, chat, target turns, resynchronisation, leaving, and bad input.
#include <gtest/gtest.h>

#include <algorithm>

#include "RoomFixture.h"
#include "support/ToldNotices.h"
#include "core/Utils.h"
#include "fish_b/logic/PathStore.h"
#include "fish_b/logic/SlicePosition.h"

namespace Vantora {
namespace {

using namespace Vantora::Testing;

class RoomTest : public RoomFixture {
protected:
    bool Called(const std::string& call) const {
        return std::find(room.calls.begin(), room.calls.end(), call) != room.calls.end();
    }
};

TEST_F(RoomTest, JoinSeatsTheListedLocalPlayerOrMakesAViewerWithTheHudByBalance) {
    struct Case {
        const char* name;
        bool listed;
        int64_t money;
        std::vector<std::string> seats;
        const char* lastHud;
    };
    const Case cases[] = {
        {"seated", true, 5000, {"me@5", "p-2@3"}, "bought off"},
        {"viewer with Gem", false, 5000, {"p-2@3"}, "bought on"},
        {"viewer without Gem", false, 100, {"p-2@3"}, "viewer on"},
    };
    for (const auto& c : cases) {
        room.calls.clear();
        StringArray players{Player("p-2", 3, 900)};
        if (c.listed) players.push_back(Player("me", 5, c.money));
        Handle(Join(players, Player("me", 5, c.money)));
        ASSERT_TRUE(Room()) << c.name;
        auto seats = Seats();
        std::sort(seats.begin(), seats.end());
        EXPECT_EQ(seats, c.seats) << c.name;
        ASSERT_TRUE(Room()->mainActor) << c.name;
        EXPECT_EQ(Room()->IsViewer(), !c.listed) << c.name;
        EXPECT_EQ(Room()->mainActor->ActorUI() == nullptr, !c.listed) << c.name;
        // The HUD is reset first, then set by the viewer flag and the balance.
        auto hud = std::find(room.calls.begin(), room.calls.end(), "bought off");
        ASSERT_NE(hud, room.calls.end()) << c.name;
        EXPECT_EQ(*(hud + 1), "viewer off") << c.name;
        EXPECT_EQ(*(hud + 2), c.lastHud) << c.name;
    }
    EXPECT_EQ(views.screen, SCREEN_CODE::INGAME);
    ASSERT_FALSE(network.sent.empty());
    EXPECT_EQ(network.sent.back().code, REQUEST_CODE::MST_CLIENT_PING);
}

TEST_F(RoomTest, JoinRunsItsStepsInOrderAndReplacesTheRoom) {
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500), 1));
    const size_t firstPanels = room.seats.size();
    room.calls.clear();
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500), 2));
    ASSERT_NE(Room(), nullptr);
    // The first room's panels went before the second's were made: a new room, told apart by its
    // panels rather than by an address that the allocator may hand out again.
    for (size_t i = 0; i < firstPanels; ++i) EXPECT_TRUE(room.seats[i]->disposed);
    ASSERT_GT(room.seats.size(), firstPanels);
    EXPECT_FALSE(room.seats.back()->disposed);
    const std::vector<std::string> order{"hide popups", "buttons", "version", "room #2", "jackpot 1500000", "items 2"};
    auto at = room.calls.begin();
    for (const auto& step : order) {
        at = std::find(at, room.calls.end(), step);
        EXPECT_NE(at, room.calls.end()) << step;
    }
}

TEST_F(RoomTest, SeatsMirrorByTheLiteralSeatIds) {
    struct Case {
        int32_t seat;
        Platform::Vector2 direction;
    };
    const Case cases[] = {{2, {1, 1}}, {3, {-1, 1}}, {5, {-1, -1}}, {7, {1, -1}}, {4, {1, 1}}, {0, {1, 1}}, {1, {1, 1}}};
    for (const auto& c : cases) {
        EXPECT_EQ(SlicePosition::GetVectorDirectionBySittingID(c.seat), c.direction) << c.seat;
        const Platform::Vector2 p = SlicePosition::GetPositionSliceBySittingId(c.seat, {300, -375});
        EXPECT_EQ(p, (Platform::Vector2{300 * c.direction.x, -375 * c.direction.y})) << c.seat;
    }
    // Local seat 5: every other seat is placed for seat 5's direction.
    Handle(Join({Player("me", 5, 500), Player("p-3", 3, 500)}, Player("me", 5, 500)));
    for (const auto& s : room.Live()) EXPECT_EQ(s.mirror, 5) << s.peerId;
}

TEST_F(RoomTest, PlayersComeAndGoAndADuplicateJoinAddsNoActor) {
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
    Handle(Message(5, {{1, Player("p-7", 7, -40, "Guest")}}));
    ASSERT_TRUE(Room()->actorCollection.GetActorByPlayerId("p-7"));
    EXPECT_EQ(Room()->actorCollection.GetActorByPlayerId("p-7")->Properties().money, 0);  // never negative
    EXPECT_TRUE(Called("notify Guest VTR_JOIN_ROOM"));
    room.calls.clear();
    Handle(Message(5, {{1, Player("p-7", 3, 900, "Guest")}}));
    EXPECT_EQ(Room()->actorCollection.Actors().size(), 2u);
    EXPECT_EQ(Room()->actorCollection.GetActorByPlayerId("p-7")->Properties().sittingId, 7);
    EXPECT_TRUE(Called("notify Guest VTR_JOIN_ROOM"));
    Handle(Message(6, {{1, Player("p-7", 7, 0, "Guest")}}));
    EXPECT_FALSE(Room()->actorCollection.GetActorByPlayerId("p-7"));
    EXPECT_TRUE(Called("notify Guest VTR_LEFT_ROOM"));
    EXPECT_EQ(Seats(), (std::vector<std::string>{"me@5"}));
    // A name shows as typed in the room's banner: its markup as plain characters.
    Handle(Message(5, {{1, Player("p-8", 3, 900, "<color=red>Big</color> Eel")}}));
    EXPECT_TRUE(Called("notify " + Utils::EscapeRichText("<color=red>Big</color> Eel") + " VTR_JOIN_ROOM"));
}

TEST_F(RoomTest, ShotEchoSetsTheShootersBalanceAndTurnsOnlyAnotherSeatsGun) {
    Handle(Join({Player("me", 5, 500), Player("p-3", 3, 500)}, Player("me", 5, 500)));
    room.calls.clear();
    Handle(Message(8, {{1, std::string("5,0,100,1,9,0,-1")}, {2, int64_t{480}}}));
    EXPECT_EQ(Room()->mainActor->Properties().money, 480);
    EXPECT_TRUE(room.calls.empty());  // no gun effect: the own bullet already flies
    // Seat 3's shot straight up in the wire frame shows straight down for local seat 5.
    Handle(Message(8, {{1, std::string("3,0,100,1,9,0,-1")}, {2, int64_t{470}}}));
    EXPECT_EQ(Room()->actorCollection.GetActorBySittingId(3)->Properties().money, 470);
    EXPECT_EQ(room.calls, (std::vector<std::string>{"shot p-3", "look p-3 0 -100"}));
    // An empty seat, a shot text that does not read: nothing.
    room.calls.clear();
    Handle(Message(8, {{1, std::string("7,0,100,1,9,0,-1")}, {2, int64_t{1}}}));
    Handle(Message(8, {{1, std::string("three,0,100")}, {2, int64_t{1}}}));
    EXPECT_TRUE(room.calls.empty());
}

TEST_F(RoomTest, ChatGunAndTargetTurnsNameAPlayerOfTheRoomOrChangeNothing) {
    Handle(Join({Player("me", 5, 500), Player("p-3", 3, 500, "Coral")}, Player("me", 5, 500, "Me")));
    room.calls.clear();
    Handle(Message(23, {{1, std::string("p-3")}, {2, std::string("hi")}}));
    Handle(Message(23, {{1, std::string("me")}, {2, std::string("hello")}}));
    Handle(Message(23, {{1, std::string("nobody")}, {2, std::string("spam")}}));
    Handle(Message(11, {{1, int32_t{2}}, {2, std::string("nobody")}, {3, int64_t{0}}, {4, int64_t{9}}}));
    Handle(Message(29, {{1, std::string("nobody")}}));
    Room()->AskTurnTarget();  // the own turn starts as the answer to the own request
    Handle(Message(29, {{1, std::string("me")}}));
    Handle(Message(30, {{1, std::string("me")}}));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"chat Coral: hi", "chat Me: hello (own)", "jackpot 9", "cooldown",
                                                    "end target"}));
    // A gun change whose jackpot total has another type still changes the gun, then stops.
    room.calls.clear();
    Handle(Message(11, {{1, int32_t{2}}, {2, std::string("me")}, {3, int64_t{0}}, {4, std::string("9")}}));
    EXPECT_EQ(Room()->mainActor->Properties().currentGunID, 2);
    EXPECT_EQ(room.calls, (std::vector<std::string>{"gun me", "ratio 2"}));
}

TEST_F(RoomTest, ResyncRebuildsTheRoomAndKeepsALocalActor) {
    struct Case {
        const char* name;
        bool listedAfter;
        bool viewerAfter;
        std::vector<std::string> seats;
        bool itemsRead;
    };
    const Case cases[] = {
        {"still seated", true, false, {"me@5", "p-3@3"}, true},
        {"no longer seated", false, true, {"p-3@3"}, false},
    };
    for (const auto& c : cases) {
        Handle(Join({Player("me", 5, 500), Player("p-3", 3, 500), Player("p-7", 7, 500)}, Player("me", 5, 500)));
        room.calls.clear();
        StringArray players{Player("p-3", 3, 600)};
        if (c.listedAfter) players.insert(players.begin(), Player("me", 5, 650));
        Handle(Message(12, {{1, players}, {2, StringArray{}}, {3, int32_t{4}}}));
        ASSERT_TRUE(Room()->mainActor) << c.name;
        EXPECT_EQ(Room()->IsViewer(), c.viewerAfter) << c.name;
        EXPECT_EQ(Seats(), c.seats) << c.name;
        EXPECT_EQ(Called("items 4"), c.itemsRead) << c.name;
        EXPECT_EQ(Room()->actorCollection.Actors().size(), 2u) << c.name;
    }
    // A viewer stays one, even when listed, and keeps the item count.
    room.calls.clear();
    Handle(Message(12, {{1, StringArray{Player("me", 5, 700)}}, {2, StringArray{}}, {3, int32_t{9}}}));
    EXPECT_TRUE(Room()->IsViewer());
    EXPECT_FALSE(Called("items 9"));
}

TEST_F(RoomTest, LeaveKeepsTheEmptiedModelAndTheNextJoinBuildsANewOne) {
    Handle(Join({Player("me", 5, 500), Player("p-3", 3, 500)}, Player("me", 5, 500)));
    VurevGameLogic* first = Room();
    Handle(Message(3, {{1, int64_t{-3}}, {2, int64_t{2'000}}}));
    ASSERT_EQ(Room(), first);
    EXPECT_EQ(Room()->mainActor, nullptr);
    EXPECT_TRUE(Room()->actorCollection.Actors().empty());
    EXPECT_TRUE(room.Live().empty());
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().InGameBalance, 0);
    EXPECT_EQ(VantoraMainPlayerInfo::Instance().OutGameBalance, 0);  // the portal balance is not applied
    EXPECT_EQ(views.screen, SCREEN_CODE::LOBBY);
    Room()->ClearInGame();
    Room()->ClearInGame();
    Room()->HandleClearInGame();
    // Messages of the emptied room name nobody.
    Handle(Message(23, {{1, std::string("p-3")}, {2, std::string("late")}}));
    // The new room makes panels of its own (told apart by them, not by an address that the
    // allocator may hand out again).
    const size_t panelsBefore = room.seats.size();
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
    ASSERT_NE(Room(), nullptr);
    EXPECT_NE(Room()->mainActor, nullptr);
    ASSERT_GT(room.seats.size(), panelsBefore);
    EXPECT_FALSE(room.seats.back()->disposed);
    EXPECT_EQ(Seats(), (std::vector<std::string>{"me@5"}));
}

// The own leave is a wait with a deadline: answered, the answer takes the player out; unanswered,
// the player is told at 20 s and leaves the room as the answer would, keeping the balance shown; an
// answer after that applies in the lobby and is dropped once a newer room is shown.
TEST_F(RoomTest, TheOwnLeaveWaitsTwentySecondsForItsAnswerThenLeavesTellingThePlayer) {
    Platform::Testing::ToldNotices notices;
    std::vector<std::string>& told = notices.texts;
    enum class Then { Answer, Nothing, AnswerInTheLobby, NewRoomThenAnswer, NewRoomThenItsOwnLeave };
    struct Case {
        const char* name;
        Then then;
        SCREEN_CODE screen;  // at the end
        std::vector<std::string> told;
        int64_t inGame;  // the game's balance at the end: the answer's, or the seat's at the deadline
        bool seated;     // the own seat at the end
    };
    const Case cases[] = {
        {"answered in time", Then::Answer, SCREEN_CODE::LOBBY, {}, 2'000, false},
        {"never answered", Then::Nothing, SCREEN_CODE::LOBBY, {"me12"}, 500, false},
        {"answered late, in the lobby", Then::AnswerInTheLobby, SCREEN_CODE::LOBBY, {"me12"}, 2'000, false},
        {"answered late, in a newer room", Then::NewRoomThenAnswer, SCREEN_CODE::INGAME, {"me12"}, 500, true},
        {"the newer room's own leave", Then::NewRoomThenItsOwnLeave, SCREEN_CODE::LOBBY, {"me12"}, 2'000, false},
    };
    auto* owner = Platform::GameObject::Create("LeaveOwner")->AddComponent<Platform::Component>();
    const auto answer = Message(3, {{1, int64_t{2'000}}, {2, int64_t{9'000}}});
    for (const auto& c : cases) {
        told.clear();
        Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
        ASSERT_EQ(views.screen, SCREEN_CODE::INGAME) << c.name;
        network.sent.clear();
        InGameLogicManager::Instance().SendLeave(*owner);
        ASSERT_EQ(network.sent.size(), 1u) << c.name;
        EXPECT_EQ(network.sent[0].code, REQUEST_CODE::MST_CLIENT_LEAVE_ROOM) << c.name;
        RunFor(19.9);
        EXPECT_EQ(views.screen, SCREEN_CODE::INGAME) << c.name;
        EXPECT_TRUE(InGameLogicManager::Instance().LeaveWaiting()) << c.name;
        if (c.then == Then::Answer) Handle(answer);
        RunFor(0.2);
        switch (c.then) {
            case Then::Answer:
            case Then::Nothing: break;
            case Then::AnswerInTheLobby: Handle(answer); break;
            case Then::NewRoomThenAnswer:
                Handle(Join({Player("me", 5, 700)}, Player("me", 5, 700)));
                Handle(answer);
                break;
            case Then::NewRoomThenItsOwnLeave:
                Handle(Join({Player("me", 5, 700)}, Player("me", 5, 700)));
                InGameLogicManager::Instance().SendLeave(*owner);
                Handle(answer);
                break;
        }
        RunFor(30);
        EXPECT_EQ(views.screen, c.screen) << c.name;
        EXPECT_EQ(told, c.told) << c.name;
        EXPECT_EQ(VantoraMainPlayerInfo::Instance().InGameBalance, c.inGame) << c.name;
        EXPECT_EQ(Room()->mainActor != nullptr, c.seated) << c.name;
        EXPECT_FALSE(InGameLogicManager::Instance().LeaveWaiting()) << c.name;
        // Out of the room for the next case.
        if (views.screen == SCREEN_CODE::INGAME) Handle(answer);
    }
}

// The pools of the room's views: made as each room is made, once a room, and none asked for
// without pools installed.
TEST_F(RoomTest, EachNewRoomHasThePoolsMadeAndALeaveOrResyncMakesNone) {
    struct CountingPools : IRoomPools {
        void CreateObjectPoolInGame() override { ++made; }
        int made = 0;
    } pools;
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));  // none installed: the room plays on
    ASSERT_NE(Room(), nullptr);
    RoomViews::InstallPools(&pools);
    struct Uninstall {
        ~Uninstall() { RoomViews::UninstallPools(pools); }
        IRoomPools* pools;
    } uninstall{&pools};
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
    EXPECT_EQ(pools.made, 1);
    Handle(Message(12, {{1, StringArray{Player("me", 5, 500)}}, {2, StringArray{}}, {3, int32_t{4}}}));
    Handle(Message(3, {{1, int64_t{500}}, {2, int64_t{0}}}));
    EXPECT_EQ(pools.made, 1);
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
    EXPECT_EQ(pools.made, 2);
    RoomViews::UninstallPools(&pools);
    EXPECT_EQ(RoomViews::Pools(), nullptr);
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
    EXPECT_EQ(pools.made, 2);
}

TEST_F(RoomTest, BadJoinsAreDroppedAndTheRoomStays) {
    Handle(Join({Player("me", 5, 500)}, Player("me", 5, 500)));
    VurevGameLogic* first = Room();
    struct Case {
        const char* name;
        OperationResponse message;
    };
    auto wrongType = Join({Player("me", 5, 500)}, Player("me", 5, 500));
    wrongType.parameters.Set(7, int32_t{5});
    auto noPlayers = Join({Player("me", 5, 500)}, Player("me", 5, 500));
    noPlayers.parameters.Set(1, std::string("not a list"));
    const Case cases[] = {
        {"player text that does not read", Join({"{\"peerId\":"}, Player("me", 5, 500))},
        {"own record that does not read", Join({}, "[1,2")},
        {"room record that does not read", Message(2, {{3, std::string("{")}, {4, int64_t{0}}, {5, Player("me", 5, 1)},
                                                       {6, int32_t{0}}, {7, int64_t{0}}})},
        {"jackpot of another type", wrongType},
        {"players of another type", noPlayers},
    };
    for (const auto& c : cases) {
        Handle(c.message);
        EXPECT_EQ(Room(), first) << c.name;
        EXPECT_EQ(Seats(), (std::vector<std::string>{"me@5"})) << c.name;
    }
}

// A first join that does not read leaves the player in the lobby, told so; the game screen
// never opens without a room (whose leave answer would then change nothing). A leave answer
// without a room still shows the lobby.
TEST_F(RoomTest, AJoinThatDoesNotReadLeavesThePlayerInTheLobbyWithAMessage) {
    views.ShowScreen(SCREEN_CODE::LOBBY);
    views.screens.clear();
    Handle(Join({}, "[1,2"));
    EXPECT_EQ(Room(), nullptr);
    EXPECT_TRUE(views.screens.empty());
    ASSERT_EQ(views.popups.size(), 1u);
    EXPECT_EQ(views.popups[0].text, "VTR_ROOM_LOGIC_ERROR");
    EXPECT_FALSE(views.loading);
    views.ShowScreen(SCREEN_CODE::INGAME);
    Handle(Message(3, {{1, int64_t{10}}, {2, int64_t{20}}}));
    EXPECT_EQ(views.screen, SCREEN_CODE::LOBBY);
}

// Messages that come again or late: an older echo of a seat's shot does not set its balance back;
// an own target turn's start that comes after its end is dropped.
TEST_F(RoomTest, LateShotEchoesAndTurnStartsChangeNothing) {
    Handle(Join({Player("me", 5, 500), Player("p-3", 3, 500)}, Player("me", 5, 500)));
    Actor* other = Room()->actorCollection.GetActorBySittingId(3);
    // Shots: seat 3's newer shot, then its older one late, then the newer one again.
    Handle(Message(8, {{1, std::string("3,0,100,1,b2,01/01/2026 10:00:02.0000,-1")}, {2, int64_t{460}}}));
    Handle(Message(8, {{1, std::string("3,0,100,1,b1,01/01/2026 10:00:01.0000,-1")}, {2, int64_t{480}}}));
    Handle(Message(8, {{1, std::string("3,0,100,1,b2,01/01/2026 10:00:02.0000,-1")}, {2, int64_t{460}}}));
    EXPECT_EQ(other->Properties().money, 460);
    // The own seat the same.
    Handle(Message(8, {{1, std::string("5,0,100,1,m2,01/01/2026 10:00:02.0000,-1")}, {2, int64_t{300}}}));
    Handle(Message(8, {{1, std::string("5,0,100,1,m1,01/01/2026 10:00:01.0000,-1")}, {2, int64_t{320}}}));
    EXPECT_EQ(Room()->mainActor->Properties().money, 300);
    // The own target turn: its end, then its start late; a start asked for counts.
    room.calls.clear();
    Room()->AskTurnTarget();
    Handle(Message(30, {{1, std::string("me")}}));
    Handle(Message(29, {{1, std::string("me")}}));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"end target"}));
    Room()->AskTurnTarget();
    Handle(Message(29, {{1, std::string("me")}}));
    Handle(Message(29, {{1, std::string("me")}}));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"end target", "cooldown"}));
}

TEST_F(RoomTest, ExchangeAndNotEnoughMoneyInTheRoom) {
    Handle(Join({}, Player("me", 5, 50)));  // a viewer without Gem
    room.calls.clear();
    Handle(Message(20, {{1, int64_t{2'000'000}}, {2, int64_t{1'000}}}));
    EXPECT_EQ(Room()->mainActor->Properties().money, 1000);
    ASSERT_FALSE(views.popups.empty());
    EXPECT_EQ(views.popups.back().text, "VTR_CONTENT_SERVER_SUCCESS");
    EXPECT_EQ(views.popups.back().command, COMMAND_SERVER::SHOW_MARK);
    EXPECT_EQ(room.calls, (std::vector<std::string>{"viewer off", "bought on"}));
    room.calls.clear();
    Handle(Message(22));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"confirm VTR_NOT_ENOUGHT_MONEY_SHOOT BUTTON_ACCEPT"}));
    ASSERT_TRUE(room.confirmYes);
    room.confirmYes();
    EXPECT_EQ(room.calls.back(), "shop 1");
}

TEST_F(RoomTest, RoomMessagesBeforeAnyJoinAreIgnoredButNoticesShow) {
    Handle(Message(5, {{1, Player("p-7", 7, 1)}}));
    Handle(Message(23, {{1, std::string("p-7")}, {2, std::string("hi")}}));
    EXPECT_EQ(Room(), nullptr);
    Handle(Message(15, {{1, int32_t{500}}, {2, std::string("Zoz")}, {3, int32_t{2}}}));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"notice Zoz 500 2"}));
}

}  // namespace
}  // namespace Vantora

namespace Vantora {
namespace {

using namespace Vantora::Testing;

class KillTest : public RoomFixture {
protected:
    KillTest() {
        PathStore::Reset();
        PathStore::Inst().ReadPathtCfg(
            R"({"path":{"2":{"x":[0,300],"y":[0,0],"radius":[0],"duration":[10]}},"listRoad":{"301":{"listRoad":[2]}}})");
        Handle(Join({Player("me", 5, 500), Player("p-3", 3, 500)}, Player("me", 5, 500)));
        // Fish 1 (type 3) and 2 (type 16), already entered; fish 1000 the jackpot fish.
        Handle(Message(7, {{1, StringArray{"1,3,01/01/0001 00:00:00.0000,1,3,0", "2,16,01/01/0001 00:00:00.0000,1,3,0",
                                           "3,1000,01/01/0001 00:00:00.0000,1,3,0"}}}));
        Room()->fishCollection.HandleCheckListFish(1e12);
        room.calls.clear();
    }
    ~KillTest() override { PathStore::Reset(); }
    static OperationResponse Kill(const std::string& hit, const std::string& killer, ParameterTable more = {}) {
        ParameterTable t{{1, hit},          {2, killer},        {3, int64_t{777}}, {4, int32_t{90}},
                         {5, int64_t{0}},   {6, float{0.5f}},   {7, int64_t{4000}}};
        for (const auto& e : more) t.Set(e.key, e.value);
        return Message(9, std::move(t));
    }
    FISH_STATUS Status(int32_t id) {
        Fish* f = Room()->fishCollection.GetFishById(id);
        return f ? f->fishProperties.currentFishStatus : FISH_STATUS::DEATH;
    }
};

TEST_F(KillTest, KillsSetTheKillerAndTheFishTheEnergyOnlyForTheOwnKillerThenTheCounter) {
    Handle(Kill("1,1,b7", "p-3"));
    EXPECT_EQ(Status(1), FISH_STATUS::PLAY_ANIMTION_DIE);
    EXPECT_EQ(Room()->actorCollection.GetActorByPlayerId("p-3")->Properties().money, 777);
    EXPECT_EQ(room.calls, (std::vector<std::string>{"jackpot 4000"}));  // no energy for another killer
    room.calls.clear();
    Handle(Kill("2,1,b8", "me"));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"energy 50", "jackpot 4000"}));
    // A jackpot: the counter before the win.
    room.calls.clear();
    Handle(Message(18, {{1, std::string("me")}, {2, int64_t{9000}}, {3, int64_t{5000}}, {4, int64_t{0}},
                        {5, int64_t{100}}}));
    EXPECT_EQ(room.calls.front(), "jackpot 100");
    EXPECT_EQ(Status(3), FISH_STATUS::PLAY_ANIMTION_DIE);
    EXPECT_EQ(Room()->mainActor->Properties().money, 9000);
}

TEST_F(KillTest, AValueOfAnotherTypeStopsTheMessageThere) {
    struct Case {
        const char* name;
        OperationResponse message;
    };
    const Case cases[] = {
        {"the energy as a double", Kill("1,1,b", "me", {{6, double{0.5}}})},
        {"the value as a long", Kill("1,1,b", "me", {{4, int64_t{90}}})},
        {"a hit text without a number", Kill("one,1,b", "me")},
    };
    for (const auto& c : cases) {
        Handle(c.message);
        EXPECT_EQ(Status(1), FISH_STATUS::MOVE) << c.name;
    }
    EXPECT_EQ(Room()->mainActor->Properties().money, 500);
    // A fish not in the room: the killer's balance only.
    Handle(Kill("42,1,b", "me"));
    EXPECT_EQ(Room()->mainActor->Properties().money, 777);
    EXPECT_EQ(Status(1), FISH_STATUS::MOVE);
    // Code 33 hides the double box and the double popup; 37 makes the button shine.
    room.calls.clear();
    Handle(Message(33));
    Handle(Message(37));
    EXPECT_EQ(room.calls, (std::vector<std::string>{"energy 0", "shine off", "hide box x2", "hide double popup",
                                                    "shine on"}));
}

}  // namespace
}  // namespace Vantora

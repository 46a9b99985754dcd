// The normal-room picker: the rooms' request and tier values on opening, the tier jackpots from
// the server's answer and from the REST poll (every 5 s while shown, stopped by a failure or a
// hide), the joins with their switches and loading time-out, the join by number, and the
// lobby's background scale.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "fish_a/screens/ScaleBackGround.h"
#include "platform/engine/core/Transform.h"

namespace {

using namespace Vurev;
using ScreenTesting::LobbyFixture;
using Strings = std::vector<std::string>;

// Opens the picker through the lobby menu and plays the server's side by hand. Requests arrive in
// `sent`, while the jackpot poll hands its answer callback to `polls`, so a test decides when, and
// whether, an answer comes. A poll waits for its answer before its next interval starts, and a
// hide or a failure ends it until the picker is opened again. Opening the picker itself sends a
// request, so tests that check a join clear `sent` first.
class NormalPickerTest : public LobbyFixture {
protected:
    // Reads the three labels in tier order, so position 0 of the result is tier 1.
    Strings Jackpots() const {
        Strings texts;
        for (const char* n : {"1", "2", "3"})
            texts.push_back(TextOf((std::string("Lobby/ListRoomPlay/SellectNomalRoomPopup/TxtJackpot") + n).c_str()));
        return texts;
    }
    // The Step gives whatever the opening starts its first tick; the tests expect the first poll
    // to be recorded once this returns.
    void Open() {
        menu->ShowListRoom();
        Step();
    }
    // Frames are compared by their described text, which covers keys and values together. A
    // missing request throws from `at` instead of reading past the end.
    std::string JoinFrame(size_t i) const { return sent.at(i).table.Describe(); }
};

TEST_F(NormalPickerTest, OpeningAsksForTheRoomsAndShowsTheTierValues) {
    Open();
    EXPECT_EQ(Codes(), std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_JOIN_NORMAL_GAME)});
    // The request carries no parameters, so it has to read the same as an empty table.
    EXPECT_TRUE(sent[0].table.Describe() == Platform::Realtime::ParameterTable{}.Describe());
    // The values come from the fixture's baseMoneyArray, with dots between thousands: 10000 shows
    // as 10.000.
    for (const auto& [n, value] : std::vector<std::pair<const char*, const char*>>{{"1", "100"}, {"2", "1.000"}, {"3", "10.000"}})
        EXPECT_EQ(TextOf((std::string("Lobby/ListRoomPlay/SellectNomalRoomPopup/TxtRoomValue") + n).c_str()), value);
}

TEST_F(NormalPickerTest, BeforeTheLoginAnswerThePageStaysClosed) {
    // The tiers live in Config, so without it the picker has nothing to show: it stays inactive
    // and neither the rooms' request nor a poll goes out.
    Config::Reset();
    Open();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(picker->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(polls.empty());
}

// Ids and values are paired by position, and an id is the label's number counted from 1. Ids {3,
// 1} with {30000, 10000} put 30.000 on the third label and 10.000 on the first, while the second
// keeps its 0. Pairing stops at the shorter list, so the spare id 3 in the third case changes
// nothing.
TEST_F(NormalPickerTest, TheServersAnswerSetsTheLabelsOfItsTierIds) {
    struct Case {
        const char* name;
        std::vector<int32_t> ids;
        std::vector<int64_t> values;
        Strings labels;
    };
    const Case cases[] = {
        {"ids 3 and 1", {3, 1}, {30000, 10000}, {"10.000", "0", "30.000"}},
        {"ids outside 1..3 are ignored", {0, 1, 3, 4}, {5, 1500, 3500, 9}, {"1.500", "0", "3.500"}},
        {"ids longer than the values", {1, 2, 3}, {7000, 8000}, {"7.000", "8.000", "0"}},
        {"values longer than the ids", {2, 3}, {8000, 9000, 5}, {"0", "8.000", "9.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // Labels would otherwise keep the previous case's amounts, and the expected "0" of an
        // untouched label would not hold.
        for (int i = 0; i < 3; ++i) picker->jackpotValueText[i]->SetTo(0);
        picker->UpdateJackpotValue(c.ids, c.values);
        RunFor(1.5);  // the labels count up in a second
        EXPECT_EQ(Jackpots(), c.labels);
        menu->OnBack();
    }
}

TEST_F(NormalPickerTest, ThePollAsksAtOnceThenEveryFiveSecondsWhileShown) {
    Open();
    ASSERT_EQ(polls.size(), 1u);
    polls[0](Answer(R"([{"CurrencyID":1,"GameRoomID":2,"JackpotFund":8400000},{"CurrencyID":1,"GameRoomID":7,"JackpotFund":5}])"));
    RunFor(1.5);
    EXPECT_EQ(Jackpots(), (Strings{"0", "8.400.000", "0"}));
    RunFor(3.4);
    EXPECT_EQ(polls.size(), 1u);
    RunFor(0.2);
    ASSERT_EQ(polls.size(), 2u);
    // A slow answer delays the next request by its own delay.
    RunFor(10);
    // Ten seconds without an answer bring no third request, so two polls are never under way
    // together.
    EXPECT_EQ(polls.size(), 2u);
    polls[1](Answer(R"([{"CurrencyID":1,"GameRoomID":3,"JackpotFund":36000000}])"));
    RunFor(5.1);
    EXPECT_EQ(polls.size(), 3u);
}

// Four ways to end the poll. The transport failure and the error status also show a message; the
// unreadable list and the late answer after a hide end it silently.
TEST_F(NormalPickerTest, AFailureOrAHideStopsThePoll) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool errorShown;
    };
    const Case cases[] = {
        {"a transport failure", [this] {
             Vurev::ResponseData r;
             r.isTimeOut = true;
             polls.back()(r);
         }, true},
        {"an error status", [this] { polls.back()(Answer(R"({"ErrorCode":-10001})", 303)); }, true},
        {"an unreadable list", [this] { polls.back()(Answer("[{")); }, false},
        {"the page hidden, then a late answer", [this] {
             menu->OnBack();
             polls.back()(Answer(R"([{"CurrencyID":1,"GameRoomID":1,"JackpotFund":1250000}])"));
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
        // Cleared before opening, so the count of one below stands for this showing's first
        // request alone.
        polls.clear();
        Open();
        ASSERT_EQ(polls.size(), 1u);
        c.act();
        // Twelve seconds span two poll intervals, so a poll that survived would have shown up in
        // the count.
        RunFor(12);
        EXPECT_EQ(polls.size(), 1u);
        EXPECT_EQ(Shown("BelowPopup/CommandPopup"), c.errorShown);
    }
    // A new showing polls again.
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    polls.clear();
    Open();
    EXPECT_EQ(polls.size(), 1u);
}

// The tier is stored even when its switch refuses the join: index 1 leaves NGU_TUONG behind with
// nothing sent. An index outside 0..2 stores kNoTier and gets the same FEATURELOCK message as a
// closed switch.
TEST_F(NormalPickerTest, PlayJoinsTheTierBehindItsSwitchAndRemembersItEvenWhenRefused) {
    auto& gates = RivuDazaruApiConfig::Instance().gameData->LockFunction;
    gates.IsOpenNormalRoom2 = false;
    struct Case {
        int index;
        TYPE_ROOM remembered;
        bool joins;
    };
    const Case cases[] = {
        {0, TYPE_ROOM::NGU_SI, true},
        {1, TYPE_ROOM::NGU_TUONG, false},
        {2, TYPE_ROOM::NGU_THAN, true},
        {3, SellectNomalRoomPopup::kNoTier, false},
        {-1, SellectNomalRoomPopup::kNoTier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        Open();
        screens->HideAllPopup();
        // Opening has just sent the rooms' request, which would otherwise stand before the join in
        // the list.
        sent.clear();
        picker->ClickPlay(c.index);
        EXPECT_EQ(picker->saveValueTestNormal, c.remembered);
        if (c.joins) {
            ASSERT_EQ(Codes(), std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_JOIN_ROOM)});
            EXPECT_EQ(JoinFrame(0), (Platform::Realtime::ParameterTable{{1, int32_t{0}}, {2, int32_t{1}},
                                                                        {3, static_cast<int32_t>(c.remembered)}})
                                        .Describe());
            EXPECT_TRUE(Shown("LoadingPanel"));
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(TextOf("BelowPopup/CommandPopup/TxtContent"), "FEATURELOCK");
        }
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    }
}

// The loading panel's deadline tells the player, once, and goes on to the middle page.
TEST_F(NormalPickerTest, AJoinWithoutAnswerIn20SecondsLeavesTheServerForTheMiddlePage) {
    // Collects notices from here on, so it has to exist before the join. `told` is a reference to
    // its list and therefore sees texts added later.
    ScreenTesting::ToldNotices notices;
    const std::vector<std::string>& told = notices.texts;
    Open();
    picker->ClickPlay(0);
    RunFor(19.9);
    EXPECT_EQ(menu->lobbyType, LOBBY_TYPE::NORMAL);
    EXPECT_TRUE(Shown("LoadingPanel"));
    EXPECT_TRUE(told.empty());
    RunFor(0.2);
    EXPECT_EQ(menu->lobbyType, LOBBY_TYPE::NONE);
    EXPECT_TRUE(Shown("Lobby/MidLobby"));
    EXPECT_FALSE(Shown("LoadingPanel"));
    EXPECT_EQ(told, std::vector<std::string>{"me12"});
    // Long enough for another full 20 s, so a deadline that started over would add a second
    // notice.
    RunFor(30);
    EXPECT_EQ(told.size(), 1u);
}

// The whole text has to be a number: outer spaces and a minus sign pass, "12ab" does not.
// 2147483648 is one above the largest int32_t and is refused rather than wrapped. A refused text
// stays in the field.
TEST_F(NormalPickerTest, JoinByNumberSendsA32BitNumberAndClearsTheField) {
    struct Case {
        const char* text;
        bool sends;
        int32_t number;
    };
    const Case cases[] = {
        {"1234", true, 1234},   {" 42 ", true, 42},      {"-7", true, -7},
        {"12ab", false, 0},     {"letters", false, 0},   {"", false, 0},
        {"2147483648", false, 0},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sent.clear();
        picker->roomIdInput->SetText(c.text);
        picker->FastJoinRoom();
        if (c.sends) {
            ASSERT_EQ(Codes(), std::vector<int32_t>{static_cast<int32_t>(REQUEST_CODE::MST_CLIENT_FAST_JOIN_ROOM)});
            EXPECT_EQ(JoinFrame(0), (Platform::Realtime::ParameterTable{{1, c.number}}).Describe());
            EXPECT_EQ(picker->roomIdInput->GetText(), "");
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(picker->roomIdInput->GetText(), c.text);
        }
    }
}

TEST_F(NormalPickerTest, TheLoadHooksJoinTheChosenTierOnceBothPartsAreLoaded) {
    Open();
    sent.clear();
    // The index counts from 0 and the tier sent from 1, so index 2 goes out as 3 under key 3. The
    // first hook alone sends nothing.
    picker->indexSelect = 2;
    picker->LoadInGameSuccess();
    EXPECT_TRUE(sent.empty());
    picker->LoadEffectAndFishSuccess();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JoinFrame(0), (Platform::Realtime::ParameterTable{{1, int32_t{0}}, {2, int32_t{1}}, {3, int32_t{3}}}).Describe());
    // The rejoin takes the remembered tier.
    sent.clear();
    // No index or loading hook is involved this time; the tier stored by the join above is enough
    // to build the same frame.
    picker->ReconnectNormalGame();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(JoinFrame(0), (Platform::Realtime::ParameterTable{{1, int32_t{0}}, {2, int32_t{1}}, {3, int32_t{3}}}).Describe());
}

// Factor takes the width's scale first and the height's second. Heights from 0.99 to 1.01 count as
// the design's and give the width's 1.2; at 0.98 or 1.02 the height's own scale is returned.
TEST(ScaleBackGroundTest, TheWidthsFactorOnlyAtTheDesignsHeight) {
    struct Case {
        float scaleY, expected;
    };
    const Case cases[] = {{0.98f, 0.98f}, {0.99f, 1.2f}, {1.0f, 1.2f}, {1.01f, 1.2f}, {1.02f, 1.02f}, {0.9f, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleY);
        EXPECT_FLOAT_EQ(ScaleBackGround::Factor(1.2f, c.scaleY), c.expected);
    }
}

class ScaleBackGroundNodes : public LobbyFixture {};

TEST_F(ScaleBackGroundNodes, EveryListedNodeTakesTheFactor) {
    // 0.9 lies outside the band around 1, so the height's scale is the factor expected on the
    // nodes. The two scales differ, so using the wrong one would show.
    Constant::scaleX = 1.2f;
    Constant::scaleY = 0.9f;
    auto* scale = menu->scaleBackround.Get();
    Platform::GameObject* shot = Platform::GameObject::Create("ClickShot");
    scale->clickShot = shot;
    scale->ScaleBg();
    // Each group is checked on a different axis, x, y and z, so a factor applied to only one axis
    // fails.
    for (const auto& node : scale->listBackGround) EXPECT_FLOAT_EQ(node->GetTransform()->LocalScale().x, 0.9f);
    for (const auto& node : scale->listElement) EXPECT_FLOAT_EQ(node->GetTransform()->LocalScale().y, 0.9f);
    EXPECT_FLOAT_EQ(shot->GetTransform()->LocalScale().z, 0.9f);
    // The scales are static and outlive the test. The checks above are EXPECTs, so this line is
    // reached even when one fails.
    Constant::scaleX = Constant::scaleY = 1;
}

}  // namespace

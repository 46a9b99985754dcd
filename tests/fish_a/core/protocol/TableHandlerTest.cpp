// The fish table's texts, its start, its scheduler on the manual clock, its fish and shot
// messages and its gun buttons, over the stand-in table.
#include <gtest/gtest.h>

#include <clocale>

#include "TableFixture.h"
#include "core/Utils.h"

namespace {

using namespace Vurev;
using namespace FishTesting;

// The fraction has four digits, so .2500 is a quarter of a second: the good fish text below must
// read back as 08:00:01 plus 250 ms.
const std::string kTime = "27/12/2026 08:00:01.2500";

// Parse hands back an empty optional for a text that breaks the form, and the table's handlers end
// a message on that. A fish needs at least six comma-separated fields and a day/month/year time.
TEST(FishTexts, FishAndShotTextsReadOrEndTheMessage) {
    struct Case {
        const char* name;
        std::string text;
        bool reads;
    };
    // The first row is parsed again further down for its values, so new rows go after it. The
    // "1,5" row passes because its comma brings the text to the full six fields: timeMove is then
    // 1 and the last field 5.
    const Case fish[] = {
        {"good", "7,1001," + kTime + ",301,1.5,0.75", true},
        {"debug marker ignored in this build", "7,3," + kTime + ",301,1,1,1", true},
        {"short", "7,3," + kTime + ",301,1.5", false},
        {"bad id", "x7,3," + kTime + ",301,1.5,0.75", false},
        {"bad float", "7,3," + kTime + ",301,1.5f,0.75", false},
        {"a comma decimal mark reads as two fields", "7,3," + kTime + ",301,1,5", true},
        {"bad time", "7,3,2026-12-27 08:00:01,301,1.5,0.75", false},
        {"empty", "", false},
    };
    for (const Case& c : fish) {
        // With false as the second argument a seventh field is ignored, which is what lets the
        // debug marker row through.
        auto parsed = FishProperty::Parse(c.text, false);
        EXPECT_EQ(parsed.has_value(), c.reads) << c.name;
    }
    auto good = FishProperty::Parse(fish[0].text, false);
    // The lines below dereference the optional, so the test has to stop here when nothing was
    // read.
    ASSERT_TRUE(good);
    EXPECT_EQ(good->fishId, 7);
    EXPECT_EQ(good->fishTypeID, 1001);
    EXPECT_EQ(good->roadId, 301);
    EXPECT_FLOAT_EQ(good->timeMove, 1.5f);
    EXPECT_DOUBLE_EQ(good->startTimeCreated, FishTime::FromCivil(2026, 12, 27, 8, 0, 1) + 250);

    // The time is the sixth field, after the seat, two velocities, the gun and the bullet id. Five
    // good fields without it still fail, and so does a date that lacks its time of day.
    const Case shots[] = {
        {"good", "2,0.5,-0.25,3,b-9," + kTime, true},
        {"short", "2,0.5,-0.25,3,b-9", false},
        {"bad gun", "2,0.5,-0.25,three,b-9," + kTime, false},
        {"bad time", "2,0.5,-0.25,3,b-9,27/12/2026", false},
    };
    for (const Case& c : shots) EXPECT_EQ(BulletInfo::Parse(c.text).has_value(), c.reads) << c.name;
    EXPECT_EQ(FishCollissionData({12, 3, "b-9"}).GetInfoStringJson(), "12,3,b-9");
}

TEST(FishTexts, DecimalsUseAPointWhateverTheLocale) {
    // A locale with a "," decimal mark, when the system has one.
    const char* had = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale may return a pointer into storage that its next call overwrites, so the name is
    // copied before the loop changes the locale.
    const std::string before = had ? had : "C";
    // The loop stops at the first locale the system accepts. When none is installed, the rest runs
    // under the old locale and the same texts are expected.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "vi_VN.UTF-8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    BulletInfo shot;
    // 1.5 and -0.125 are exact in binary, so the written text can be compared character by
    // character.
    shot.sittingId = 2, shot.velocityX = 1.5f, shot.velocityY = -0.125f, shot.gunId = 3, shot.bulletId = "b-1";
    shot.createTimeString = kTime;
    const std::string text = shot.GetInfoStringJson();
    auto back = BulletInfo::Parse(text);
    // The locale goes back before the first assertion: a failed ASSERT leaves the test at once,
    // and a changed locale would carry over to whatever runs next in this process.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(text, "2,1.5,-0.125,3,b-1," + kTime);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->velocityY, -0.125f);
    EXPECT_EQ(back->createTimeString, kTime);
}

TEST(FishTexts, PlayerTextCannotOpenMarkup) {
    EXPECT_EQ(Utils::EscapeRichText("<b>Shark</b>"), "<\u200Bb>Shark<\u200B/b>");
    EXPECT_EQ(Utils::EscapeRichText("a > b"), "a > b");
}

// Nothing is opened here: the tests differ in their join and in whether the clock is set before or
// after the messages arrive.
class FishTableHandler : public TableFixture {};

TEST_F(FishTableHandler, NothingIsReleasedBeforeTheFirstPingThenDueEntriesAre) {
    OpenWith(Join({Fish(1, 3, -1000), Fish(2, 7, 500)}));
    control->HandleResponseShotInfo(Answer({{1, Shot(2, -100)}, {2, int64_t{299000}}}));
    RunFor(1);
    EXPECT_TRUE(table->LiveFish().empty());
    EXPECT_EQ(control->listCreateFish.size(), 2u);
    EXPECT_EQ(control->listCreateBullet.size(), 1u);
    EXPECT_EQ(table->bulletsFired, 0);

    // Sync makes this very moment T0, so the second already run does not count. Fish 1 (T0 - 1000
    // ms) and the shot (T0 - 100 ms) are overdue and go in the next step, while fish 2 (T0 + 500
    // ms) still waits.
    Sync(0);
    Step();
    EXPECT_EQ(table->LiveFish(), (std::map<int32_t, int32_t>{{1, 3}}));
    EXPECT_EQ(table->bulletsFired, 1);
    EXPECT_NE(SeatText(2).find("299.000"), std::string::npos) << SeatText(2);
    // 0.4 s falls short of fish 2's 500 ms; another 0.2 s makes 0.6 s and passes it.
    RunFor(0.4);
    EXPECT_EQ(table->LiveFish().size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(table->LiveFish().size(), 2u);
    EXPECT_TRUE(control->listCreateFish.empty());
}

TEST_F(FishTableHandler, DuplicateIdsAreQueuedButOnlyOneFishLives) {
    OpenWith(Join());
    Sync(0);
    control->HandleResponseCreateFish(Answer({{1, StringArray{Fish(5, 2, 0), Fish(5, 9, 0)}}}));
    // The check on arrival looks at living fish, not at the list, so two texts with id 5 in one
    // message both get in.
    EXPECT_EQ(control->listCreateFish.size(), 2u);
    Step();
    // On release the second text finds id 5 alive. It makes no fish, yet it leaves the list as
    // well instead of being kept for a later frame.
    EXPECT_EQ(table->LiveFish().size(), 1u);
    EXPECT_TRUE(control->listCreateFish.empty());
    // An id already alive is skipped when it arrives.
    control->HandleResponseCreateFish(Answer({{1, StringArray{Fish(5, 2, 0)}}}));
    EXPECT_TRUE(control->listCreateFish.empty());
}

TEST_F(FishTableHandler, AMalformedFishArrayEndsThatMessageOnly) {
    OpenWith(Join());
    control->HandleResponseCreateFish(Answer({{1, StringArray{Fish(1, 2, 0), "2,x", Fish(3, 2, 0)}}}));
    EXPECT_EQ(control->listCreateFish.size(), 1u);  // the fish before the bad text stays
    // A plain string where an array belongs adds nothing. The treasure message does carry its
    // single fish as a plain string under key 1, so the count goes from 1 to 2.
    control->HandleResponseCreateFish(Answer({{1, std::string("not an array")}}));
    control->HandleResponseCreateTreasureFish(Answer({{1, Fish(9, 12, 0)}}));
    EXPECT_EQ(control->listCreateFish.size(), 2u);
    EXPECT_NE(SeatText(1).find("Tester"), std::string::npos);
    EXPECT_NE(SeatText(2).find("Shark"), std::string::npos);
}

TEST_F(FishTableHandler, OwnShotsChangeOnlyTheLocalMoneyRemoteShotsAreDrawn) {
    OpenWith(Join());
    Sync(0);
    control->HandleResponseShotInfo(Answer({{1, Shot(1, 0)}, {2, int64_t{124900}}}));
    control->HandleResponseShotInfo(Answer({{1, Shot(2, 0)}, {2, int64_t{299500}}}));
    control->HandleResponseShotInfo(Answer({{1, Shot(3, 0)}, {2, int64_t{1}}}));  // no seat 3
    Step();
    // Three messages give one bullet: seat 1 is the player's own shot, seat 3 is empty, and only
    // seat 2's is drawn.
    EXPECT_EQ(table->bulletsFired, 1);
    EXPECT_NE(SeatText(1).find("124.900"), std::string::npos) << SeatText(1);
    EXPECT_EQ(table->GetActorById(kMe)->Property().money, 124900);
    EXPECT_NE(SeatText(2).find("299.500"), std::string::npos) << SeatText(2);
    EXPECT_EQ(table->GetActorById(kOther)->Property().money, 300000);  // shown, not recorded
    EXPECT_TRUE(control->listCreateBullet.empty());

    // Without a local seat, seat 2's shots are drawn like any remote shot.
    table->RemoveActor(kMe);
    // Removing the player's seat also clears the shared actor, which leaves no own seat to compare
    // a shot with.
    ASSERT_EQ(MainPlayerInfo::Instance().actor, nullptr);
    control->HandleResponseShotInfo(Answer({{1, Shot(2, 0)}, {2, int64_t{299400}}}));
    Step();
    // The counter runs on from the first part: one bullet before, one now.
    EXPECT_EQ(table->bulletsFired, 2);
}

TEST_F(FishTableHandler, ClearJackpotDropsOnePendingJackpotFishAndEveryLiveOne) {
    OpenWith(Join());
    Sync(0);
    control->HandleResponseCreateFish(Answer({{1, StringArray{Fish(1, 1000, 0), Fish(2, 1003, 0), Fish(3, 4, 0)}}}));
    Step();
    ASSERT_EQ(table->LiveFish().size(), 3u);
    // Stamped 5 s ahead, these stay in the list through the clearing, while the three above are
    // already alive.
    control->HandleResponseCreateFish(
        Answer({{1, StringArray{Fish(10, 1001, 5000), Fish(11, 1000, 5000), Fish(12, 1002, 5000), Fish(13, 4, 5000)}}}));
    control->HandleResponseClearJackpot(Answer({}));
    std::vector<int32_t> pending;
    for (const auto& fish : control->listCreateFish) pending.push_back(fish.fishId);
    EXPECT_EQ(pending, (std::vector<int32_t>{10, 11, 13}));  // the one nearest the end; type 1000 stays
    // Fish 1 and 2, of types 1000 and 1003, are both gone. Type 1000 is thus cleared among living
    // fish, though fish 11 of that type stays in the list.
    EXPECT_EQ(table->LiveFish(), (std::map<int32_t, int32_t>{{3, 4}}));
    control->HandleResponseClearFish(Answer({}));
    EXPECT_TRUE(control->listCreateFish.empty());
    EXPECT_TRUE(table->LiveFish().empty());
}

TEST_F(FishTableHandler, GunButtonsWrapAndWaitForTheServer) {
    // The connection comes before OpenWith, because the table receives the server's answers only
    // when it opens on a live link.
    ASSERT_TRUE(Connect());
    struct Case {
        int32_t gun;
        bool up;
        int32_t asked;
    };
    // The buttons run through guns 1 to 7: up from 7 gives 1 and down from 1 gives 7. A gun
    // outside that range lands on the same ends, 9 up on 1 and 0 down on 7. The checks below rely
    // on the last row for the gun held (7) and the gun asked for (6).
    const Case cases[] = {{1, true, 2}, {6, true, 7}, {7, true, 1}, {9, true, 1},
                          {1, false, 7}, {0, false, 7}, {2, false, 1}, {7, false, 6}};
    OpenWith(Join());
    for (const Case& c : cases) {
        table->GetActorById(kMe)->ChangeGunType(c.gun);
        control->ChangeGunButtonClick(c.up);
    }
    EXPECT_EQ(table->GetActorById(kMe)->Property().currentGunID, 7);  // unchanged until answered
    table->gameState = GAME_STATE::SPECIAL;
    control->ChangeGunButtonClick(true);  // nothing in the special turn
    ASSERT_TRUE(RunUntilReal([&] { return Requests(9).size() >= std::size(cases); }));
    // The extra time lets the answers arrive, and also a request from the press in the special
    // turn, had one gone out; only then is the exact count compared.
    RunFor(0.2);
    const auto asked = Requests(9);
    ASSERT_EQ(asked.size(), std::size(cases));
    for (size_t i = 0; i < asked.size(); ++i) {
        const int32_t* gun = asked[i].request.parameters.Get<int32_t>(1);
        ASSERT_TRUE(gun);
        EXPECT_EQ(*gun, cases[i].asked) << "from " << cases[i].gun << (cases[i].up ? " up" : " down");
    }
    // The sandbox answers each request with the gun asked for, on seat 1.
    EXPECT_EQ(table->GetActorById(kMe)->Property().currentGunID, 6);
    // Key 1 is the gun and key 2 the seat, so the second message must not touch seat 1.
    control->HandleChangeTypeGun(Answer({{1, int32_t{4}}, {2, int32_t{1}}}));
    control->HandleChangeTypeGun(Answer({{1, int32_t{4}}, {2, int32_t{3}}}));  // no seat 3
    EXPECT_EQ(table->GetActorById(kMe)->Property().currentGunID, 4);
}

TEST_F(FishTableHandler, InitReplaysBattleThenViewerThenNormalAndFillsPoolsOnce) {
    auto& cache = CacheResponseControl::GetInstance();
    // The two answers keep their seats, fish, seconds and room under different keys. Room ids 9, 8
    // and the join's 7001 tell which answer an opening has replayed.
    const auto battle = Answer({{1, StringArray{Seat(kMe, 1, 0)}}, {2, StringArray{}}, {3, int32_t{90}}, {4, Room(9)}});
    const auto viewer = Answer({{2, StringArray{Seat(kOther, 2, 0)}}, {3, StringArray{}}, {4, int32_t{30}}, {5, Room(8)}});
    cache.battleInfo = battle;
    cache.viewerInfo = viewer;
    cache.normalInfo = Join();
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    EXPECT_EQ(table->gameType, 2);
    EXPECT_EQ(table->roomProperty->roomId, 9);
    EXPECT_EQ(table->battleSeconds, 90);
    EXPECT_FALSE(cache.battleInfo);
    // An opening takes one cached answer and clears only that one; the others wait for the next
    // openings.
    EXPECT_TRUE(cache.viewerInfo && cache.normalInfo);
    ASSERT_EQ(table->poolsCreated.size(), InGameControl::PoolSizes().size());
    for (size_t i = 0; i < table->poolsCreated.size(); ++i) {
        EXPECT_EQ(table->poolsCreated[i].first, InGameControl::PoolSizes()[i].first);
        EXPECT_EQ(table->poolsCreated[i].second, InGameControl::PoolSizes()[i].second);
    }
    EXPECT_EQ(table->CountPooled("fish15"), 20);

    // The cache is read when the table opens, so the screen is left and shown again to reach the
    // next answer.
    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    EXPECT_EQ(table->roomProperty->roomId, 8);  // the viewer join
    EXPECT_TRUE(table->isViewer);
    EXPECT_TRUE(cache.normalInfo);
    EXPECT_EQ(table->poolsCreated.size(), InGameControl::PoolSizes().size());  // no second pool

    screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, LOBBY_TYPE::NONE);
    screens->ShowScreen(SCREEN_CODE::IN_GAME_SCREEN, LOBBY_TYPE::NONE);
    EXPECT_EQ(table->gameType, 1);
    EXPECT_EQ(table->roomProperty->roomId, 7001);
    EXPECT_FALSE(cache.normalInfo);
    EXPECT_FALSE(table->battleBoardShown);
    // The viewer answer seated only the other player; the join puts the player in seat 1, so the
    // actor is set.
    EXPECT_NE(MainPlayerInfo::Instance().actor, nullptr);
}

}  // namespace

// The lobby's list records, the room record's defaults, the scene-object helpers with the room's
// containers, and the sandbox fish server's request-started timers that the game's road relies on.
#include <gtest/gtest.h>

#include "FishScenario.h"
#include "fish_b/logic/InGameManager.h"
#include "fish_b/logic/LobbyRecords.h"
#include "fish_b/logic/PelumoUtils.h"
#include "fish_b/logic/RoomRecords.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "support/EngineTest.h"

namespace Vantora {
namespace {

// Feeds literal texts to the record parsers and small object trees to the scene helpers, largely
// to fix what odd input does. The parsers differ on a bad number: a jackpot list is cut there, a
// top-win list comes back empty, and a history row stays with an amount of 0. Tests that need game
// objects run on the engine fixture under the name PelumoTest, while the others are plain
// functions of their input. No test depends on another.
TEST(LobbyRecords, TopJackpotRowsEndAtTheFirstShortRow) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::string> names;
    };
    // Rows are split at semicolons and fields at commas. The name is the fourth field, followed by
    // money, time and type, so a row needs seven. In the second case "x,y,z" has three, and the
    // good row for B after it is lost as well.
    const Case cases[] = {
        {"one full row then a short one", "0,1,2,Zoz,5000,12:00,1;a,b", {"Zoz"}},
        {"a short row in the middle drops the rest", "0,1,2,A,1,t,1;x,y,z;0,1,2,B,2,t,2", {"A"}},
        {"quotes removed, extra fields ignored", "\"0,1,2,A,1,t,1,extra;0,1,2,B,2,t,2\"", {"A", "B"}},
        {"a number that does not read ends the list", "0,1,2,A,1,t,1;0,1,2,B,lots,t,2", {"A"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto& row : TopJackpotData::ParseList(c.text)) names.push_back(row.name);
        EXPECT_EQ(names, c.names) << c.name;
    }
    // Both rows start with "0,1,2" yet get ranks 0 and 1: the rank is the row's position, not a
    // field. Negative money is kept as it is.
    const auto rows = TopJackpotData::ParseList("0,1,2,Zoz,5000,12:00,1;0,1,2,Yul,-7,13:00,4");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rank, 0);
    EXPECT_EQ(rows[0].money, 5000);
    EXPECT_EQ(rows[0].time, "12:00");
    EXPECT_EQ(rows[0].type, 1);
    EXPECT_EQ(rows[1].rank, 1);
    EXPECT_EQ(rows[1].money, -7);
    EXPECT_EQ(rows[1].type, 4);
}

TEST(LobbyRecords, TopWinsAreRenumberedFromOneAndTakeTheNameAlias) {
    // The ranks 9 and 0 in the text give way to 1 and 2. The second row has only Username, which
    // fills NickName, and its prize "8" is a string that still reads as a number. The third row
    // has both names, and NickName wins.
    const auto rows = TopWinData::ParseList(
        R"([{"rank":9,"AccountID":5,"NickName":"Zoz","PrizeValue":700},{"rank":0,"Username":"yul","PrizeValue":"8"},)"
        R"({"NickName":"Ann","Username":"ann1","PrizeValue":1}])");
    ASSERT_EQ(rows.size(), 3u);
    const std::pair<const char*, int64_t> expected[] = {{"Zoz", 700}, {"yul", 8}, {"Ann", 1}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].rank, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(rows[i].NickName, expected[i].first);
        EXPECT_EQ(rows[i].PrizeValue, expected[i].second);
        EXPECT_EQ(rows[i].AccountID, 0);  // not read
    }
    // Empty text, an object in place of an array and a prize that is not a number each give an
    // empty list, not a row with a prize of 0.
    for (const char* bad : {"", "{}", "[{\"PrizeValue\":\"x\"}]"}) EXPECT_TRUE(TopWinData::ParseList(bad).empty()) << bad;
}

TEST(LobbyRecords, HistoryRowsReadAnyTimeValueAndShowTheirCells) {
    // Time may be an object, a number or null without costing the row; it does not appear in the
    // cells, whose first entry is Action_time.
    const auto rows = HistoryPlayModel::ParseList(
        R"([{"Room_id":"12","Amount":"1500000","Time":{"a":[1]},"Description":"won","Action_time":"t1"},)"
        R"({"Room_id":"3","Amount":"x","Time":17},{"Time":null}])");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Cells(), (std::vector<std::string>{"t1", "#12", "1.500.000", "won"}));
    // The amount "x" does not read, but the row stays and shows 0.
    EXPECT_EQ(rows[1].Cells()[2], "0");
    const auto cash = HistoryTransaction::ParseList(
        R"([{"TransID":1,"CreatedTime":"2026-12-27T08:05:03","Amount":-2000,"Balance":9000,"Description":"out"}])");
    ASSERT_EQ(cash.size(), 1u);
    // The date is turned to day first and the T becomes a space. Thousands are grouped with dots
    // and the sign is kept, so -2000 shows as -2.000.
    EXPECT_EQ(cash[0].Cells(), (std::vector<std::string>{"27/12/2026 08:05:03", "-2.000", "9.000", "out"}));
}

TEST(RoomRecords, RoomDefaultsAndPlayersNeverNegative) {
    auto room = Platform::Json::Read<RoomProperties>(R"({"roomId":7,"typeRoom":2})");
    ASSERT_TRUE(room);
    // Neither field is in the text, so these are the record's own defaults; a room that says
    // nothing can be joined and multiplies by 1, not 0.
    EXPECT_TRUE(room->isCanJoin);
    EXPECT_EQ(room->multiBaseMoney, 1);
    EXPECT_EQ(room->typeRoom, ROOM_TYPE::NGU_TUONG);
    room = Platform::Json::Read<RoomProperties>(R"({"isCanJoin":false,"multiBaseMoney":3})");
    EXPECT_FALSE(room->isCanJoin);
    EXPECT_EQ(room->multiBaseMoney, 3);
    // Money below zero becomes 0 by both ways in, the JSON reader here and the constructor on the
    // next line.
    EXPECT_EQ(ActorProperties::FromJson(R"({"peerId":"a","money":-9})")->money, 0);
    EXPECT_EQ(ActorProperties("n", -1, "p", false, 2, 1, 0).money, 0);
    EXPECT_EQ(ActorProperties("n", 5, "p", false, 2, 1, 0).prevGunID, 1);
    // A number that does not read rejects the whole record, whereas a negative one is only raised
    // to 0.
    EXPECT_FALSE(ActorProperties::FromJson("{\"money\":\"lots\"}"));
}

using PelumoTest = Platform::Testing::EngineTest;

// The nested Target sits three levels down under an inactive parent, the other directly under the
// root. A breadth-first search, or one that skipped inactive objects, would return the second. The
// root itself counts as a match, and a null root gives null.
TEST_F(PelumoTest, ChildrenAreFoundDepthFirstInactiveOnesIncluded) {
    auto* root = Platform::GameObject::Create("Root");
    auto* a = Platform::GameObject::Create("A", root);
    auto* hidden = Platform::GameObject::Create("Hidden", a, false);
    auto* deep = Platform::GameObject::Create("Target", hidden);
    Platform::GameObject::Create("Target", root);  // later in depth-first order
    EXPECT_EQ(PelumoUtils::GetChildByName(root, "Root"), root);
    EXPECT_EQ(PelumoUtils::GetChildByName(root, "Target"), deep);
    EXPECT_EQ(VantoraUtils::GetChildByName(root, "Hidden"), hidden);
    EXPECT_EQ(PelumoUtils::GetChildByName(root, "Missing"), nullptr);
    EXPECT_EQ(PelumoUtils::GetChildByName(nullptr, "Root"), nullptr);
}

TEST_F(PelumoTest, CopiesArePlacedAndLoseTheCopyMark) {
    auto* parent = Platform::GameObject::Create("Parent");
    auto* original = Platform::GameObject::Create("Gun");
    // The scale comes before the position. A scale of zero leaves the copy at 1, since taking it
    // literally would make the copy invisible.
    auto* one = PelumoUtils::createGO(original, parent, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(one->Parent(), parent);
    EXPECT_EQ(one->GetTransform()->LocalScale(), (Platform::Vector3{1, 1, 1}));
    EXPECT_EQ(one->GetTransform()->LocalPosition(), (Platform::Vector3{0, 0, 0}));
    auto* two = PelumoUtils::createGO(original, parent, {2, 2, 2}, {5, 6, 0});
    EXPECT_EQ(two->GetTransform()->LocalScale(), (Platform::Vector3{2, 2, 2}));
    EXPECT_EQ(two->GetTransform()->LocalPosition(), (Platform::Vector3{5, 6, 0}));
    // The caller supplies the lookup from name to original. The copy must carry the plain name
    // "Gun", so that later searches by name find it.
    auto* loaded = PelumoUtils::LoadPrefabByName("Gun", [&](const std::string& n) {
        return n == "Gun" ? original : nullptr;
    });
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name(), "Gun");
    // A lookup that finds nothing gives null instead of an attempt to copy it.
    EXPECT_EQ(PelumoUtils::LoadPrefabByName("None", [](const std::string&) { return nullptr; }), nullptr);
}

TEST(Pelumo, SortIsStableDigestIsLowerHexAndRandomFollowsItsSource) {
    std::vector<std::pair<int, char>> list{{1, 'a'}, {3, 'b'}, {2, 'c'}, {3, 'd'}, {1, 'e'}};
    const auto key = [](const std::pair<int, char>& p) { return p.first; };
    PelumoUtils::Sort(list, key, PelumoUtils::Dir::DECENDING);
    // Equal keys keep their order in this direction too: b stays before d, where reversing an
    // ascending sort would put d first.
    EXPECT_EQ(list, (std::vector<std::pair<int, char>>{{3, 'b'}, {3, 'd'}, {2, 'c'}, {1, 'a'}, {1, 'e'}}));
    PelumoUtils::Sort(list, key, PelumoUtils::Dir::ASCENDING);
    EXPECT_EQ(list, (std::vector<std::pair<int, char>>{{1, 'a'}, {1, 'e'}, {2, 'c'}, {3, 'b'}, {3, 'd'}}));
    EXPECT_EQ(PelumoUtils::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(PelumoUtils::MD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Two sources with the same seed yield the same sequence as long as each is drawn from once
    // per turn. The upper bound is excluded, so the values run from 3 to 8.
    Platform::RandomSource a(42), b(42);
    for (int i = 0; i < 20; ++i) {
        const int x = PelumoUtils::getRandom(3, 9, a);
        EXPECT_EQ(x, PelumoUtils::getRandom(3, 9, b));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
    }
}

TEST(SandboxFishScenario, TimersStartAndStopByRequestCodes) {
    std::string error;
    // The stop codes may mix numbers and numeric strings: 3 and "4" read as 3 and 4. The second
    // timer names no starting request, so its startedBy stays empty.
    auto s = Sandbox::FishScenario::Parse(
        R"({"timers":[{"after":2,"every":10,"startedBy":2,"stoppedBy":[3,"4"],"message":{"parameters":{}}},)"
        R"({"after":1,"message":{"parameters":{}}}]})",
        &error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->timers.size(), 2u);
    EXPECT_EQ(s->timers[0].startedBy, 2);
    EXPECT_EQ(s->timers[0].stoppedBy, (std::vector<int32_t>{3, 4}));
    EXPECT_FALSE(s->timers[1].startedBy);
    EXPECT_FALSE(Sandbox::FishScenario::Parse(R"({"timers":[{"startedBy":"x","message":{"parameters":{}}}]})", &error));
    // The error has to name the path of the bad field, index included, so that a mistake in a long
    // scenario can be found.
    EXPECT_NE(error.find("timers[0].startedBy"), std::string::npos) << error;
}

}  // namespace
}  // namespace Vantora

namespace Vantora {
namespace {

// Asking for the guns' container creates it ahead of the rest, so the full creation that follows
// must reuse it. A second one would change the pointer or add an eighth name to the list below.
// The order of the children matters because it is the drawing order.
TEST_F(PelumoTest, TheRoomsContainersComeInDrawingOrderOnceEach) {
    auto* manager = Platform::GameObject::Create("InGame")->AddComponent<InGameManager>();
    Platform::GameObject* guns = manager->GunContainObject();  // made on first use
    manager->CreateContainObject();
    EXPECT_EQ(manager->GunContainObject(), guns);
    std::vector<std::string> names;
    for (auto* child : manager->GetGameObject()->Children()) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"GunContainerContainer", "FishContainerContainer", "BulletContainer",
                                               "LightingContainer", "FireControl", "ApprehendActorContainer",
                                               "ActorInfoContainer"}));
    auto* box = manager->FireControlObject()->GetComponent<Platform::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Size(), (Platform::Vector2{1280, 720}));
    // With this offset the box reaches from -300 to 420 in height and from -640 to 640 in width,
    // in the object's own coordinates.
    EXPECT_EQ(box->Offset(), (Platform::Vector2{0, 60}));
    EXPECT_EQ(manager->FishContainObject()->GetTransform()->LocalScale(), (Platform::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Vantora

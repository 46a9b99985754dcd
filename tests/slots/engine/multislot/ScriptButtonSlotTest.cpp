// The multi-slot tiles: states and the status button's faces as one table of operations, the bet
// text, the prize count-up, the jackpot label, the effects and their shared 3 s hiding, and the
// shipped tiles' places for what a background result shows.

#include <gtest/gtest.h>

#include <functional>

#include "MultiSlotFixture.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/render/FrameLayout.h"
#include "support/ShippedLayout.h"

namespace MultiSlotTest {
namespace {

using Face = ScriptButtonSlot::Face;

// Each test drives one tile, mostly Dizuzad's, by writing its public Status directly instead of
// playing up to that state, then calling the operation under test. Time moves just where a test
// calls Step or RunFor, and the calls log hands over what was sent since the last Take and empties
// itself.
class ScriptButtonSlotTest : public MultiSlotFixture {
protected:
    ScriptButtonSlot& tile() { return Tile(SlotGame::DIZUZAD); }
    // A path that finds nothing reads as not shown, and ActiveSelf looks at the object's own flag,
    // not at its parents'.
    bool EffectShown(const char* path) {
        auto* go = tile().GetGameObject()->Find(path);
        return go && go->ActiveSelf();
    }
};

// The face follows the operation as well as the resulting state: MinimizeAuto shows Start after
// UpdateBtnStatusAuto or Minimize, but Stop after a tap. That is why each row gives both. NotPlay
// and Showing ignore Minimize and the tap, and the button stays hidden.
TEST_F(ScriptButtonSlotTest, StatesAndFacesFollowTheOperations) {
    struct Case {
        const char* name;
        ESlotState before;
        std::function<void(ScriptButtonSlot&)> op;
        ESlotState after;
        bool statusShown;
        Face face;
        int spins;  // background spins sent at once
    };
    const Case cases[] = {
        {"auto after hiding", ESlotState::Showing, [](auto& t) { t.UpdateBtnStatusAuto(); }, ESlotState::MinimizeAuto, true, Face::Start, 0},
        {"minimise idle", ESlotState::Minimize, [](auto& t) { t.Minimize(); }, ESlotState::Minimize, true, Face::Stop, 0},
        {"minimise auto", ESlotState::MinimizeAuto, [](auto& t) { t.Minimize(); }, ESlotState::MinimizeAuto, true, Face::Start, 0},
        {"minimise never played", ESlotState::NotPlay, [](auto& t) { t.Minimize(); }, ESlotState::NotPlay, false, Face::None, 0},
        {"minimise shown", ESlotState::Showing, [](auto& t) { t.Minimize(); }, ESlotState::Showing, false, Face::None, 0},
        {"tap idle", ESlotState::Minimize, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::MinimizeAuto, true, Face::Stop, 1},
        {"tap auto", ESlotState::MinimizeAuto, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::Minimize, true, Face::Start, 0},
        {"tap never played", ESlotState::NotPlay, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::NotPlay, false, Face::None, 0},
        {"tap shown", ESlotState::Showing, [](auto& t) { t.OnClickBtnStatus(); }, ESlotState::Showing, false, Face::None, 0},
    };
    // One join serves every row, so the rows share a tile, and each must set up whatever it
    // depends on.
    Join(SlotGame::DIZUZAD, 500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptButtonSlot& t = tile();
        t.Show();  // hides the status button
        // Written after Show, so the operation starts from the row's state whatever Show left
        // behind.
        t.Status = c.before;
        // Drops the calls logged by the join, by Show and by earlier rows, leaving just the spins
        // this operation sends.
        calls->Take();
        c.op(t);
        EXPECT_EQ(t.Status, c.after);
        EXPECT_EQ(t.StatusShown(), c.statusShown);
        // With the button hidden its face is not compared; Face::None in those rows is a filler.
        if (c.statusShown) EXPECT_EQ(t.StatusFace(), c.face);
        EXPECT_EQ(calls->Take().size(), static_cast<size_t>(c.spins));
    }
}

TEST_F(ScriptButtonSlotTest, BetTextStaysEmptyUntilWrittenAndFollowsFormatMoney) {
    EXPECT_EQ(tile().BetValue, 100);
    EXPECT_EQ(tile().BetText(), "");
    tile().Minimize();  // never played: nothing
    EXPECT_EQ(tile().BetText(), "");
    // Hidden before the theme's first join: the default bet shows.
    tile().Status = ESlotState::Minimize;
    // The same call that wrote nothing in NotPlay writes the default bet here, because the state
    // is now Minimize.
    tile().Minimize();
    EXPECT_EQ(tile().BetText(), "100");
    // From a thousand the text is shortened: 100 stays "100", while 1000 becomes "1K".
    tile().SetBetValue(1000);
    EXPECT_EQ(tile().BetText(), "1K");
}

TEST_F(ScriptButtonSlotTest, PrizeCountsUpToThirtyOverTwoSecondsThenClears) {
    Platform::Transform* prize = tile().GetGameObject()->Find("TxtPrizeValue")->GetTransform();
    // An x other than zero lets the end of the test show that the rise gives back the whole
    // starting position, not just the height.
    prize->SetLocalPosition({5, -30, 0});
    tile().SetPrizeValue(0);
    Step();
    EXPECT_EQ(tile().PrizeText(), "+0");
    // Just short of the two seconds: an even rise from -30 to 30 would stand at about 27, so the
    // check for above 20 leaves some slack.
    RunFor(1.9);
    EXPECT_EQ(tile().PrizeText(), "+0");
    EXPECT_GT(prize->LocalPosition().y, 20);
    // Brings the total past 2 s, when the text is emptied and the label returns to where it began.
    RunFor(0.2);
    EXPECT_EQ(tile().PrizeText(), "");
    EXPECT_FLOAT_EQ(prize->LocalPosition().y, -30);
    EXPECT_FLOAT_EQ(prize->LocalPosition().x, 5);
    // A second prize after the first has cleared: one step is enough for the full amount to read,
    // with dots between the thousands.
    tile().SetPrizeValue(1234567);
    Step();
    EXPECT_EQ(tile().PrizeText(), "+1.234.567");
}

TEST_F(ScriptButtonSlotTest, JackpotOfZeroOrBelowKeepsTheLabel) {
    // A positive jackpot comes first, so that there is a label for the later values to leave
    // alone.
    screen->DizuzadUpdateJackpot(5000);
    RunFor(2);
    EXPECT_NE(tile().Describe().find("jackpot=5000"), std::string::npos) << tile().Describe();
    for (int64_t value : {0, -7}) {
        // These values arrive through the hub's event, not through the screen's method used above.
        DizuzadHub::DizuzadJackpot.Raise(value);
        RunFor(2);
        EXPECT_NE(tile().Describe().find("jackpot=5000"), std::string::npos) << value;
    }
}

TEST_F(ScriptButtonSlotTest, EffectsShowOnlyWhileAutoSpinningAndTheFirstHidingEndsAll) {
    // Minimize without auto spin: both effect calls must leave their pictures hidden.
    tile().Status = ESlotState::Minimize;
    tile().EffectJackpot(9000);
    tile().EffecBonus();
    EXPECT_FALSE(EffectShown("Effect/ImgEffectJackpot"));
    EXPECT_FALSE(EffectShown("Effect/ImgEffectBonus"));

    tile().Status = ESlotState::MinimizeAuto;
    tile().EffectBigwin(12000);
    RunFor(1);
    // Starts one second after the big win, so the two effects overlap.
    tile().EffectFreeSpin(7);
    EXPECT_TRUE(EffectShown("Effect/ImgEffectBigwin"));
    EXPECT_TRUE(EffectShown("Effect/ImgEffectFree"));
    EXPECT_EQ(tile().GetGameObject()->Find("Effect/ImgEffectBigwin/TxtBigwin")->GetComponent<Platform::Text>()->GetText(), "12.000");
    EXPECT_EQ(tile().GetGameObject()->Find("Effect/ImgEffectFree/TxtFreeCount")->GetComponent<Platform::Text>()->GetText(), "7");
    // Now 3.1 s after the big win but 2.1 s after the free spins. Both are gone, so the later
    // effect neither restarts the wait nor gets 3 s of its own.
    RunFor(2.1);  // 3 s after the first
    EXPECT_FALSE(EffectShown("Effect/ImgEffectBigwin"));
    EXPECT_FALSE(EffectShown("Effect/ImgEffectFree"));
}

TEST_F(ScriptButtonSlotTest, TwoQuickTapsSendOneSpinAndStopAgain) {
    Hidden(SlotGame::DIZUZAD, 100, false);
    tile().OnClickBtnStatus();
    tile().OnClickBtnStatus();
    // The first tap starts the series and sends its spin at once; the second stops it without
    // sending anything.
    EXPECT_EQ(calls->Take(), (Strings{"dizuzad.Spin room=2 lines=25 merchant=999"}));
    EXPECT_EQ(tile().Status, ESlotState::Minimize);
    // Leaves time for a follow-up spin to show itself, as the stopped series must not go on.
    RunFor(5);
    EXPECT_TRUE(calls->Take().empty());
}

// Dressed as the screen ships them, every tile keeps its figures in sight while a background result
// shows: each celebration's band and the prize count-up, where it rises from and where it ends,
// meet neither the name, the jackpot, the bet nor the status badge, at both window sizes.
TEST_F(ScriptButtonSlotTest, TheShippedTilesShowABackgroundWinClearOfTheirFigures) {
    // Created inactive and switched on once the resolution is set and the tiles are built.
    Platform::GameObject* canvas = Platform::GameObject::Create("MultiSlotCanvas", nullptr, false);
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});  // as the scene's
    Platform::GameObject* tiles = Platform::GameObject::Create("Tiles", canvas);
    const std::pair<const char*, SlotGame> themes[] = {{"BtnKmx", SlotGame::KINGDOM},
                                                       {"BtnDizuzad", SlotGame::DIZUZAD},
                                                       {"BtnOcean", SlotGame::OCEAN},
                                                       {"BtnDancing", SlotGame::DANCING}};
    for (const auto& [name, game] : themes) ScriptButtonSlot::Build(tiles, name, game);
    canvas->SetActive(true);
    Platform::Testing::ApplyShippedLayout(engine, "MultiSlotScene");
    Step();
    using Platform::Render::FrameLayout;
    for (const auto& [name, game] : themes) {
        SCOPED_TRACE(name);
        Platform::GameObject* tile = tiles->Find(name);
        ASSERT_TRUE(tile);
        // Paths relative to the tile, naming what must stay readable.
        const char* figures[] = {"Text", "JackpotBg/TxtJackpot", "BetBg/TxtBet", "BtnStatus"};
        // Switched on by hand, so the badge and the four bands can be measured together without
        // playing a result.
        for (const char* path : {"BtnStatus", "Effect/ImgEffectJackpot", "Effect/ImgEffectBigwin",
                                 "Effect/ImgEffectBonus", "Effect/ImgEffectFree"})
            tile->Find(path)->SetActive(true);
        Platform::Transform* prize = tile->Find("TxtPrizeValue")->GetTransform();
        // The celebrations, then the count-up where it rises from and where its rise ends.
        std::vector<std::pair<std::string, std::function<void()>>> shown;
        // The effects are measured where the layout puts them, so their placing step does nothing.
        for (const char* effect : {"Effect/ImgEffectJackpot", "Effect/ImgEffectBigwin", "Effect/ImgEffectBonus",
                                   "Effect/ImgEffectFree"})
            shown.push_back({effect, [] {}});
        // The two ends of the rise. The x comes from the layout, and y is captured by value
        // because the step runs after this loop has ended.
        for (float y : {-30.f, 30.f})
            shown.push_back({"TxtPrizeValue at " + std::to_string(static_cast<int>(y)),
                             [prize, y] { prize->SetLocalPosition({prize->LocalPosition().x, y, 0}); }});
        for (const auto& [what, place] : shown) {
            place();
            // Cuts the label back to a path: "TxtPrizeValue at -30" gives "TxtPrizeValue". An
            // effect's name has no " at ", so find returns npos and substr keeps it whole.
            const std::string path = what.substr(0, what.find(" at "));
            for (auto [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
                const auto over = FrameLayout::ScreenRect(*tile->Find(path), width, height);
                const auto within = FrameLayout::ScreenRect(*tile, width, height);
                ASSERT_TRUE(over && within) << what;
                // An overlap equal to the rectangle itself means that it lies wholly inside the
                // tile.
                EXPECT_EQ(over->Intersect(*within), *over) << what << " leaves its tile at " << width << "x" << height;
                for (const char* figure : figures) {
                    const auto under = FrameLayout::ScreenRect(*tile->Find(figure), width, height);
                    ASSERT_TRUE(under) << figure;
                    EXPECT_TRUE(over->Intersect(*under).Empty())
                        << what << " meets " << figure << " at " << width << "x" << height;
                }
            }
        }
    }
}

}  // namespace
}  // namespace MultiSlotTest

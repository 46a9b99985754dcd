// The card-table widgets: the background's title, look, info lines and dealer states; a seat's
// chip stack; the turn timer's colours on the manual clock; the card drag.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/CardGameChip.h"
#include "tables/framework/CardGameTimer.h"
#include "tables/framework/DragCardScript.h"

namespace {

using Platform::Color;
using Platform::GameObject;

// Drives the card-table widgets under a bare canvas and checks the text, sprites, states, colours
// and positions they show. SetUp makes the canvas first because each test parents its objects to
// it. The background and drag tests step the engine once after building and before using the
// widget. Timed behaviour advances only through RunFor, so checks can sit just before and just
// after a deadline. The timer fixture adds its own object on top of this setup.
class CardWidgetsTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Platform::Canvas>();
    }
    void TearDown() override {
        // Goes through the roots rather than just the canvas, because a test may create objects
        // outside it, as the drag test does with its camera.
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
    }
    GameObject* canvasObject = nullptr;
    Platform::Canvas* canvas = nullptr;
};

// Compares each channel, alpha included, within 1e-4, since the colours checked midway through a
// run are blended floats and may miss the exact value.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
    EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

TEST_F(CardWidgetsTest, BackgroundShowsTitleLookAndOnlyFilledInfoRows) {
    auto* bg = CardGameBackgroundManager::Build(canvasObject);
    Step();
    bg->SetGameName("Tiến lên miền nam");
    // The title needs Unicode-aware upper-casing: "ế" must become "Ế", which an ASCII-only
    // conversion would leave alone.
    EXPECT_EQ(bg->TxtGameName->GetText(), "TIẾN LÊN MIỀN NAM");
    bg->SetBackGround(true);
    EXPECT_EQ(bg->ImgBackGround->SpriteName(), "table_bg_vip");
    bg->SetBackGround(false);
    EXPECT_EQ(bg->ImgBackGround->SpriteName(), "table_bg_normal");

    // Every row starts with known text, so a row that was skipped can be told from one that was
    // cleared.
    for (auto* line : {bg->TxtInfo1.Get(), bg->TxtInfo2.Get(), bg->TxtInfo3.Get(), bg->TxtInfo4.Get()})
        line->SetText("old");
    // An empty string and nullopt count alike as no value: rows 1, 3 and 4 keep "old" and only row
    // 2 changes.
    bg->MappingRoomInfo(std::string(), std::string("Room 12"), std::nullopt, std::string());
    EXPECT_EQ(bg->TxtInfo1->GetText(), "old");
    EXPECT_EQ(bg->TxtInfo2->GetText(), "Room 12");
    EXPECT_EQ(bg->TxtInfo3->GetText(), "old");
    EXPECT_EQ(bg->TxtInfo4->GetText(), "old");
}

TEST_F(CardWidgetsTest, DealerStatesPlayFromTheirStartAndTheModelTakesTaps) {
    auto* bg = CardGameBackgroundManager::Build(canvasObject);
    Step();
    Platform::Animator* model = bg->AnimatorController.Get();
    struct Case {
        // A member pointer lets one loop run the same restart check on every dealer method.
        void (CardGameBackgroundManager::*play)();
        const char* state;
    };
    for (const Case& c : {Case{&CardGameBackgroundManager::OnInvite, "Model_Invite"},
                          Case{&CardGameBackgroundManager::OnSlpitCardPhare1, "SplitCard_Pharse1"},
                          Case{&CardGameBackgroundManager::OnSlpitCardPhare2, "SplitCard_Pharse2"},
                          Case{&CardGameBackgroundManager::OnIdle, "Model_Idle"},
                          Case{&CardGameBackgroundManager::OnClickModel, "Model_Click"}}) {
        SCOPED_TRACE(c.state);
        (bg->*c.play)();
        EXPECT_EQ(model->CurrentStateName(), c.state);
        EXPECT_FLOAT_EQ(model->StateTime(), 0);
        // Moves the state time off zero; otherwise the check after the second call would pass even
        // if the state had not restarted.
        RunFor(0.5);
        (bg->*c.play)();  // again: from the start
        EXPECT_FLOAT_EQ(model->StateTime(), 0);
    }
    bg->OnIdle();
    for (auto* button : {bg->BtnClickModel1.Get(), bg->BtnClickModel2.Get()}) {
        // Returns to idle before each press, so the second button cannot pass on the click state
        // left by the first.
        bg->OnIdle();
        button->Press();
        EXPECT_EQ(model->CurrentStateName(), "Model_Click");
    }
}

TEST_F(CardWidgetsTest, ChipStackShowsPositiveAmountsAndKeepsItsOwner) {
    auto* object = GameObject::Create("Chip", canvasObject);
    object->GetTransform()->SetLocalPosition({5, 6, 0});
    auto* chip = object->AddComponent<CardGameChip>();
    chip->TxtChip = GameObject::Create("TxtChip", object)->AddComponent<Platform::Text>();
    chip->ImgChip = GameObject::Create("ImgChip", object)->AddComponent<Platform::Image>();
    object->AddComponent<Platform::Image>();
    // The local position was set before the component was added, and the base position matches it.
    EXPECT_EQ(chip->BasePosition.x, 5);

    chip->Show("7:1", 1500);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(chip->TxtChip->GetText(), "1.500");
    // Zero and negative amounts both hide the stack. This overload takes no account, so the owner
    // from the earlier call remains.
    for (int64_t amount : {0, -3}) {
        chip->Show(amount);
        EXPECT_FALSE(object->ActiveSelf()) << amount;
    }
    EXPECT_EQ(chip->AccountId, "7:1") << "the owner stays until Hide";
    chip->Hide();
    EXPECT_FALSE(chip->AccountId);

    chip->Show(10);
    bool done = false;
    // The captures live in the lambda object, not in the coroutine frame, so the lambda must be a
    // named local that outlives the fade. Starting a temporary lambda would leave the references
    // dangling after the first suspension.
    auto fade = [&]() -> Platform::Routine {
        co_await chip->FadeIn(1);
        done = true;
    };
    chip->StartCoroutine(fade());
    RunFor(0.5);
    EXPECT_FALSE(done);
    EXPECT_LT(chip->TxtChip->Alpha(), 1);
    // 0.5 + 0.6 = 1.1 seconds, just past the one-second fade.
    RunFor(0.6);
    EXPECT_TRUE(done);
    // The fade must bring the label, the chip image and the image on the chip's own object to full
    // alpha.
    for (Platform::Graphic* g : {static_cast<Platform::Graphic*>(chip->TxtChip.Get()),
                                 static_cast<Platform::Graphic*>(chip->ImgChip.Get()),
                                 static_cast<Platform::Graphic*>(object->GetComponent<Platform::Image>())})
        EXPECT_FLOAT_EQ(g->Alpha(), 1);
}

class TurnTimerTest : public CardWidgetsTest {
protected:
    void SetUp() override {
        CardWidgetsTest::SetUp();
        object = GameObject::Create("Timer", canvasObject, false);
        timer = object->AddComponent<CardGameTimer>();
        image = object->AddComponent<Platform::Image>();
        image->SetType(Platform::Image::Type::Filled);
        timer->ImgTimer = image;
    }
    // Sees only tweens registered on the image, which carries both the colour and the fill.
    bool AnyTween() const { return Platform::Tweens::IsTweening(image); }
    GameObject* object = nullptr;
    CardGameTimer* timer = nullptr;
    Platform::Image* image = nullptr;
};

TEST_F(TurnTimerTest, RunsGreenToYellowToRedThenHides) {
    timer->Show(10);
    EXPECT_TRUE(object->ActiveSelf());
    ExpectColor(image->GetColor(), CardGameTimer::Green);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    RunFor(5);
    ExpectColor(image->GetColor(), CardGameTimer::Yellow);
    EXPECT_NEAR(image->FillAmount(), 0.5, 0.01);
    // Brings the clock to 9.9 of 10 seconds, where the timer must still be visible; the next 0.2
    // seconds cross the end.
    RunFor(4.9);
    EXPECT_TRUE(object->ActiveSelf());
    RunFor(0.2);
    ExpectColor(image->GetColor(), CardGameTimer::Red);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    EXPECT_FALSE(object->ActiveSelf()) << "hidden at the end";
    EXPECT_FALSE(AnyTween());
}

TEST_F(TurnTimerTest, ShowRestartsAndHideLeavesNoTween) {
    timer->Show(10);
    RunFor(7);
    // Restarts 7 seconds into a 10-second run. Two seconds later the fill must be 2 / 4 = 0.5; a
    // surviving first run would have it near 0.9.
    timer->Show(4);
    ExpectColor(image->GetColor(), CardGameTimer::Green);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    RunFor(2);
    ExpectColor(image->GetColor(), CardGameTimer::Yellow);
    EXPECT_NEAR(image->FillAmount(), 0.5, 0.01);

    timer->Hide();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(AnyTween());
    EXPECT_FALSE(timer->IsRunning());
    // Runs well past the 2 seconds that were left, so a late callback or tween from the hidden run
    // would show up.
    RunFor(5);
    EXPECT_FALSE(AnyTween());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(CardWidgetsTest, ACardFollowsThePointer) {
    auto* card = GameObject::Create("Card", canvasObject);
    auto* drag = card->AddComponent<DragCardScript>();
    Step();
    Platform::PointerEventData e;
    e.position = {300, 200};
    drag->OnBeginDrag(e);
    // With the canvas in its initial render mode, the pointer's coordinates become the card's
    // position unchanged.
    EXPECT_EQ(card->GetTransform()->Position().x, 300);
    e.position = {320, 240};
    drag->OnDrag(e);
    EXPECT_EQ(card->GetTransform()->Position().y, 240);
    drag->OnEndDrag(e);
    EXPECT_EQ(card->GetTransform()->Position().x, 320);

    // A world-space canvas without a main camera cannot project: the card stays.
    canvas->SetRenderMode(Platform::Canvas::RenderMode::WorldSpace);
    e.position = {10, 10};
    drag->OnDrag(e);
    EXPECT_EQ(card->GetTransform()->Position().x, 320);

    // Through a main camera the card lands on its own plane.
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Platform::Camera>();
    // Taken before repeating the drag with the same event, so the camera is the only thing that
    // differs from the call that left the card in place.
    const Platform::Vector3 before = card->GetTransform()->Position();
    drag->OnDrag(e);
    const Platform::Vector3 after = card->GetTransform()->Position();
    EXPECT_NE(after.x, before.x);
    EXPECT_FLOAT_EQ(after.z, before.z);
}

}  // namespace

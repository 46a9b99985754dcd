// The small layout behaviours: the floating button's edge snap, the press effect, the fade in on
// showing, the guide's paging, tabs, the top-to-bottom order of input fields and the stretching
// bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lobby/AutoFadeIn.h"
#include "lobby/DragHandler.h"
#include "lobby/EventClickEffect.h"
#include "lobby/GuideManager.h"
#include "lobby/TabInputFieldHelper.h"
#include "lobby/TabManager.h"
#include "lobby/UpdateLengthWaitingRoom.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "support/EngineTest.h"

namespace {

using Platform::GameObject;
using Platform::Vector2;

// Drives small lobby components on a scene built by hand: a test creates GameObjects, fills the
// component's fields, then triggers it through pointer handlers, Press, SetActive or simulated
// time, and checks the resulting transforms, colours and active flags. Objects whose references or
// starting colour must be in place before they first show are created inactive and switched on
// afterwards. Time moves only through Step and RunFor, so a check placed straight after a call
// covers what that call did by itself.
class SmallBehavioursTest : public Platform::Testing::EngineTest {
protected:
    // This body runs before the base destructor, so the inherited engine is still usable while the
    // objects are torn down. Destroy is called on the roots first, and ProcessDestroys then
    // carries the teardown through.
    ~SmallBehavioursTest() override {
        for (auto& r : engine.Roots()) Platform::Destroy(r.get());
        engine.ProcessDestroys();
    }
    // A null parent is accepted and used for a button that stands alone. The Image goes on first,
    // and tests that need the picture or the object reach them through the returned Button.
    Platform::Button* AddButton(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name, parent);
        go->AddComponent<Platform::Image>();
        return go->AddComponent<Platform::Button>();
    }
};

TEST_F(SmallBehavioursTest, TheFloatingButtonSnapsToTheNearerEdge) {
    // Only the nearer axis moves; the other keeps its released value, and the sign picks the side.
    // For {100, -470} the side is 900 - 100 = 800 away and the bottom 480 - 470 = 10, so y becomes
    // -480 and x stays 100.
    struct Case {
        Vector2 released, rest;
    } cases[] = {
        {{-700, 300}, {-700, 480}},  // 900 - 700 = 200 is not below 480 - 300 = 180: top
        {{-850, 100}, {-900, 100}},  // 50 < 380: left side
        {{850, -100}, {900, -100}},  // right side
        {{100, -470}, {100, -480}},  // bottom
    };
    for (const Case& c : cases) {
        const Vector2 got = DragHandler::SnapTarget(c.released, 900, 480);
        EXPECT_FLOAT_EQ(got.x, c.rest.x) << c.released.x << "," << c.released.y;
        EXPECT_FLOAT_EQ(got.y, c.rest.y) << c.released.x << "," << c.released.y;
    }

    // On a 1920 x 1080 reference canvas a 120 x 120 button may go 900 across and 480 up; released,
    // it glides there in 0.2 s and takes taps again.
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Platform::Canvas>()->SetReferenceResolution({1920, 1080});
    Platform::Button* button = AddButton(canvas, "BtnQuickLink");
    // The limits are half the canvas less half the button: 1920 / 2 - 120 / 2 = 900 and 1080 / 2 -
    // 120 / 2 = 480.
    button->GetTransform()->SetSizeDelta({120, 120});
    auto* drag = button->GetGameObject()->AddComponent<DragHandler>();
    // The limits are read after one frame, with the canvas resolution and the button size already
    // set.
    Step();
    EXPECT_FLOAT_EQ(drag->_rightleft, 900);
    EXPECT_FLOAT_EQ(drag->_topdown, 480);
    Platform::PointerEventData e;
    drag->OnBeginDrag(e);
    EXPECT_FALSE(button->Interactable());
    // The drag itself is replaced by placing the button 50 from the left limit, nearer than the
    // 380 left to the top.
    button->GetTransform()->SetLocalPosition({-850, 100, 0});
    drag->OnEndDrag(e);
    EXPECT_TRUE(button->Interactable());
    // Half of the 0.2 s glide, so the button must still be short of the edge; the next run brings
    // the total to 0.25 s, past its end.
    RunFor(0.1);
    EXPECT_GT(button->GetTransform()->LocalPosition().x, -900);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalPosition().x, -900);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalPosition().y, 100);
}

TEST_F(SmallBehavioursTest, APressEnlargesOnlyAButtonThatTakesTaps) {
    struct Case {
        bool interactable;
        // A press scales x by 1.2, so 2 becomes 2.4, and sets z to 1. Starting from 2 instead of 1
        // tells a multiplied scale from a fixed one, and a disabled button keeps its z of 2.
        Platform::Vector3 pressed;
    } cases[] = {{true, {2.4f, 2.4f, 1}}, {false, {2, 2, 2}}};
    for (const Case& c : cases) {
        Platform::Button* button = AddButton(nullptr, "Btn");
        button->GetTransform()->SetLocalScale({2, 2, 2});
        button->SetInteractable(c.interactable);
        auto* effect = button->GetGameObject()->AddComponent<EventClickEffect>();
        Platform::PointerEventData e;
        effect->OnPointerDown(e);
        const Platform::Vector3 s = button->GetTransform()->LocalScale();
        EXPECT_FLOAT_EQ(s.x, c.pressed.x) << c.interactable;
        EXPECT_FLOAT_EQ(s.z, c.pressed.z) << c.interactable;
        // The release is not tied to the button taking taps: in the disabled case too, z goes from
        // 2 to 1 while x stays 2.
        effect->OnPointerUp(e);
        EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 2);
        EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().z, 1);
    }
}

TEST_F(SmallBehavioursTest, APictureFadesInFromZeroEachTimeItIsShown) {
    auto* go = GameObject::Create("Glow", nullptr, false);
    go->AddComponent<Platform::Image>()->SetColor({1, 0.5f, 0, 0.8f});
    auto* fade = go->AddComponent<AutoFadeIn>();
    // The second showing starts from the alpha the first one reached, at least 0.8, so it proves
    // that the fade restarts from zero.
    for (int showing = 0; showing < 2; ++showing) {
        go->SetActive(true);
        auto* image = go->GetComponent<Platform::Image>();
        EXPECT_LT(image->GetColor().a, 0.05f);
        // At a speed of 0.8 a second, 0.5 s gives about 0.4; after 1.1 s in total the alpha has
        // reached at least 0.8. The tolerance leaves room for frame steps.
        RunFor(0.5);
        EXPECT_NEAR(image->GetColor().a, 0.4f, 0.05f);
        RunFor(0.6);
        EXPECT_GE(image->GetColor().a, 0.8f);
        EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);  // the colour is kept
        go->SetActive(false);
    }
    EXPECT_FLOAT_EQ(fade->speed, 0.8f);
}

TEST_F(SmallBehavioursTest, TheGuideWrapsBothWaysAndRestartsAtTheFirstPage) {
    auto* root = GameObject::Create("Guide", nullptr, false);
    auto* guide = root->AddComponent<GuideManager>();
    for (int i = 0; i < 3; ++i) guide->Pages.emplace_back(GameObject::Create("Page" + std::to_string(i), root));
    guide->BtnNext = AddButton(root, "BtnNext");
    guide->BtnPrev = AddButton(root, "BtnPrev");
    guide->BtnClose = AddButton(root, "BtnClose");
    // Gives the index of the active page, or -1 when none or several are active, so each check
    // also proves that the other pages are hidden.
    auto shownPage = [&] {
        int shown = -1, count = 0;
        for (int i = 0; i < 3; ++i)
            if (guide->Pages[static_cast<size_t>(i)]->ActiveSelf()) shown = i, ++count;
        return count == 1 ? shown : -1;
    };
    root->SetActive(true);
    Step();
    EXPECT_EQ(shownPage(), 0);
    guide->BtnPrev->Press();
    EXPECT_EQ(shownPage(), 2);
    guide->BtnNext->Press();
    EXPECT_EQ(shownPage(), 0);
    // Two steps from page 0 leave the guide on its last page, so the reopening below can only show
    // page 0 if the position was reset.
    guide->BtnNext->Press();
    guide->BtnNext->Press();
    EXPECT_EQ(shownPage(), 2);
    guide->BtnClose->Press();
    EXPECT_FALSE(root->ActiveSelf());
    // No frame runs before the check, so the reset has to happen during activation.
    root->SetActive(true);
    EXPECT_EQ(shownPage(), 0);
}

TEST_F(SmallBehavioursTest, ATabShowsItsPanelAlone) {
    auto* root = GameObject::Create("Tabs", nullptr, false);
    auto* tabs = root->AddComponent<TabManager>();
    tabs->ImgSelect = Platform::Sprite::Make("tab_on", {10, 10});
    tabs->ImgNotSelect = Platform::Sprite::Make("tab_off", {10, 10});
    std::vector<TabSubPanel*> panels;
    for (int i = 0; i < 3; ++i) {
        auto* panel = GameObject::Create("Panel" + std::to_string(i), root)->AddComponent<TabSubPanel>();
        // The tab button hangs under the root, not under its panel, so it stays visible when the
        // panel is hidden.
        panel->BtnTab = AddButton(root, ("Tab" + std::to_string(i)).c_str());
        tabs->Tabs.emplace_back(panel);
        panels.push_back(panel);
    }
    root->SetActive(true);
    // The middle tab is pressed so that a panel on either side of it has to be hidden and given
    // the unselected sprite.
    panels[1]->BtnTab->Press();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panels[static_cast<size_t>(i)]->GetGameObject()->ActiveSelf(), i == 1) << i;
        EXPECT_EQ(panels[static_cast<size_t>(i)]->BtnTab->GetGameObject()->GetComponent<Platform::Image>()->SpriteName(),
                  i == 1 ? "tab_on" : "tab_off");
    }
}

TEST_F(SmallBehavioursTest, InputFieldsSortTopToBottomAndTheBarStretches) {
    auto* form = GameObject::Create("Form");
    std::vector<Platform::Selectable*> fields;
    // The creation order is neither ascending nor descending, so the sorted result can only come
    // from the comparator, which puts the larger y first.
    for (float y : {-40.f, 80.f, 0.f}) {
        auto* field = GameObject::Create("Field", form)->AddComponent<Platform::InputField>();
        field->GetTransform()->SetLocalPosition({0, y, 0});
        fields.push_back(field);
    }
    std::sort(fields.begin(), fields.end(), TabInputFieldHelper::SortInput{});
    std::vector<float> ys;
    for (auto* f : fields) ys.push_back(f->GetTransform()->LocalPosition().y);
    EXPECT_EQ(ys, (std::vector<float>{80, 0, -40}));

    auto* bar = GameObject::Create("Bar", form)->AddComponent<Platform::Image>();
    // Bar and target share a parent, so their local positions compare directly: 110 - 10 = 100
    // apart, which gives a width of 20 + 2 * 100 - 5 = 215.
    bar->GetTransform()->SetLocalPosition({10, 0, 0});
    auto* target = GameObject::Create("Target", form);
    target->GetTransform()->SetLocalPosition({110, 0, 0});
    auto* stretch = form->AddComponent<UpdateLengthWaitingRoom>();
    stretch->target = target;
    stretch->cur = bar;
    stretch->startValue = 20;
    stretch->heso = 2;
    stretch->extraValue = 5;
    Step();
    EXPECT_FLOAT_EQ(bar->GetTransform()->SizeDelta().x, 20 + 2 * 100 - 5);
    EXPECT_FLOAT_EQ(bar->GetTransform()->SizeDelta().y, 34);
}

}  // namespace

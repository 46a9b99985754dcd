// The layout pass: rect transforms resolved to window pixels, drawing order, what is left out,
// canvas-group alpha, scroll clipping, filled images and label sizes.
#include <gtest/gtest.h>

#include "platform/engine/assets/SceneDump.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/RenderFixture.h"
#include "platform/look/LayoutLook.h"

namespace Platform::Render {
namespace {

using Testing::RenderTest;

class FrameLayoutTest : public RenderTest {
protected:
    // Gives the first item drawn for an object of that name, or null if it was left out. The
    // pointer leads into the list, so it is good only until the list is destroyed or assigned
    // again.
    const DrawItem* ItemOf(const DrawList& list, const std::string& name) {
        for (const DrawItem& item : list)
            if (item.object && item.object->Name() == name) return &item;
        return nullptr;
    }
    // Names in drawing order, from back to front. Each item must have an object.
    std::vector<std::string> Order(const DrawList& list) {
        std::vector<std::string> names;
        for (const DrawItem& item : list) names.push_back(item.object->Name());
        return names;
    }
};

void ExpectRect(const PixelRect& got, const PixelRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.width, want.width, 0.01f) << what;
    EXPECT_NEAR(got.height, want.height, 0.01f) << what;
}

TEST_F(FrameLayoutTest, RectTransformsResolveToWindowPixels) {
    // Offsets in a row count upwards from the anchors, while the wanted rectangle counts downwards
    // from the window's upper-left corner, so a positive y offset makes the wanted y smaller.
    struct Case {
        const char* name;
        // 640x360 on a 1280x720 screen doubles everything: a box of 100x50 at (50, 25) becomes
        // 200x100 around (740, 310), so its corner is (640, 260).
        Vector2 reference;  // the canvas's reference resolution on a 1280x720 screen
        Vector2 parentSize;
        // Scales the child's offset as well as its size. At 2, a box of 50x20 at (10, 10) becomes
        // 100x40 around (660, 340), with its corner at (610, 320).
        float parentScale;
        // With anchors apart the size is added to the anchored area: -100 and -50 on 1280x720
        // leave 1180x670. The pivot is the point that the offset places, so a pivot of (1, 0) in
        // the centre puts the box up and to the left of it.
        Vector2 size, at, anchorMin, anchorMax, pivot;
        // In degrees about the pivot. The wanted rectangle is the upright one around the turned
        // box, so 200x100 becomes 100x200 with the same centre.
        float rotation;
        PixelRect want;  // upper-left origin
    };
    const Vector2 mid{0.5f, 0.5f};
    const Case cases[] = {
        {"fixed anchors, centred", {1280, 720}, {1280, 720}, 1, {200, 100}, {}, mid, mid, mid, 0, {540, 310, 200, 100}},
        {"stretched anchors with offsets", {1280, 720}, {1280, 720}, 1, {-100, -50}, {}, {0, 0}, {1, 1}, mid, 0,
         {50, 25, 1180, 670}},
        {"upper-left anchor and pivot", {1280, 720}, {1280, 720}, 1, {300, 80}, {20, -10}, {0, 1}, {0, 1}, {0, 1}, 0,
         {20, 10, 300, 80}},
        {"pivot at the lower-right", {1280, 720}, {1280, 720}, 1, {100, 100}, {}, mid, mid, {1, 0}, 0, {540, 260, 100, 100}},
        {"stretched along one axis", {1280, 720}, {1280, 720}, 1, {0, 40}, {0, 10}, {0, 0.5f}, {1, 0.5f}, mid, 0,
         {0, 330, 1280, 40}},
        {"nested scale", {1280, 720}, {400, 400}, 2, {50, 20}, {10, 10}, mid, mid, mid, 0, {610, 320, 100, 40}},
        {"reference resolution scales the canvas", {640, 360}, {640, 360}, 1, {100, 50}, {50, 25}, mid, mid, mid, 0,
         {640, 260, 200, 100}},
        {"reference scale with stretched anchors", {640, 360}, {640, 360}, 1, {0, 0}, {}, {0, 0}, {1, 1}, mid, 0,
         {0, 0, 1280, 720}},
        {"rotated a quarter turn", {1280, 720}, {1280, 720}, 1, {200, 100}, {}, mid, mid, mid, 90, {590, 260, 100, 200}},
    };
    for (const Case& c : cases) {
        GameObject* canvas = MakeCanvas("Canvas", c.reference);
        GameObject* parent = Rect("Parent", canvas, c.parentSize);
        parent->GetTransform()->SetLocalScale({c.parentScale, c.parentScale, 1});
        GameObject* child = Rect("Child", parent, c.size, c.at, c.anchorMin, c.anchorMax, c.pivot);
        child->GetTransform()->SetLocalEulerAngles({0, 0, c.rotation});
        child->AddComponent<Image>();

        auto rect = FrameLayout::ScreenRect(*child, 1280, 720);
        ASSERT_TRUE(rect) << c.name;
        ExpectRect(*rect, c.want, c.name);
        // The same rectangle must come out of the full drawing pass, so that asking for a
        // rectangle and drawing it cannot drift apart.
        DrawList list = FrameLayout::Build(engine, 1280, 720);
        const DrawItem* item = ItemOf(list, "Child");
        ASSERT_NE(item, nullptr) << c.name;
        ExpectRect(item->Bounds(), c.want, std::string(c.name) + " (drawn)");
        engine.Destroy(canvas);
        // Destroy only marks the canvas; it has to be gone before the next row, or ItemOf could
        // find the previous "Child".
        engine.ProcessDestroys();
    }
}

TEST_F(FrameLayoutTest, DrawsCanvasesBySortingOrderThenHierarchyAndSiblings) {
    // Created first but with the higher sorting order, so drawing in order of creation would fail
    // the test.
    GameObject* top = MakeCanvas("Top", {1280, 720}, 5);
    GameObject* bottom = MakeCanvas("Bottom", {1280, 720}, 0);
    Box("TopBox", top, {10, 10}, {}, Color::White());
    // A parent is drawn before its child, and the child before the parent's next sibling.
    GameObject* panel = Box("Panel", bottom, {100, 100}, {}, Color::White())->GetGameObject();
    Box("PanelChild", panel, {10, 10}, {}, Color::White());
    Box("Sibling", bottom, {10, 10}, {}, Color::White());

    EXPECT_EQ(Order(FrameLayout::Build(engine, 1280, 720)),
              (std::vector<std::string>{"Panel", "PanelChild", "Sibling", "TopBox"}));
}

// Each object fails one condition for being drawn, and "Shown" proves that the pass ran at all.
TEST_F(FrameLayoutTest, LeavesOutHiddenDisabledTransparentAndEmptyGraphics) {
    GameObject* canvas = MakeCanvas("Canvas");
    Box("Shown", canvas, {10, 10}, {}, Color::White());
    GameObject* hidden = Box("Hidden", canvas, {10, 10}, {}, Color::White())->GetGameObject();
    Box("UnderHidden", hidden, {10, 10}, {}, Color::White());
    // UnderHidden stays active itself, so it is left out only because of its parent.
    hidden->SetActive(false);
    Box("Disabled", canvas, {10, 10}, {}, Color::White())->SetEnabled(false);
    Box("Transparent", canvas, {10, 10}, {}, Color::Clear());
    Box("ZeroSized", canvas, {0, 10}, {}, Color::White());
    Label("EmptyLabel", canvas, {10, 10}, {}, "");
    auto* group = Rect("FadedOut", canvas, {10, 10})->AddComponent<CanvasGroup>();
    // An alpha of 0 on the group wipes out the opaque white box beneath it.
    group->SetAlpha(0);
    Box("UnderFaded", group->GetGameObject(), {10, 10}, {}, Color::White());
    // A null parent puts the box outside any canvas.
    Box("NoCanvas", nullptr, {10, 10}, {}, Color::White());

    EXPECT_EQ(Order(FrameLayout::Build(engine, 1280, 720)), (std::vector<std::string>{"Shown"}));
}

TEST_F(FrameLayoutTest, CanvasGroupsMultiplyTheirAlphaUnlessTheyIgnoreTheirParents) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* outer = Rect("Outer", canvas, {100, 100})->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    auto* inner = Rect("Inner", outer->GetGameObject(), {100, 100})->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    // Alpha is the product along the way up: 0.8 x 0.5 x 0.5 = 0.2. The red stays at 1, as groups
    // fade only the alpha.
    Box("Both", inner->GetGameObject(), {10, 10}, {}, {1, 0, 0, 0.8f});
    auto* own = Rect("Own", outer->GetGameObject(), {100, 100})->AddComponent<CanvasGroup>();
    own->SetAlpha(0.5f);
    // Stops the product at this group, so Outer's 0.5 is not applied and Alone keeps 0.5.
    own->SetIgnoreParentGroups(true);
    Box("Alone", own->GetGameObject(), {10, 10}, {}, Color::White());

    DrawList list = FrameLayout::Build(engine, 1280, 720);
    EXPECT_NEAR(ItemOf(list, "Both")->color.a, 0.2f, 1e-5f);
    EXPECT_NEAR(ItemOf(list, "Both")->color.r, 1.f, 1e-5f);
    EXPECT_NEAR(ItemOf(list, "Alone")->color.a, 0.5f, 1e-5f);
}

TEST_F(FrameLayoutTest, ScrollViewsClipTheirContentToTheViewport) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* view = Box("View", canvas, {200, 100}, {}, Color::White())->GetGameObject();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Rect("Content", view, {600, 100});
    scroll->SetContent(content->GetTransform());
    Box("Row", content, {50, 50}, {}, Color::White());
    // The outer viewport covers x from 540 to 740. This one is centred at 730 and covers 680 to
    // 780, so they share 680 to 740, which is 60 wide, at the inner height of 40.
    GameObject* nested = Rect("Nested", content, {100, 40}, {90, 0});
    nested->AddComponent<ScrollRect>()->SetContent(Rect("Inner", nested, {300, 40})->GetTransform());
    // Added to the view itself and not to its content, and still clipped: clipping goes by what
    // lies under the view.
    Box("Deep", nested, {10, 10}, {}, Color::White());

    DrawList list = FrameLayout::Build(engine, 1280, 720);
    // A view clips what is under it, not its own background.
    EXPECT_FALSE(ItemOf(list, "View")->clip);
    ASSERT_TRUE(ItemOf(list, "Row")->clip);
    ExpectRect(*ItemOf(list, "Row")->clip, {540, 310, 200, 100}, "the viewport");
    // A view inside a view: the intersection of both.
    ASSERT_TRUE(ItemOf(list, "Deep")->clip);
    ExpectRect(*ItemOf(list, "Deep")->clip, {680, 340, 60, 40}, "both viewports");
}

TEST_F(FrameLayoutTest, FilledImagesDrawTheirFilledPart) {
    GameObject* canvas = MakeCanvas("Canvas");
    // Every image is the same box, x from 590 to 690 and y from 310 to 410, so the wanted
    // rectangles differ only by the fill.
    auto fill = [&](const char* name, Image::FillMethod method, int origin, float amount) {
        Image* image = Box(name, canvas, {100, 100}, {}, Color::White());
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(method);
        image->SetFillOrigin(origin);
        image->SetFillAmount(amount);
    };
    fill("Left", Image::FillMethod::Horizontal, 0, 0.25f);
    // Origin 1 fills from the right: a quarter of 100 is 25, so the part starts at 690 - 25 = 665.
    fill("Right", Image::FillMethod::Horizontal, 1, 0.25f);
    // Origin 0 fills upwards from the lower edge, so half of it is the lower half, from y = 360.
    fill("Up", Image::FillMethod::Vertical, 0, 0.5f);
    fill("Quarter", Image::FillMethod::Radial360, 2, 0.25f);  // from the top, clockwise
    fill("Empty", Image::FillMethod::Horizontal, 0, 0);

    DrawList list = FrameLayout::Build(engine, 1280, 720);
    ExpectRect(ItemOf(list, "Left")->Bounds(), {590, 310, 25, 100}, "left quarter");
    ExpectRect(ItemOf(list, "Right")->Bounds(), {665, 310, 25, 100}, "right quarter");
    ExpectRect(ItemOf(list, "Up")->Bounds(), {590, 360, 100, 50}, "lower half");
    // A quarter turn clockwise from the top is the upper-right quarter; its texture follows.
    ExpectRect(ItemOf(list, "Quarter")->Bounds(), {640, 310, 50, 50}, "upper-right quarter");
    // One texture coordinate for each corner of the shape, or the renderer would have corners
    // without a place in the picture.
    EXPECT_EQ(ItemOf(list, "Quarter")->uvs.size(), ItemOf(list, "Quarter")->points.size());
    // A fill of nothing gives no item at all, not an empty one.
    EXPECT_EQ(ItemOf(list, "Empty"), nullptr);
}

TEST_F(FrameLayoutTest, LabelsAndPicturesCarryWhatTheRendererNeeds) {
    GameObject* canvas = MakeCanvas("Canvas", {640, 360});
    Text* label = Label("Label", canvas, {100, 20}, {}, "<b>Xin chào</b>", Color::White(), 14);
    label->SetAlignment(TextAnchor::MiddleCenter);
    auto* raw = Rect("Raw", canvas, {10, 10})->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<const Picture>(2, 2, Color::White()));
    // The left half at full height, with v counted upwards from the lower edge.
    raw->SetUvRect({0, 0, 0.5f, 1});

    DrawList list = FrameLayout::Build(engine, 1280, 720);
    const DrawItem* text = ItemOf(list, "Label");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, DrawItem::Kind::Text);
    EXPECT_FLOAT_EQ(text->fontSize, 28);  // twice the reference size
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    const DrawItem* picture = ItemOf(list, "Raw");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture, raw->Texture());
    // The picture's left half, counted from its upper-left corner.
    EXPECT_EQ(picture->uvs[0], (Vector2{0, 1}));
    // The corners run round the shape from the upper left, so index 2 is the opposite one, the
    // lower right.
    EXPECT_EQ(picture->uvs[2], (Vector2{0.5f, 0}));
}

TEST_F(FrameLayoutTest, ItemsShowTheLayoutsLookAndCarryTheirSlicesAndTextStyle) {
    GameObject* canvas = MakeCanvas("Canvas", {640, 360});
    // The two sprites differ in their borders: this one has them and can be drawn in slices, the
    // code's has none.
    auto frame = std::make_shared<Sprite>();
    frame->name = "panel";
    frame->border = {16, 16, 16, 16};
    auto code = Sprite::Make("code", {10, 10});
    Image* panel = Box("Panel", canvas, {200, 100}, {}, Color::White());
    panel->SetSprite(code);
    // The look lies over the image: drawing uses its values, while the image's own properties keep
    // what the code gave them.
    LayoutLook& look = LayoutLook::On(*panel->GetGameObject());
    look.SetPicture(*panel, frame);
    look.SetType(*panel, Image::Type::Sliced);
    look.SetColor(*panel, {0, 0, 1, 1});
    Image* plain = Box("Plain", canvas, {20, 20}, {100, 0}, Color::White());
    plain->SetSprite(code);
    plain->SetType(Image::Type::Sliced);  // no borders: drawn stretched
    Text* label = Label("Label", canvas, {100, 20}, {0, 100}, "Một cái tên rất dài", Color::White(), 14);
    label->SetFontStyle(Text::FontStyle::BoldAndItalic);
    label->SetEllipsis(true);

    DrawList list = FrameLayout::Build(engine, 1280, 720);
    const DrawItem* p = ItemOf(list, "Panel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sprite, frame);
    // Reading the image back gives the code's sprite, so game logic does not notice the look.
    EXPECT_EQ(panel->GetSprite(), code);
    EXPECT_EQ(p->color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(p->imageType, Image::Type::Sliced);
    EXPECT_EQ(p->border.left, 16);
    // The border stays in the sprite's own units, and the scale travels beside it.
    EXPECT_FLOAT_EQ(p->unitScale, 2);  // the canvas at twice its reference size
    EXPECT_EQ(ItemOf(list, "Plain")->imageType, Image::Type::Simple);
    const DrawItem* t = ItemOf(list, "Label");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->bold);
    EXPECT_TRUE(t->italic);
    EXPECT_TRUE(t->ellipsis);
    // The code setting its own values again drops the layout's, each on its own.
    panel->SetColor({1, 0, 0, 1});
    list = FrameLayout::Build(engine, 1280, 720);
    EXPECT_EQ(ItemOf(list, "Panel")->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(ItemOf(list, "Panel")->sprite, frame);
    // The same sprite the image already held. Setting it still counts as the code's choice, so the
    // layout's picture goes even though the value did not change.
    panel->SetSprite(code);
    list = FrameLayout::Build(engine, 1280, 720);
    EXPECT_EQ(ItemOf(list, "Panel")->sprite, code);
    // A sprite with borders is needed to see the type: without them a sliced image is drawn as a
    // simple one, as "Plain" was.
    panel->SetSprite(frame);  // the layout's type stays over the code's sprite
    list = FrameLayout::Build(engine, 1280, 720);
    EXPECT_EQ(ItemOf(list, "Panel")->imageType, Image::Type::Sliced);
    panel->SetType(Image::Type::Simple);
    list = FrameLayout::Build(engine, 1280, 720);
    EXPECT_EQ(ItemOf(list, "Panel")->imageType, Image::Type::Simple);
}

TEST_F(FrameLayoutTest, BuildingLeavesTheTreeAsItWas) {
    GameObject* canvas = MakeCanvas("Canvas");
    Box("Box", canvas, {10, 10}, {3, 4}, Color::White());
    Label("Label", canvas, {100, 20}, {}, "text");
    // The whole tree as text, so a component or value changed by the layout pass would show as a
    // difference.
    const std::string before = DumpTree(engine, {true, true});
    for (int i = 0; i < 3; ++i) FrameLayout::Build(engine, 1280, 720);
    EXPECT_EQ(DumpTree(engine, {true, true}), before);
}

// A control's target is drawn in the look of the control's state: the state's picture and tint
// from its looks by state, a picture the code gave the state first; the image keeps its own.
TEST_F(FrameLayoutTest, AControlIsDrawnInTheLookOfItsState) {
    GameObject* canvas = MakeCanvas("Canvas", {1280, 720});
    GameObject* go = Rect("Btn", canvas, {200, 60});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(Sprite::Make("ui/button", {200, 60}));
    auto* button = go->AddComponent<Button>();
    LayoutLook& looks = LayoutLook::On(*go);
    // A picture and a tint for the disabled state. The pressed state below gets a picture only.
    looks.StateOf(Selectable::State::Disabled) = {Sprite::Make("ui/button_off", {200, 60}), true, {0.5f, 0.5f, 0.5f, 0.5f}};
    looks.StateOf(Selectable::State::Pressed).sprite = Sprite::Make("ui/button_down", {200, 60});
    // Builds a new list on every call, because the control's state changes between calls, and
    // returns copies, because the list is gone when the call ends. An object that is not drawn
    // gives an empty name.
    auto drawn = [&] {
        DrawList list = FrameLayout::Build(engine, 1280, 720);
        const DrawItem* item = ItemOf(list, "Btn");
        return item ? std::pair{item->sprite->name, item->color} : std::pair{std::string(), Color{}};
    };
    EXPECT_EQ(drawn(), (std::pair{std::string("ui/button"), Color::White()}));
    button->SetInteractable(false);
    EXPECT_EQ(drawn(), (std::pair{std::string("ui/button_off"), Color{0.5f, 0.5f, 0.5f, 0.5f}}));
    // Only the drawing changed; the image still holds its own sprite.
    EXPECT_EQ(image->GetSprite()->name, "ui/button");
    button->SetInteractable(true);
    PointerEventData e;
    button->OnPointerDown(e);
    EXPECT_EQ(drawn().first, "ui/button_down");
    // The button is still pressed here, so the change shows at once: the code's picture for the
    // state goes before the look's.
    button->SetSpriteState({.pressedSprite = Sprite::Make("ui/win_xu", {200, 60})});
    EXPECT_EQ(drawn().first, "ui/win_xu");
    button->OnPointerUp(e);
    EXPECT_EQ(drawn().first, "ui/button");

    // A copy is drawn in its own control's state, not the original's; a control that takes
    // another target leaves the image in its own look.
    GameObject* copy = Instantiate(go, canvas);
    // ItemOf searches by name, so the copy needs one of its own to be told from the original.
    copy->SetName("Copy");
    copy->GetComponent<Button>()->SetInteractable(false);
    auto drawnCopy = [&] {
        DrawList list = FrameLayout::Build(engine, 1280, 720);
        const DrawItem* item = ItemOf(list, "Copy");
        return item && item->sprite ? item->sprite->name : std::string();
    };
    EXPECT_EQ(drawnCopy(), "ui/button_off");
    // The original is still enabled, so a state read from the wrong control would show here.
    EXPECT_EQ(drawn().first, "ui/button");
    button->SetInteractable(false);
    GameObject* other = Rect("Other", go, {10, 10});
    // The button is disabled but now colours another image, so the first one must fall back to its
    // own sprite and not show "ui/button_off".
    button->SetTargetGraphic(other->AddComponent<Image>());
    EXPECT_EQ(drawn().first, "ui/button");
}

}  // namespace
}  // namespace Platform::Render

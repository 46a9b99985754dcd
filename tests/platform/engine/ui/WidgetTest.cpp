// Widgets and pointer routing: what the player's taps reach, the state widgets keep and report,
// and what the text dump shows of them.
#include <string>
#include <vector>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/assets/SceneDump.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/core/Transform.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;

// A screen-space canvas of 1280 x 720 with helpers to place widgets on it.
class Widgets : public EngineTest {
protected:
    Widgets() {
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    ~Widgets() override {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }

    // An object with an image at anchored (x, y) of size (w, h) under `parent` (the canvas).
    GameObject* Box(const std::string& name, Vector2 pos, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent ? parent : canvasObject);
        go->GetTransform()->SetSizeDelta(size);
        go->GetTransform()->SetAnchoredPosition(pos);
        go->AddComponent<Image>();
        return go;
    }
    Button* MakeButton(const std::string& name, Vector2 pos, Vector2 size, int* clicks, GameObject* parent = nullptr) {
        auto* b = Box(name, pos, size, parent)->AddComponent<Button>();
        b->OnClick().AddListener([clicks] { ++*clicks; });
        return b;
    }
    // The screen point of anchored position (x, y) on the canvas.
    static Vector2 At(float x, float y) { return {640 + x, 360 + y}; }

    EventSystem& events = EventSystem::Current();
    GameObject* canvasObject;
};

TEST_F(Widgets, TapReachesTheTopmostTargetAndNeverWhatLiesBeneath) {
    int under = 0, over = 0;
    MakeButton("Under", {0, 0}, {200, 100}, &under);
    Button* top = MakeButton("Over", {50, 0}, {200, 100}, &over);

    events.Tap(At(60, 0));  // both cover it: the later sibling is on top
    events.Tap(At(-80, 0));  // only the lower one
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);

    // A non-interactable button still covers what lies beneath and does nothing itself.
    top->SetInteractable(false);
    events.Tap(At(60, 0));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);

    // A hidden one, or one whose graphic is not a raycast target, lets the tap through.
    top->SetInteractable(true);
    top->GetGameObject()->SetActive(false);
    events.Tap(At(60, 0));
    top->GetGameObject()->SetActive(true);
    top->GetComponent<Image>()->SetRaycastTarget(false);
    events.Tap(At(60, 0));
    EXPECT_EQ(under, 3);
    EXPECT_EQ(over, 1);
}

TEST_F(Widgets, CanvasGroupsAndSortingDecideWhatTakesTheTap) {
    int low = 0, high = 0;
    MakeButton("Low", {0, 0}, {100, 100}, &low);
    // A second canvas with a higher sorting order lies on top although it comes later.
    GameObject* popupCanvas = GameObject::Create("Popup");
    popupCanvas->AddComponent<Canvas>()->SetSortingOrder(5);
    GameObject* panel = GameObject::Create("Panel", popupCanvas);
    panel->GetTransform()->SetSizeDelta({1280, 720});
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeButton("High", {0, 0}, {100, 100}, &high, panel);
    canvasObject->SetAsLastSibling();

    events.Tap(At(0, 0));
    EXPECT_EQ(high, 1);
    group->SetInteractable(false);  // swallowed, not acted on
    events.Tap(At(0, 0));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    group->SetBlocksRaycasts(false);  // the whole panel lets taps through
    events.Tap(At(0, 0));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 1);
}

TEST_F(Widgets, MasksAndScrollViewportsClipTapsToWhatShows) {
    // A strip of two buttons in a 100-wide masked frame, the second one past its right edge, over a
    // button that lies beneath the frame's outside.
    int beneath = 0, inside = 0, outside = 0;
    MakeButton("Beneath", {120, 0}, {100, 100}, &beneath);
    GameObject* frame = Box("Frame", {0, 0}, {100, 100});
    frame->GetComponent<Image>()->SetRaycastTarget(false);
    frame->AddComponent<RectMask2D>();
    MakeButton("Inside", {0, 0}, {80, 80}, &inside, frame);
    MakeButton("Outside", {120, 0}, {80, 80}, &outside, frame);

    events.Tap(At(0, 0));
    events.Tap(At(120, 0));  // the clipped button does not take it: what shows there does
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(beneath, 1);

    // A scroll view clips its content to the viewport, but not its own frame around it.
    frame->GetComponent<RectMask2D>()->SetEnabled(false);
    events.Tap(At(120, 0));
    EXPECT_EQ(outside, 1);
    auto* scroll = frame->AddComponent<ScrollRect>();
    GameObject* view = Box("Viewport", {0, 0}, {60, 60}, frame);
    view->GetComponent<Image>()->SetRaycastTarget(false);
    scroll->SetViewport(view->GetTransform());
    int row = 0;
    MakeButton("Row", {20, 0}, {40, 40}, &row, view);  // its right quarter past the viewport's edge
    events.Tap(At(10, 0));  // over the part that shows
    events.Tap(At(35, 0));  // over the clipped part: the button beneath it takes the tap
    EXPECT_EQ(row, 1);
    EXPECT_EQ(inside, 2);
}

TEST_F(Widgets, ACopyUnderALargerParentKeepsItsPlaceAgainstTheParentsCorner) {
    // A list pinned 16 px in from the upper-left corner of a small holder, copied under the canvas.
    GameObject* holder = Box("Holder", {0, 0}, {100, 100});
    GameObject* list = Box("List", {16, -40}, {200, 100}, holder);
    list->GetTransform()->SetAnchors({0, 1}, {0, 1});
    list->GetTransform()->SetPivot({0, 1});
    list->GetTransform()->SetAnchoredPosition({16, -40});

    GameObject* panel = Instantiate(holder, canvasObject);
    panel->GetTransform()->SetAnchors({0, 0}, {1, 1});
    panel->GetTransform()->SetSizeDelta({0, 0});
    GameObject* copy = Instantiate(list, panel);
    EXPECT_FLOAT_EQ(copy->GetTransform()->AnchoredPosition().x, 16);
    EXPECT_FLOAT_EQ(copy->GetTransform()->AnchoredPosition().y, -40);
    const Rect r = copy->GetTransform()->WorldRect(), p = panel->GetTransform()->WorldRect();
    EXPECT_GT(p.width, 1000);  // the panel fills the canvas
    EXPECT_FLOAT_EQ(r.x, p.x + 16);
    EXPECT_FLOAT_EQ(r.YMax(), p.YMax() - 40);
}

TEST_F(Widgets, PressMovedOffTheButtonOrDraggedDoesNotClick) {
    int clicks = 0;
    MakeButton("Btn", {0, 0}, {100, 100}, &clicks);
    events.Press(At(0, 0));
    events.Release(At(300, 0));
    EXPECT_EQ(clicks, 0);

    // A press inside a scroll view that turns into a drag scrolls and does not click.
    GameObject* view = Box("View", {0, 0}, {300, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    content->GetTransform()->SetPivot({0.5f, 1});
    content->GetTransform()->SetAnchors({0, 1}, {1, 1});
    content->GetTransform()->SetSizeDelta({0, 1000});
    content->GetTransform()->SetAnchoredPosition({0, 0});
    scroll->SetContent(content->GetTransform());
    int rowClicks = 0;
    MakeButton("Row", {0, 450}, {300, 100}, &rowClicks, content);  // the top 100 units of the content
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    events.Drag(At(0, 50), At(0, 250));
    EXPECT_EQ(rowClicks, 0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 200.f / 800.f, 1e-4);
    events.Drag(At(0, 0), At(0, -500));  // the content stops at its top end
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    events.Tap(At(0, 50));
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(Widgets, AShortListSitsInItsViewByItsPivotALongOneScrollsToItsEnds) {
    // A 300 x 200 view; its content stretched across it, with the list's height and pivot.
    GameObject* view = Box("View", {0, 0}, {300, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view);
    scroll->SetContent(content->GetTransform());
    const struct {
        float height, pivotY, value;
        float top;  // the content's top against the view's top, when it ends there
    } cases[] = {
        {120, 1, 1, 0},      // a short list meant to start at the top does
        {120, 1, 0, 0},      // whatever position it is asked for
        {120, 0.5f, 1, -40},  // centred
        {120, 0, 1, -80},    // at the bottom
        {200, 1, 1, 0},      // exactly the view's height
        {1000, 1, 1, 0},     // a long list: its top, its bottom, its middle
        {1000, 1, 0, 800},
        {1000, 0.5f, 0.5f, 400},
        {1000, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height) + ", pivot " + std::to_string(c.pivotY) + ", at " +
                     std::to_string(c.value));
        Transform* t = content->GetTransform();
        t->SetAnchors({0, 1}, {1, 1});
        t->SetPivot({0.5f, c.pivotY});
        t->SetSizeDelta({0, c.height});
        t->SetAnchoredPosition({0, -333});  // anywhere to start with
        scroll->SetVerticalNormalizedPosition(c.value);
        const Rect shown = t->WorldRect(), seen = view->GetTransform()->WorldRect();
        EXPECT_NEAR(shown.YMax() - seen.YMax(), c.top, 1e-3);
        EXPECT_NEAR(shown.x, seen.x, 1e-3);  // the horizontal place is left alone
        // Dragging a short list does not move it.
        if (c.height < 200) {
            events.Drag(At(0, 0), At(0, -50));
            EXPECT_NEAR(t->WorldRect().YMax() - seen.YMax(), c.top, 1e-3);
        }
    }
}

TEST_F(Widgets, ALayoutGroupCellTakesItsAnchoredTextsAlongWhenItsSizeChanges) {
    // Rows of 260 x 36 in a grid; each row's texts were anchored while the row had its first size.
    GameObject* list = Box("List", {0, 0}, {300, 200});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({260, 36});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    GameObject* row = GameObject::Create("Row", list);
    Transform* name = GameObject::Create("TxtName", row)->AddComponent<Text>()->GetTransform();
    name->SetAnchors({0, 0}, {0.5f, 1});
    name->SetSizeDelta({-8, 0});
    name->SetAnchoredPosition({0, 0});
    Transform* prize = GameObject::Create("TxtPrize", row)->AddComponent<Text>()->GetTransform();
    prize->SetAnchors({1, 0.5f}, {1, 0.5f});
    prize->SetPivot({1, 0.5f});
    prize->SetSizeDelta({80, 24});
    prize->SetAnchoredPosition({-6, 0});
    Step();  // the grid places the row

    const Rect cell = row->GetTransform()->WorldRect(), n = name->WorldRect(), z = prize->WorldRect();
    EXPECT_NEAR(cell.width, 260, 1e-3);
    EXPECT_NEAR(cell.height, 36, 1e-3);
    EXPECT_NEAR(n.x, cell.x + 4, 1e-3);
    EXPECT_NEAR(n.XMax(), cell.x + 130 - 4, 1e-3);
    EXPECT_NEAR(n.y, cell.y, 1e-3);
    EXPECT_NEAR(n.height, 36, 1e-3);
    EXPECT_NEAR(z.XMax(), cell.XMax() - 6, 1e-3);
    EXPECT_NEAR(z.y + z.height / 2, cell.y + 18, 1e-3);
}

TEST_F(Widgets, SelectionFollowsPressesAndClearsOnEmptySpace) {
    int clicks = 0;
    Button* b = MakeButton("Btn", {0, 0}, {100, 100}, &clicks);
    events.Tap(At(0, 0));
    EXPECT_EQ(events.CurrentSelectedGameObject(), b->GetGameObject());
    events.Tap(At(500, 300));
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
}

TEST_F(Widgets, ToggleGroupKeepsOneOnAndReportsCodeChanges) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    std::vector<std::string> events_;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = Box("T" + std::to_string(i), {static_cast<float>(i * 150), 0}, {100, 100})->AddComponent<Toggle>();
        t->SetIsOn(i == 0);
        t->SetGroup(group);
        t->OnValueChanged().AddListener([&events_, i](bool on) { events_.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Step();
    toggles[2]->SetIsOn(true);  // from code: the others go off first, then it reports on
    EXPECT_EQ(events_, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->IsOn());

    events_.clear();
    events.TapObject(toggles[2]->GetGameObject());  // the last one on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_TRUE(events_.empty());
    events.TapObject(toggles[1]->GetGameObject());
    EXPECT_EQ(events_, (std::vector<std::string>{"2-", "1+"}));

    events_.clear();
    toggles[1]->SetIsOnWithoutNotify(true);  // no change, no event
    group->SetAllowSwitchOff(true);
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(events_, (std::vector<std::string>{"1-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_NE(DumpTree(engine).find("T1 [Image sprite=none] [Toggle off]"), std::string::npos) << DumpTree(engine);
}

TEST_F(Widgets, SliderClampsAndReportsOnlyRealChanges) {
    GameObject* go = Box("Slider", {0, 0}, {400, 20});
    GameObject* fill = GameObject::Create("Fill", go);
    auto* s = go->AddComponent<Slider>();
    s->SetFillRect(fill->GetTransform());
    s->SetMinValue(0);
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    std::vector<float> seen;
    s->OnValueChanged().AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(3.6f);  // rounds to 4
    s->SetValue(4.2f);  // still 4: nothing
    s->SetValue(4.4f);
    s->SetValue(25);
    s->SetValue(-3);
    EXPECT_EQ(seen, (std::vector<float>{4, 10, 0}));
    events.Tap(At(100, 0));  // three quarters along the bar
    EXPECT_FLOAT_EQ(s->Value(), 8);
    EXPECT_FLOAT_EQ(fill->GetTransform()->AnchorMax().x, 0.8f);
}

// The knob stands on the track at the value: changing its anchors alone would keep its local
// position and leave it where it was.
TEST_F(Widgets, SliderKnobFollowsTheValue) {
    GameObject* go = Box("Slider", {0, 0}, {400, 20});
    GameObject* knob = GameObject::Create("Handle", go);
    knob->GetTransform()->SetSizeDelta({20, 20});
    auto* s = go->AddComponent<Slider>();
    s->SetMinValue(0);
    s->SetMaxValue(10);
    s->SetHandleRect(knob->GetTransform());
    struct Case {
        float value, x;  // the knob's local x: the track runs from -200 to 200
    } cases[] = {{5, 0}, {10, 200}, {0, -200}, {2.5f, -100}};
    for (const Case& c : cases) {
        s->SetValue(c.value);
        EXPECT_FLOAT_EQ(knob->GetTransform()->LocalPosition().x, c.x) << c.value;
    }
}

TEST_F(Widgets, InputFieldFiltersLimitsMasksAndEndsEdits) {
    GameObject* go = Box("Input", {0, 0}, {300, 50});
    GameObject* textObj = GameObject::Create("Text", go);
    GameObject* holder = GameObject::Create("Placeholder", go);
    auto* field = go->AddComponent<InputField>();
    auto* shown = textObj->AddComponent<Text>();
    auto* placeholder = holder->AddComponent<Text>();
    placeholder->SetText("Amount");
    field->SetTextComponent(shown);
    field->SetPlaceholder(placeholder);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });

    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string expected;
    } cases[] = {
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.5.2x", "1.52"},
        {InputField::ContentType::Standard, 4, "Vi\xe1\xbb\x87tNam", "Vi\xe1\xbb\x87t"},  // characters, not bytes
        {InputField::ContentType::Alphanumeric, 0, "ab_c-9", "abc9"},
        {InputField::ContentType::EmailAddress, 0, "a@b@c.vn", "a@bc.vn"},
        {InputField::ContentType::Pin, 6, "12 34x5678", "123456"},
    };
    for (const Case& c : cases) {
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->TypeText(c.typed);
        EXPECT_EQ(field->GetText(), c.expected) << c.typed;
    }
    // Code goes through the same filter.
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(3);
    field->SetText("98765");
    EXPECT_EQ(field->GetText(), "987");

    // A password is masked on screen and in the dump; Return ends the edit with the real text.
    field->SetCharacterLimit(0);
    field->SetContentType(InputField::ContentType::Password);
    field->SetText("");
    EXPECT_TRUE(placeholder->Enabled());
    ended.clear();
    field->TypeText("s3cret\n");
    EXPECT_EQ(ended, (std::vector<std::string>{"s3cret"}));
    EXPECT_EQ(shown->GetText(), "******");
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_EQ(DumpTree(engine).find("s3cret"), std::string::npos);

    // A tap elsewhere ends the edit too.
    field->SetContentType(InputField::ContentType::Standard);
    events.TapObject(go);
    field->TypeText("!");
    EXPECT_TRUE(field->IsFocused());
    events.Tap(At(500, 300));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.back(), "s3cret!");
}

TEST_F(Widgets, DropdownOpensAListAndPicksAnOption) {
    GameObject* go = Box("Bank", {0, 0}, {200, 40});
    auto* caption = GameObject::Create("Label", go)->AddComponent<Text>();
    auto* dd = go->AddComponent<Dropdown>();
    dd->SetCaptionText(caption);
    dd->AddOptions({"VCB", "ACB", "BIDV"});
    std::vector<int> picked;
    dd->OnValueChanged().AddListener([&](int v) { picked.push_back(v); });
    dd->RefreshShownValue();
    EXPECT_EQ(caption->GetText(), "VCB");

    events.TapObject(go);
    ASSERT_TRUE(dd->IsExpanded());
    GameObject* item = dd->ListObject()->Find("Item 2: BIDV");
    ASSERT_NE(item, nullptr) << DumpTree(engine);
    events.TapObject(item);
    Step();
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(caption->GetText(), "BIDV");

    events.TapObject(go);
    events.Tap(At(600, 340));  // the blocker: closed, unchanged
    EXPECT_FALSE(dd->IsExpanded());
    dd->SetValue(9);  // clamped to the last option: no change
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(Widgets, LayoutGroupsPlaceVisibleChildrenBySiblingOrder) {
    GameObject* list = GameObject::Create("List", canvasObject);
    list->GetTransform()->SetSizeDelta({300, 500});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(10);
    v->SetPadding({5, 5, 20, 0});
    v->SetChildForceExpandHeight(false);
    std::vector<GameObject*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* r = GameObject::Create("Row" + std::to_string(i), list);
        r->GetTransform()->SetSizeDelta({100, 40.f + 10 * i});
        rows.push_back(r);
    }
    rows[1]->SetActive(false);
    v->Rebuild();
    // Top of the list is y = 250 in its own space; rows keep their heights.
    auto top = [](GameObject* g) { Rect r = g->GetTransform()->GetRect(); return g->GetTransform()->LocalPosition().y + r.YMax(); };
    EXPECT_FLOAT_EQ(top(rows[0]), 250 - 20);
    EXPECT_FLOAT_EQ(top(rows[2]), 250 - 20 - 40 - 10);
    EXPECT_FLOAT_EQ(v->PreferredSize().y, 20 + 40 + 10 + 60);

    GameObject* grid = GameObject::Create("Grid", canvasObject);
    grid->GetTransform()->SetSizeDelta({350, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(GameObject::Create("C" + std::to_string(i), grid));
    Step();  // the layout also runs by itself each frame
    auto corner = [](GameObject* c) {
        Rect r = c->GetTransform()->GetRect();
        Vector3 p = c->GetTransform()->LocalPosition();
        return Vector2{p.x + r.x, p.y + r.YMax()};
    };
    EXPECT_EQ(corner(cells[0]), (Vector2{-175, 200}));
    EXPECT_EQ(corner(cells[2]), (Vector2{-175 + 220, 200}));  // three fit in a row of 350
    EXPECT_EQ(corner(cells[3]), (Vector2{-175, 200 - 55}));
}

TEST_F(Widgets, TextKeepsMarkupAndMeasuresItsLines) {
    auto* t = Box("Chat", {0, 0}, {100, 10})->AddComponent<Text>();
    t->SetFontSize(20);  // a character is 10 wide, a line 23 high: ten characters a line
    t->SetText("<color=#ff0>Lan</color>: hi");
    EXPECT_EQ(t->GetText(), "<color=#ff0>Lan</color>: hi");
    EXPECT_EQ(t->PlainText(), "Lan: hi");
    EXPECT_FLOAT_EQ(t->PreferredWidth(), 70);
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 23);
    t->SetText("one two three four\nfive");  // "one two" / "three four" / "five"
    EXPECT_EQ(t->LineCount(), 3);
    t->SetText("");
    EXPECT_FLOAT_EQ(t->PreferredHeight(), 0);
}

TEST_F(Widgets, CameraTurnsScreenPointsIntoWorldPointsForCameraCanvases) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->GetTransform()->SetLocalPosition({100, 50, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(3.6f);  // 720 pixels show 7.2 units
    struct Case {
        Vector2 screen;
        Vector2 world;
    } cases[] = {{{640, 360}, {100, 50}}, {{0, 0}, {100 - 6.4f, 50 - 3.6f}}, {{1280, 540}, {106.4f, 51.8f}}};
    for (const Case& c : cases) {
        Vector3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, 0, 1e-4);
        Vector3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
    EXPECT_EQ(Camera::Main(), cam);

    // A world-space canvas is hit through the camera.
    GameObject* table = GameObject::Create("Table", nullptr, false);  // configured before it wakes
    table->AddComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
    table->SetActive(true);
    int clicks = 0;
    Button* b = MakeButton("Fish", {0, 0}, {1, 1}, &clicks, table);
    b->GetTransform()->SetLocalPosition({106, 51.5f, 0});
    events.Tap({1280 - 16, 540 - 10});  // (106.3, 51.7) in the world
    EXPECT_EQ(clicks, 1);
    events.TapObject(b->GetGameObject());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, BackKeyReadsDownForExactlyOneFrame) {
    std::vector<int64_t> downFrames;
    struct Poller : Component {
        std::vector<int64_t>* out;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::Escape)) out->push_back(GetEngine().FrameCount());
        }
    };
    GameObject::Create("P")->AddComponent<Poller>()->out = &downFrames;
    Step();
    Input::Current().PressBack();
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(downFrames, (std::vector<int64_t>{2}));
}

}  // namespace
}  // namespace Platform

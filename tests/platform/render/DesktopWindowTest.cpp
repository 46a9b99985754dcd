// The window's input and capture, on SDL's display-less video driver: events from the window go
// through the event system as the headless commands do, minimising pauses the program, and
// captures read what is drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/engine/device/ApplicationPause.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/RenderFixture.h"

namespace Platform::Render {
namespace {

// Opens a window of 400 by 300 with a canvas of the same size, so canvas units and window pixels
// are equal and positions can be worked out by hand.
class DesktopWindowTest : public Testing::RenderTest {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        window = DesktopWindow::Open(engine, {400, 300, "test", "", true}, &error);
        // Ends SetUp, and the test body is then not run.
        if (!window) GTEST_SKIP() << "no window: " << error;
        canvas = MakeCanvas("Canvas", {400, 300});
    }
    // Closes the window while the engine it was opened on still exists.
    void TearDown() override { window.reset(); }

    // Fills the button part of SDL's event union, so it suits button events only; motion events
    // are built where they are needed.
    SDL_Event Mouse(Uint32 type, Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        return e;
    }
    SDL_Event Key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        return e;
    }
    // Window pixels count downwards from the upper-left corner while canvas offsets count upwards
    // from the centre. A box at (-100, 80) has its centre at pixel (100, 70).
    Vector2 CentreOf(GameObject* go) {
        PixelRect r = *FrameLayout::ScreenRect(*go, 400, 300);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void Click(GameObject* go) {
        window->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, CentreOf(go)));
        window->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, CentreOf(go)));
    }

    std::unique_ptr<DesktopWindow> window;
    GameObject* canvas = nullptr;
};

TEST_F(DesktopWindowTest, ClicksTypingAndKeysReachTheTreeAsTheCommandsDo) {
    EXPECT_EQ(Screen::Width(), 400);
    // Under and Top cover exactly the same area; the one added later is drawn above and must win
    // the click.
    Image* under = Box("Under", canvas, {100, 40}, {-100, 80}, Color::White());
    int underClicks = 0, clicks = 0;
    under->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([&] { ++underClicks; });
    Image* top = Box("Top", canvas, {100, 40}, {-100, 80}, {1, 0, 0, 1});
    top->GetGameObject()->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    Image* fieldBox = Box("Field", canvas, {200, 30}, {0, 0}, Color::White());
    auto* field = fieldBox->GetGameObject()->AddComponent<InputField>();
    field->SetTextComponent(Label("Text", fieldBox->GetGameObject(), {200, 30}, {}, "", Color::Black()));
    bool closed = false;
    window->OnCloseRequested = [&] { closed = true; };

    Click(top->GetGameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(underClicks, 0);  // the topmost target takes it

    // The click gives the field the focus; the text and key events that follow carry no position
    // and go to the focused field.
    Click(fieldBox->GetGameObject());
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL delivers typed text as UTF-8 in a fixed array, so the copy is bounded and always ends in
    // a zero.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "xin chào");
    window->HandleEvent(text);
    window->HandleEvent(Key(SDLK_BACKSPACE));
    // One character went, and the two-byte letter before it is whole.
    EXPECT_EQ(field->GetText(), "xin chà");
    std::string submitted;
    field->OnSubmit().AddListener([&](const std::string& s) { submitted = s; });
    window->HandleEvent(Key(SDLK_RETURN));
    EXPECT_EQ(submitted, "xin chà");

    window->HandleEvent(Key(SDLK_ESCAPE));
    // The key press is looked up through Input only after a frame has run.
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->HandleEvent(quit);
    EXPECT_TRUE(closed);
}

TEST_F(DesktopWindowTest, DraggingAndTheWheelScrollTheViewUnderThePointer) {
    Image* view = Box("View", canvas, {200, 100}, {}, Color::White());
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    // The content is 400 high in a view of 100 and hangs from the upper edge, which leaves 300 to
    // scroll.
    GameObject* content = Rect("Content", view->GetGameObject(), {200, 400}, {}, {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    scroll->SetContent(content->GetTransform());
    // 1 is the top of the content and 0 its end.
    scroll->SetVerticalNormalizedPosition(1);
    Step();

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -1;  // towards the user: further down the list
    SDL_Event over{};
    over.type = SDL_MOUSEMOTION;
    over.motion.x = 200;
    over.motion.y = 150;
    // The wheel event is given no position here, so the pointer must be moved over the view first.
    window->HandleEvent(over);
    window->HandleEvent(wheel);
    // One notch: sixty units of the 300 the content overhangs.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 60.f / 300, 1e-3f);
    // The view covers x from 100 to 300, so 20 lies to its left. The position has to stay at 0.8.
    over.motion.x = 20;  // outside the view: the wheel does nothing
    window->HandleEvent(over);
    window->HandleEvent(wheel);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 60.f / 300, 1e-3f);

    scroll->SetVerticalNormalizedPosition(1);
    window->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, {200, 150}));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    // Six moves of ten pixels, 60 upwards in all from the press at 150. Dragging up pulls later
    // content into view, so the position falls below 1.
    for (int y = 140; y >= 90; y -= 10) {
        move.motion.x = 200;
        move.motion.y = y;
        window->HandleEvent(move);
    }
    window->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, {200, 90}));
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.f);
}

class PauseListener : public Component, public IApplicationPause {
public:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
    std::vector<bool> heard;
};

// Minimising pauses every listening component once; restoring (or maximising from the task bar)
// resumes it; other window events and a restore without a minimise tell nothing.
TEST_F(DesktopWindowTest, MinimisingAndRestoringPauseAndResumeTheListeners) {
    // The two listeners sit in separate trees, one under the canvas and one on an object of its
    // own, to show that the pause reaches both.
    auto* a = canvas->AddComponent<PauseListener>();
    auto* b = GameObject::Create("Other")->AddComponent<PauseListener>();
    const auto event = [&](Uint8 kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = kind;
        window->HandleEvent(e);
    };
    event(SDL_WINDOWEVENT_RESTORED);
    event(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(a->heard.empty());
    // The second minimise in a row adds nothing, and a maximise ends a pause as a restore does, so
    // these five events are heard as four calls.
    event(SDL_WINDOWEVENT_MINIMIZED);
    event(SDL_WINDOWEVENT_MINIMIZED);
    event(SDL_WINDOWEVENT_RESTORED);
    event(SDL_WINDOWEVENT_MINIMIZED);
    event(SDL_WINDOWEVENT_MAXIMIZED);
    EXPECT_EQ(a->heard, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(b->heard, a->heard);
}

TEST_F(DesktopWindowTest, CapturesReadTheWindowUntilItCloses) {
    Image* box = Box("Box", canvas, {100, 100}, {}, {0, 0, 1, 1});
    const Vector2 c = CentreOf(box->GetGameObject());
    Picture shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_EQ(shot.Width(), 400);
    EXPECT_NEAR(shot.GetPixel(static_cast<int>(c.x), static_cast<int>(c.y)).b, 1.f, 0.01f);
    // The software window is written into its surface directly, and shows what was drawn.
    EXPECT_TRUE(window->DrewDirectly()) << window->RendererName();
    window->DrawFrame();
    EXPECT_TRUE(window->DrewDirectly());
    // A capture takes the size asked for, whatever the size of the window.
    EXPECT_EQ(ScreenCapture::Capture(200, 150).Width(), 200);
    // From here captures have no window to read but must still give a picture, now without the
    // blue box.
    window.reset();
    shot = ScreenCapture::Capture(400, 300);
    EXPECT_LT(shot.GetPixel(static_cast<int>(c.x), static_cast<int>(c.y)).b, 1.f);  // the headless background
}

}  // namespace
}  // namespace Platform::Render

/*
 * Opens an SDL window for the engine and ties the two together through hooks. The pump hook turns
 * SDL events into pointer, key, text, scroll, resize and pause calls, and the draw hook lays out
 * the current scene, draws it and presents it. Screen capture goes through the same Render step
 * but reads the pixels back instead of presenting them. The hooks hold a plain pointer to the
 * window, so the destructor detaches them before it frees what they use.
 */
#include "platform/render/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/ApplicationPause.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/FontSet.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/TextPainter.h"

namespace Platform::Render {

namespace {

KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        // The back key of a device acts as Escape.
        case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LGUI: return KeyCode::LeftCommand;
        case SDLK_RGUI: return KeyCode::RightCommand;
        default: return KeyCode::None;
    }
}

// Wheel notches move a scroll view by this many of its own units.
constexpr float WheelStep = 60;

}  // namespace

DesktopWindow::DesktopWindow(Engine& engine) : engine_(engine) {}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Engine& engine, const Options& options, std::string* error) {
    // Reads SDL's error text while the half-built window still exists, before its destructor makes
    // further SDL calls.
    auto fail = [error](const std::string& why) -> std::unique_ptr<DesktopWindow> {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // Checked before SDL is touched, so this message carries no SDL error text.
    if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384) {
        if (error) *error = "the window size " + std::to_string(options.width) + "x" + std::to_string(options.height) + " is not usable";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display for the window");
    // From here on an early return runs the destructor, which copes with a partly built window and
    // balances the SDL_InitSubSystem above.
    std::unique_ptr<DesktopWindow> w(new DesktopWindow(engine));
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!w->window_) return fail("cannot open the window");
    if (!options.software) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    // Reached when software drawing was asked for and also when no accelerated renderer could be
    // made.
    if (!w->sdl_) w->sdl_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->sdl_) return fail("cannot draw into the window");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->sdl_, &info) == 0) w->rendererName_ = info.name;
    w->width_ = options.width;
    w->height_ = options.height;
    w->fonts_ = std::make_unique<FontSet>(options.fontFolder.empty() ? FontSet::DefaultFolder : options.fontFolder);
    w->measure_ = std::make_unique<TextPainter>(*w->fonts_);
    w->renderer_ = std::make_unique<FrameRenderer>(w->sdl_, *w->fonts_);
    w->OnCloseRequested = [] { Application::Quit(); };

    Screen::SetSize(w->width_, w->height_);
    DesktopWindow* self = w.get();
    // Capture draws at the window's size, so a request for another size is resampled here.
    ScreenCapture::SetHook([self](int width, int height) {
        Picture shot = self->Capture();
        if (shot.Width() == width && shot.Height() == height) return shot;
        // Another size: nearest pixels of the window's picture.
        Picture scaled(width, height);
        if (shot.Empty()) return scaled;
        // Integer scaling picks the source pixel: for a picture 100 wide from a window 200 wide, x
        // = 50 reads column 100.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                scaled.SetPixel(x, y, shot.GetPixel(x * shot.Width() / width, y * shot.Height() / height));
        return scaled;
    });
    // Measuring uses the same FontSet as the renderer, so both work from the same fonts.
    Text::SetMeasureHook([self](const Text& t, float wrap) { return self->measure_->Measure(t, wrap); });
    w->pumpHook_ = engine.AddPump([self] { self->PumpEvents(); });
    w->drawHook_ = engine.AddSystem(FramePhase::Draw, [self] { self->DrawFrame(); });
    // SDL_TEXTINPUT events, which feed the input fields, arrive only while text input is started.
    SDL_StartTextInput();
    Log::Info("window: " + std::to_string(w->width_) + "x" + std::to_string(w->height_) + " opened, renderer " + w->rendererName_);
    return w;
}

DesktopWindow::~DesktopWindow() {
    if (pumpHook_) engine_.RemoveSystem(pumpHook_);
    if (drawHook_) engine_.RemoveSystem(drawHook_);
    // Open installs these two hooks only after `renderer_` exists, so a window that failed earlier
    // does not clear hooks it never set.
    if (renderer_) {
        ScreenCapture::SetHook(nullptr);
        Text::SetMeasureHook(nullptr);
    }
    // The renderer and the painter were built on `fonts_`, and the renderer on `sdl_` too, so they
    // go first.
    renderer_.reset();
    measure_.reset();
    fonts_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last user of SDL shuts it down wholly (its desktop-bus connection too).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool DesktopWindow::DrewDirectly() const { return renderer_ && renderer_->DrewDirectly(); }

// Lays the scene out afresh on each call, so a capture shows the present state and not the last
// presented frame. Without a main camera the background is black.
void DesktopWindow::Render() {
    FrameLayout::Build(engine_, width_, height_, list_);
    Camera* cam = Camera::Main();
    renderer_->Draw(list_, cam ? cam->BackgroundColor() : Color::Black());
}

void DesktopWindow::DrawFrame() {
    Render();
    SDL_RenderPresent(sdl_);
}

Picture DesktopWindow::Capture() {
    Render();
    // Read before any present, since SDL does not promise the back buffer's contents afterwards.
    return renderer_->ReadPixels();
}

void DesktopWindow::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

// Looks only at the first raycast hit and climbs from it through its parents to the nearest active
// scroll view with content. That view takes the wheel even when its content fits and nothing
// moves, so an outer view is not tried.
void DesktopWindow::Scroll(Vector2 screenPoint, float wheelX, float wheelY) {
    for (const auto& hit : engine_.Service<EventSystem>().RaycastAll(screenPoint)) {
        for (GameObject* g = hit.graphic->GetGameObject(); g; g = g->Parent()) {
            auto* scroll = g->GetComponent<ScrollRect>();
            if (!scroll || !scroll->IsActiveAndEnabled() || !scroll->Content()) continue;
            const Transform* view = scroll->Viewport();
            const Vector2 content = scroll->Content()->Size(), seen = view ? view->Size() : Vector2{};
            // A view that scrolls one way takes either wheel; up and left show the start.
            const float amount = (wheelY != 0 ? wheelY : wheelX) * WheelStep;
            // The position is a fraction of the hidden length: content 1000 high in a view of 400
            // hides 600, so one notch up adds 60 / 600 = 0.1. The size test also keeps the divisor
            // above zero.
            if (scroll->Vertical() && content.y > seen.y)
                scroll->SetVerticalNormalizedPosition(scroll->VerticalNormalizedPosition() + amount / (content.y - seen.y));
            else if (scroll->Horizontal() && content.x > seen.x)
                scroll->SetHorizontalNormalizedPosition(scroll->HorizontalNormalizedPosition() - amount / (content.x - seen.x));
            return;
        }
        return;  // the topmost target is not in a scroll view
    }
}

void DesktopWindow::HandleEvent(const SDL_Event& e) {
    EventSystem& events = engine_.Service<EventSystem>();
    switch (e.type) {
        case SDL_QUIT:
            if (OnCloseRequested) OnCloseRequested();
            break;
        case SDL_WINDOWEVENT:
            // A zero size is ignored, so the last usable size stays in force for layout and
            // capture.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && e.window.data1 > 0 && e.window.data2 > 0) {
                width_ = e.window.data1;
                height_ = e.window.data2;
                Screen::SetSize(width_, height_);
            }
            // Minimised is the desktop's background: every component that listens for the pause
            // hears it, and the return when the window comes back.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                minimised_ = true;
                SendApplicationPause(engine_, true);
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
                       minimised_) {
                // The flag pairs each return with an earlier pause; restoring a window that was
                // maximised but never minimised sends nothing.
                minimised_ = false;
                SendApplicationPause(engine_, false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                leftDown_ = true;
                pointer_ = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                events.Press(pointer_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here, so EventSystem gets no Release
            // without its Press.
            if (e.button.button == SDL_BUTTON_LEFT && leftDown_) {
                leftDown_ = false;
                events.Release(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Remembered because Scroll is given this position for wheel events.
            pointer_ = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            events.Move(pointer_);
            break;
        case SDL_MOUSEWHEEL: {
            // SDL negates the values of a flipped wheel, and this turns them back. The precise
            // values keep fractions, so a quarter notch scrolls 15 units.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            Scroll(pointer_, flip * e.wheel.preciseX, flip * e.wheel.preciseY);
            break;
        }
        case SDL_TEXTINPUT: {
            GameObject* selected = events.CurrentSelectedGameObject();
            // Text typed while no input field is selected is dropped.
            if (auto* field = selected ? selected->GetComponent<InputField>() : nullptr) field->TypeText(e.text.text);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const KeyCode key = KeyOf(e.key.keysym.sym);
            // Keys without a mapping stop here; the characters they type still arrive as
            // SDL_TEXTINPUT.
            if (key == KeyCode::None) break;
            Input& input = engine_.Service<Input>();
            if (e.type == SDL_KEYUP) {
                input.ReleaseKey(key);
                break;
            }
            // Auto-repeat does not press the key again, but it does reach the field below, so a
            // held Backspace goes on deleting.
            if (e.key.repeat == 0) input.PressKey(key);
            // SDL sends no text event for these two keys, so the field gets them as control
            // characters.
            if (key == KeyCode::Backspace || key == KeyCode::Return) {
                GameObject* selected = events.CurrentSelectedGameObject();
                if (auto* field = selected ? selected->GetComponent<InputField>() : nullptr)
                    field->TypeText(key == KeyCode::Backspace ? "\b" : "\n");
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace Platform::Render

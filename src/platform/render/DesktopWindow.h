#pragma once
// DesktopWindow: the drawn front end. It opens one SDL window over an engine, draws the object tree
// at the end of every frame (the engine's Draw phase) and feeds the window's input into the same
// paths the headless program's commands use: the left mouse button presses, moves and releases the
// event system's pointer (clicks and drags on the topmost raycast target), the wheel scrolls the
// scroll view under the pointer, typed text, Backspace and Enter go to the selected input field,
// keys reach Input (Escape is the device's back key), the close button calls OnCloseRequested,
// and minimising and restoring the window pause and resume the program (SendApplicationPause).
// While open, the screen has the window's size, screen captures read the window and labels are
// measured with the real fonts. Main thread only; one window at a time.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/core/Math.h"
#include "platform/render/DrawList.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Renderer;

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform

namespace Platform::Render {

class FontSet;
class FrameRenderer;
class TextPainter;

class DesktopWindow {
public:
    struct Options {
        int width = 1280, height = 720;
        std::string title = "Portal";
        std::string fontFolder;  // empty: FontSet::DefaultFolder
        bool software = false;   // the software renderer even where an accelerated one exists
    };

    // The window, or nullptr with `error` when there is no display or SDL cannot start.
    static std::unique_ptr<DesktopWindow> Open(Engine& engine, const Options& options, std::string* error = nullptr);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // What the close button does (the application's quit unless set).
    std::function<void()> OnCloseRequested;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The renderer SDL chose ("software", "opengl", ...).
    const std::string& RendererName() const { return rendererName_; }
    // Whether the last frame was written into the window's surface directly (the software renderer).
    bool DrewDirectly() const;
    // Lays out and draws the tree, then shows it.
    void DrawFrame();
    // Reads the window's events and delivers them.
    void PumpEvents();
    // One event, as PumpEvents delivers it.
    void HandleEvent(const SDL_Event& event);
    // A picture of the window as the tree is now.
    Picture Capture();

private:
    explicit DesktopWindow(Engine& engine);
    Vector2 ToScreen(float x, float y) const { return {x, static_cast<float>(height_) - y}; }
    void Scroll(Vector2 screenPoint, float wheelX, float wheelY);
    void Render();

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextPainter> measure_;
    std::unique_ptr<FrameRenderer> renderer_;
    DrawList list_;
    int width_ = 0, height_ = 0;
    std::string rendererName_;
    uint64_t drawHook_ = 0, pumpHook_ = 0;
    bool leftDown_ = false;
    bool minimised_ = false;  // paused until the window is restored
    Vector2 pointer_;  // the last pointer position, in screen points
};

}  // namespace Platform::Render

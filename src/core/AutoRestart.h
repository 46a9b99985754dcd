#pragma once
// AutoRestart: reloads the open slot scene of the themes that can restart themselves (Dizuzad,
// Ocean, Gold Kingdom). Each theme's controller registers its view's restart while it lives, so
// this component needs to know no theme; RestartGame restarts every registered theme whose
// controller is still alive, in that order. A scene wires RestartGame; nothing in the code calls it.

#include <array>
#include <functional>
#include <memory>

#include "platform/engine/core/Component.h"

class AutoRestart : public Platform::Component {
public:
    enum class Theme { Dizuzad = 0, Ocean = 1, GoldKingdom = 2 };

    // Seconds before a restart, for the scene that wires it; no operation reads it.
    float TimeRestart = 10;

    // `restartApp` runs on RestartGame while `controller` lives (a later registration replaces it).
    static void RegisterTheme(Theme theme, const Platform::Object* controller, std::function<void()> restartApp);
    static void UnregisterTheme(Theme theme);

    void RestartGame();

    std::string TypeName() const override { return "AutoRestart"; }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        std::function<void()> restart;
    };
    static inline std::array<Entry, 3> themes_;
};

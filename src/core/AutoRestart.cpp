/*
 * Keeps one slot per theme in a shared table: a restart function and a weak token that tells
 * whether its controller still lives.
 */
#include "core/AutoRestart.h"

void AutoRestart::RegisterTheme(Theme theme, const Platform::Object* controller, std::function<void()> restartApp) {
    // A null controller leaves an earlier registration in place.
    if (!controller) return;
    themes_[static_cast<size_t>(theme)] = Entry{controller->LifeToken(), std::move(restartApp)};
}

void AutoRestart::UnregisterTheme(Theme theme) { themes_[static_cast<size_t>(theme)] = Entry{}; }

void AutoRestart::RestartGame() {
    for (auto& entry : themes_) {
        if (entry.owner.expired() || !entry.restart) continue;
        auto restart = entry.restart;  // a restart may register the theme again
        restart();
    }
}

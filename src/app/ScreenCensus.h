#pragma once
// ScreenCensus: `portal --check-screens`. Opens, one after another, every screen the program
// registers and runs the layout check on each at every census size:
//
//   - every scene the scene manager knows (the lobby first, then each game's, those of the bundles
//     included), as its builder makes it and once what it shows has stood still for a second of
//     real time (its start-up answers from the servers have come);
//   - in each scene (and, over the first, among the app-lifetime objects), every panel it keeps
//     hidden: an inactive layer of a root canvas, or an inactive object laid out as a screen of
//     its own or named as a popup, panel, window or dialog; inside an opened panel its own hidden
//     ones in turn. One of a kind: a panel whose path differs from one opened only in its numbers
//     (one under every row, cell or seat; every scene's copy of a window) is not opened again;
//   - over the scene that registered them, the templates (a copy each); over the lobby, every
//     mini-game window, built by its registered builder; over the multi-slot screen, every theme
//     canvas, made as the screen adds it (under its camera, where the screen's layout dresses it).
//
// Each is shown alone (a page's shown sibling pages are hidden while it shows), its empty texts
// get sample values of their kind (SampleText), and the check's lines are printed, each
// finding once, under a "census: ITEM" line. Items that cannot be opened get one line each with
// the reason. The run ends with "census: opened X of Y, N findings (P pending, M new) in S s" and
// fails when a finding of the lobby's own screens is not in the pending list (a game family's new
// findings are listed for its pending group). Each of its frames is one step of the clock
// (`step`). Before the census the bundles of a folder can be loaded, as the sandbox serves them,
// so that the screens find their pictures.

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Clock.h"

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform

// The program's clock when it may run the census: real time until Hold, then a clock that moves
// only when the census steps it, one frame's time a frame, so that what each screen shows when it
// is checked (how far its tweens and timers went) does not depend on how fast the machine runs.
class CensusClock final : public Platform::IClock {
public:
    Platform::Nanos Now() const override { return held_ ? now_ : real_.Now(); }
    void Hold() {
        if (!held_) now_ = real_.Now();
        held_ = true;
    }
    void Advance(double seconds) { now_ += Platform::SecondsToNanos(seconds); }

private:
    Platform::RealClock real_;
    bool held_ = false;
    Platform::Nanos now_ = 0;
};

class ScreenCensus {
public:
    struct Options {
        std::vector<std::pair<int, int>> sizes = {{1280, 720}, {1920, 1080}};
        std::set<std::string> pendingScreens;   // screens the check passes over (no layout yet)
        std::set<std::string> pendingFindings;  // findings left to their families: "layout: ..." lines
        std::function<bool(const std::string&)> hasLayout;
        std::string bundles;  // a folder of bundle files loaded first (searched below it); empty: none
        std::string lobby;    // the scene the census starts on and builds the loose items over
        std::string writeNew;  // a file that gets the findings not pending, by family; empty: none
        std::function<void()> step;  // moves the engine's clock one frame on, before each frame
    };

    ScreenCensus(Platform::Engine& engine, std::ostream& out, std::ostream& err);
    ~ScreenCensus();

    // Runs the census; the exit status: 0, or 1 when a finding of the lobby's screens is not pending.
    int Run(const Options& options);

    // The findings of a pending list: one "layout: SCREEN: PATH: FAULT" line each, blanks trimmed,
    // '#' lines and blank lines skipped.
    static std::set<std::string> ParseFindings(const std::string& text);
    // The sample a text of object `name` gets when empty: a sum of money, a player's name, a time,
    // a share, a count, a title or a line of words, by what its name says it shows; empty (the text
    // stays empty) when the name does not say.
    static std::string SampleText(const std::string& name);

private:
    struct Item;
    class Impl;
    Platform::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
};

#pragma once
// CommandRunner: carries out the headless program's commands on an engine. The program runs one
// frame after each command and between the frames of a waiting command; the runner never runs
// frames itself, so the same code serves the real clock and tests on a manual clock.
//
//     runner.Execute(command);              // acts at once, or starts a wait
//     while (runner.Busy()) engine.Frame(); // checked after each frame
//
// A command that cannot be carried out (no such object, a wait that timed out) is reported on the
// error stream and counted; the screen dump goes to the output stream.

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/Command.h"
#include "platform/engine/core/Math.h"

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform

namespace Platform::Render {
class FontSet;
class LayoutCheck;
}

class CommandRunner {
public:
    CommandRunner(Platform::Engine& engine, std::ostream& out, std::ostream& err);
    ~CommandRunner();

    // What the layout check (`check-layout`) passes over and asks. With `afterDump` every `dump`
    // runs it too, and its findings fail the script as a `check-layout` would.
    struct LayoutCheckSettings {
        bool afterDump = false;
        std::set<std::string> pending;  // screens still without a layout
        std::function<bool(const std::string&)> hasLayout;  // a layout file exists for the screen
        std::set<std::string> pendingFindings;  // whole finding lines passed over (the look pending list)
    };
    void SetLayoutCheck(LayoutCheckSettings settings) { layoutCheck_ = std::move(settings); }
    // Every `dump` also saves a picture of the screen as FOLDER/ROAD-NN.png, NN counting the dumps
    // from 01, so a road's screens can be looked at beside its dumps.
    void SetCaptureAtDump(std::string folder, std::string road) {
        captureFolder_ = std::move(folder);
        captureRoad_ = std::move(road);
    }

    // The waits for an object (wait-until-shown, wait-until-hidden, a command's wait for its
    // object) last `factor` times as long; they still end as soon as they are met.
    void SetPatience(double factor) { patience_ = factor; }

    // False when the command failed at once.
    bool Execute(const Command& command);
    // Parses and executes one line; false for a line that is not a command or a command that
    // failed. Blank and comment lines do nothing and succeed.
    bool ExecuteLine(const std::string& line);
    // True while a wait is running; a wait-until-shown that times out ends the wait as a failure.
    bool Busy();
    // A command that acts on an object (tap, hold, drag, hover, type) whose object is not shown
    // yet waits for it up to this long on the engine clock, then acts, or fails as not shown: a
    // road's step then holds however slowly the program reached the screen it acts on.
    static constexpr double ActWaitSeconds = 10;

    bool QuitRequested() const { return quit_; }
    // At the end of a run: prints and returns each pending finding whose object the checks looked
    // at and that never occurred. A note, not a failure: another road may reach the state that
    // shows it; a line no road finds any more comes off the list.
    std::vector<std::string> ReportPendingStale();
    // The line that opens each screen dump.
    static constexpr const char* ScreenMarker = "--- screen ---";
    int Failures() const { return failures_; }

    // Pointer moves of a `drag`, one a frame, before its release.
    static constexpr int DragSteps = 8;

    // The object a command path names, when it is shown.
    Platform::GameObject* FindShown(const std::string& path) const;
    // True when the object at `path` is as a wait-until-shown, -hidden or -usable command asks: usable
    // is shown and, when it is a control, interactable (its groups' too).
    bool Met(Command::Kind waitFor, const std::string& path) const;

private:
    bool Fail(const std::string& message);
    // Carries out `command`; with `mayWait`, one whose object is not shown waits for it instead.
    bool Execute(const Command& command, bool mayWait);
    // Prints the layout check's findings; false (a failure) when there are any.
    bool CheckLayout();
    // Writes a PNG picture of the screen to `path`; false when it cannot.
    static bool SaveCapture(const std::string& path);

    Platform::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    bool waiting_ = false;
    bool waitForObject_ = false;
    Command::Kind waitFor_ = Command::Kind::WaitUntilShown;  // what the object waited for is to become
    std::string waitPath_;
    std::string waitText_;  // what a wait-until-reads waits to read
    std::string holdPath_;  // released when the hold's wait ends
    Platform::Vector2 holdPoint_;  // where the held press began
    struct Drag {
        Platform::Vector2 from, to;
        int step = 0;
        int64_t frame = 0;  // the frame of the last step
    };
    std::optional<Drag> drag_;  // a drag under way
    std::optional<Command> act_;  // a command waiting for its object to be shown
    double deadline_ = 0;
    double patience_ = 1;
    bool quit_ = false;
    int failures_ = 0;
    LayoutCheckSettings layoutCheck_;
    std::string captureFolder_, captureRoad_;
    int dumps_ = 0;
    std::unique_ptr<Platform::Render::FontSet> fonts_;  // the check's, opened on its first run
    std::unique_ptr<Platform::Render::LayoutCheck> check_;
    std::set<std::string> lookPassed_, lookChecked_;  // of the pending findings, over the run
};

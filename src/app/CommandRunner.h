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

#include <ostream>
#include <string>

#include "app/Command.h"

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform

class CommandRunner {
public:
    CommandRunner(Platform::Engine& engine, std::ostream& out, std::ostream& err)
        : engine_(engine), out_(out), err_(err) {}

    // False when the command failed at once.
    bool Execute(const Command& command);
    // Parses and executes one line; false for a line that is not a command or a command that
    // failed. Blank and comment lines do nothing and succeed.
    bool ExecuteLine(const std::string& line);
    // True while a wait is running; a wait-until-shown that times out ends the wait as a failure.
    bool Busy();

    bool QuitRequested() const { return quit_; }
    // The line that opens each screen dump.
    static constexpr const char* ScreenMarker = "--- screen ---";
    int Failures() const { return failures_; }

    // The object a command path names, when it is shown.
    Platform::GameObject* FindShown(const std::string& path) const;

private:
    bool Fail(const std::string& message);

    Platform::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    bool waiting_ = false;
    bool waitForObject_ = false;
    std::string waitPath_;
    std::string holdPath_;  // released when the hold's wait ends
    double deadline_ = 0;
    bool quit_ = false;
    int failures_ = 0;
};

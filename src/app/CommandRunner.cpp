/*
 * Carries out parsed commands on the engine and keeps the state of whichever one needs more than a
 * frame. Execute either finishes a command at once or records a wait, a held press or a drag; the
 * caller then runs frames and asks Busy after each, and Busy moves that work forward until it
 * returns false. There is one set of wait fields with one deadline, so a command must have
 * finished before the next is executed. Failures of either stage go through Fail, which reports
 * and counts them.
 */
#include "app/CommandRunner.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/device/ApplicationPause.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/assets/SceneDump.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/ScreenCapture.h"
#include "platform/render/FontSet.h"
#include "platform/render/FrameLayout.h"
#include "platform/render/LayoutCheck.h"

#include <cmath>
#include <fstream>
#include <string_view>
#include <utility>

// Only references are kept, so the engine and both streams must outlive the runner.
CommandRunner::CommandRunner(Platform::Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {}

// Defined here, where FontSet and LayoutCheck are complete types; the header only declares them,
// and the unique_ptr members need the full types to delete them.
CommandRunner::~CommandRunner() = default;

// The result is false in every case, so a caller can report and return in one statement.
bool CommandRunner::Fail(const std::string& message) {
    err_ << "portal: " << message << std::endl;
    ++failures_;
    return false;
}

Platform::GameObject* CommandRunner::FindShown(const std::string& path) const {
    Platform::GameObject* go = engine_.Find(path);
    // An active object under an inactive parent counts as not shown.
    return go && go->ActiveInHierarchy() ? go : nullptr;
}

bool CommandRunner::Met(Command::Kind waitFor, const std::string& path) const {
    Platform::GameObject* go = FindShown(path);
    // An object that does not exist is hidden too, so a path that matches nothing meets this wait
    // at once.
    if (waitFor == Command::Kind::WaitUntilHidden) return go == nullptr;
    if (!go) return false;
    if (waitFor == Command::Kind::WaitUntilReads) {
        // The object's own line of the dump: the states its components describe.
        Platform::DumpOptions own;
        // Leaves the children out, so text on a child object does not satisfy a wait on its
        // parent.
        own.children = false;
        return Platform::DumpObject(*go, own).find(waitText_) != std::string::npos;
    }
    if (waitFor != Command::Kind::WaitUntilUsable) return true;
    auto* control = go->GetComponent<Platform::Selectable>();
    // An object without a Selectable has nothing to disable, so being shown is enough.
    return !control || control->IsInteractable();
}

bool CommandRunner::Execute(const Command& command) { return Execute(command, true); }

// With `mayWait` a pointer or typing command whose object is not shown is stored and retried by
// Busy. Busy passes false, so the second attempt acts or fails and cannot be put off again.
bool CommandRunner::Execute(const Command& command, bool mayWait) {
    if (mayWait) {
        const bool acts = command.kind == Command::Kind::Tap || command.kind == Command::Kind::Hold ||
                          command.kind == Command::Kind::Drag || command.kind == Command::Kind::Hover ||
                          command.kind == Command::Kind::Type;
        // A drag needs both its ends shown before it starts. Commands outside `acts`, such as
        // where, do not wait and fail at once.
        if (acts && (!FindShown(command.path) || (command.kind == Command::Kind::Drag && !FindShown(command.target)))) {
            act_ = command;
            waiting_ = true;
            waitForObject_ = false;
            // Patience stretches this limit: a factor of 3 makes the 10 seconds 30.
            deadline_ = engine_.Time() + ActWaitSeconds * patience_;
            return true;
        }
    }
    switch (command.kind) {
        case Command::Kind::Tap: {
            Platform::GameObject* go = FindShown(command.path);
            if (!go) return Fail("tap: " + command.path + " is not shown");
            engine_.Service<Platform::EventSystem>().ClickObject(go);
            return true;
        }
        case Command::Kind::Hold: {
            Platform::GameObject* go = FindShown(command.path);
            if (!go) return Fail("hold: " + command.path + " is not shown");
            auto& events = engine_.Service<Platform::EventSystem>();
            // Remembered now because the object may no longer exist when the press has to be
            // released.
            holdPoint_ = events.ScreenPointOf(go);
            events.PointerDownOn(go);
            holdPath_ = command.path;
            // A hold is a plain wait with `holdPath_` set; Busy sees the path when the time is up
            // and releases the press. Patience does not apply, since the length is part of the
            // gesture.
            waiting_ = true;
            waitForObject_ = false;
            deadline_ = engine_.Time() + command.seconds;
            return true;
        }
        case Command::Kind::Drag: {
            Platform::GameObject* go = FindShown(command.path);
            if (!go) return Fail("drag: " + command.path + " is not shown");
            Platform::GameObject* target = FindShown(command.target);
            if (!target) return Fail("drag: " + command.target + " is not shown");
            auto& events = engine_.Service<Platform::EventSystem>();
            const Platform::Vector2 from = events.ScreenPointOf(go), to = events.ScreenPointOf(target);
            // A mouse presses what lies on top: a drag that would start on something else is refused.
            Platform::GameObject* hit = events.Raycast(from);
            bool onObject = false;
            // Climbs from the object that was hit to its ancestors, so a hit on a button's label
            // counts as a hit on the button.
            for (Platform::GameObject* g = hit; g && !onObject; g = g->Parent()) onObject = g == go;
            if (!onObject)
                return Fail("drag: a press at the centre of " + command.path + " reaches " +
                            (hit ? hit->Path() : std::string("nothing")));
            events.Press(from);
            // Starts at step 0 with the current frame, so the first move has to wait for a later
            // frame than the press.
            drag_ = Drag{from, to, 0, engine_.FrameCount()};
            return true;
        }
        case Command::Kind::Hover: {
            Platform::GameObject* go = FindShown(command.path);
            if (!go) return Fail("hover: " + command.path + " is not shown");
            engine_.Service<Platform::EventSystem>().PointerEnterOn(go);
            return true;
        }
        case Command::Kind::Type: {
            Platform::GameObject* go = FindShown(command.path);
            if (!go) return Fail("type: " + command.path + " is not shown");
            auto* field = go->GetComponent<Platform::InputField>();
            if (!field) return Fail("type: " + command.path + " is not an input field");
            field->TypeText(command.text);
            return true;
        }
        case Command::Kind::Wait:
            waiting_ = true;
            waitForObject_ = false;
            // The time asked for is kept as it is; patience stretches only waits that can end
            // early.
            deadline_ = engine_.Time() + command.seconds;
            return true;
        case Command::Kind::WaitUntilShown:
        case Command::Kind::WaitUntilHidden:
        case Command::Kind::WaitUntilUsable:
        case Command::Kind::WaitUntilReads:
            waitFor_ = command.kind;
            // Must be set before Met is called, because Met reads the text from this field and not
            // from its arguments.
            waitText_ = command.text;
            // A condition that already holds starts no wait, so Busy is false right away.
            if (Met(waitFor_, command.path)) return true;
            waiting_ = true;
            waitForObject_ = true;
            waitPath_ = command.path;
            deadline_ = engine_.Time() + command.seconds * patience_;
            return true;
        case Command::Kind::Dump: {
            out_ << ScreenMarker << "\n" << Platform::DumpTree(engine_) << std::flush;
            // Counts each dump whether or not pictures are saved, so a picture's number is the
            // dump's place in the run.
            ++dumps_;
            if (!captureFolder_.empty()) {
                // Pads to two digits so that names sort in order: 7 gives "07" and 12 gives "12".
                const std::string number = (dumps_ < 10 ? "0" : "") + std::to_string(dumps_);
                const std::string path = captureFolder_ + "/" + captureRoad_ + "-" + number + ".png";
                if (!SaveCapture(path)) return Fail("dump: cannot write " + path);
            }
            // Without the setting a dump succeeds here; with it, layout findings make the dump
            // itself fail.
            return !layoutCheck_.afterDump || CheckLayout();
        }
        case Command::Kind::CheckLayout:
            return CheckLayout();
        case Command::Kind::Back:
            Platform::Input::Current().PressBack();
            return true;
        case Command::Kind::Pause:
        case Command::Kind::Resume:
            Platform::SendApplicationPause(engine_, command.kind == Command::Kind::Pause);
            return true;
        case Command::Kind::Where: {
            Platform::GameObject* go = FindShown(command.path);
            if (!go) return Fail("where: " + command.path + " is not shown");
            // The result is empty when no camera shows the object, which can happen though it is
            // active.
            auto r = Platform::Render::FrameLayout::ScreenRect(*go, Platform::Screen::Width(), Platform::Screen::Height());
            if (!r) return Fail("where: no camera shows " + command.path);
            out_ << "where " << command.path << " " << std::lround(r->x) << " " << std::lround(r->y) << " "
                 << std::lround(r->width) << " " << std::lround(r->height) << std::endl;
            return true;
        }
        case Command::Kind::Capture:
            // Fail runs only when saving did not work, and its false becomes the result.
            return SaveCapture(command.path) || Fail("capture: cannot write " + command.path);
        case Command::Kind::Quit:
            // Only raises a flag; the loop that runs the frames has to ask QuitRequested and stop.
            quit_ = true;
            return true;
    }
    return Fail("unknown command");
}

bool CommandRunner::SaveCapture(const std::string& path) {
    const std::vector<uint8_t> png = Platform::ScreenCapture::CaptureScreenshotAsTexture().EncodePng();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // A picture that encodes to no bytes is a failure, as is a stream that could not be opened or
    // written.
    return !png.empty() && file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

bool CommandRunner::CheckLayout() {
    // Both are made on the first check and reused, so a run that never checks does not pay for
    // them. The fonts come first because the check is built on them.
    if (!fonts_) fonts_ = std::make_unique<Platform::Render::FontSet>();
    if (!check_) check_ = std::make_unique<Platform::Render::LayoutCheck>(*fonts_);
    Platform::Render::LayoutCheck::Options options;
    options.width = Platform::Screen::Width();
    options.height = Platform::Screen::Height();
    options.hasLayout = layoutCheck_.hasLayout;
    options.pending = layoutCheck_.pending;
    options.pendingFindings = layoutCheck_.pendingFindings;
    auto report = check_->Check(engine_, options);
    // Gathers the results of all checks in the run, since a pending finding may occur on one
    // screen and not on another; ReportPendingStale needs the whole picture.
    lookPassed_.merge(report.passed);
    lookChecked_.merge(report.checked);
    const auto& findings = report.findings;
    for (const std::string& line : findings) out_ << line << "\n";
    // What shows at this instant only is told ("look: ..."), not failed: the run's timing decides it.
    for (const std::string& line : report.moments) out_ << "look:" << line.substr(std::string_view("layout:").size()) << "\n";
    out_ << std::flush;
    // Moments do not count here, so a check that printed only "look:" lines still succeeds.
    if (findings.empty()) return true;
    return Fail("check-layout: " + std::to_string(findings.size()) + " layout fault" + (findings.size() == 1 ? "" : "s") +
                " at " + std::to_string(options.width) + "x" + std::to_string(options.height));
}

std::vector<std::string> CommandRunner::ReportPendingStale() {
    // Works on what the checks have gathered so far, so it belongs after the last one; called
    // earlier, it could name findings that a later screen still shows.
    auto stale = Platform::Render::LayoutCheck::Stale(layoutCheck_.pendingFindings, lookPassed_, lookChecked_);
    for (const std::string& line : stale) out_ << "look-pending: not found in this run: " << line << "\n";
    out_ << std::flush;
    return stale;
}

bool CommandRunner::ExecuteLine(const std::string& line) {
    std::string error;
    auto command = Command::Parse(line, &error);
    // An empty error marks a blank or comment line, which succeeds without doing anything.
    if (!command) return error.empty() ? true : Fail(error);
    return Execute(*command);
}

// Moves the running command on by at most one step and tells whether it needs more frames. A drag
// is looked at first, then a command waiting for its object, then a wait or hold.
bool CommandRunner::Busy() {
    if (drag_) {
        // One move a frame, then the release at the drop point.
        if (engine_.FrameCount() == drag_->frame) return true;
        // Noting the frame makes further calls within it harmless: they return true without
        // another move.
        drag_->frame = engine_.FrameCount();
        auto& events = engine_.Service<Platform::EventSystem>();
        // Steps 1 to 8 move and the ninth releases. From x 100 to x 500, step 1 lands on 150, step
        // 4 on 300 and step 8 on 500, so the pointer is already at the drop point when it lets go.
        if (++drag_->step <= DragSteps) {
            events.Move(Platform::Vector2::LerpUnclamped(drag_->from, drag_->to, static_cast<float>(drag_->step) / DragSteps));
            return true;
        }
        events.Release(drag_->to);
        drag_.reset();
        return false;
    }
    if (!waiting_) return false;
    if (act_) {
        const bool shown = FindShown(act_->path) && (act_->kind != Command::Kind::Drag || FindShown(act_->target));
        // Goes on when the object is shown, even if the deadline has also passed.
        if (!shown && engine_.Time() < deadline_) return true;
        // The wait is cleared before Execute, not after, because a hold sets `waiting_` again for
        // its own time and that must survive.
        waiting_ = false;
        const Command command = *std::exchange(act_, std::nullopt);
        // Shown: it acts now (a hold or drag then runs its own course). At the deadline: it fails
        // as not shown, with the screen as it stood.
        if (!Execute(command, false) && !shown) err_ << ScreenMarker << "\n" << Platform::DumpTree(engine_) << std::flush;
        // A tap is over by now, while a hold has set a new wait and a drag has filled `drag_`;
        // those two keep the caller running frames.
        return waiting_ || drag_.has_value();
    }
    // Asked before the deadline, so a condition that comes true in the very frame the time runs
    // out still counts as met.
    if (waitForObject_ && Met(waitFor_, waitPath_)) {
        waiting_ = false;
        return false;
    }
    if (engine_.Time() < deadline_) return true;
    waiting_ = false;
    // A path here means the wait that just ended was a hold, so its press is still down and has to
    // be released.
    if (!holdPath_.empty()) {
        // The release goes to the held object even when it has been hidden meanwhile; when it is
        // gone (a fish that died), the press ends where it began, as a lifted finger does.
        auto& events = engine_.Service<Platform::EventSystem>();
        if (Platform::GameObject* go = engine_.Find(holdPath_)) events.PointerUpOn(go);
        else events.Release(holdPoint_);
        // Left set, the path would make the next wait that runs out release this object again.
        holdPath_.clear();
    }
    // A plain wait or a hold reaching its deadline has done its job; only a wait for an object has
    // failed by then.
    if (waitForObject_) {
        Fail(waitFor_ == Command::Kind::WaitUntilShown    ? "wait-until-shown: " + waitPath_ + " was not shown in time"
             : waitFor_ == Command::Kind::WaitUntilHidden ? "wait-until-hidden: " + waitPath_ + " was still shown"
             : waitFor_ == Command::Kind::WaitUntilReads  ? "wait-until-reads: " + waitPath_ + " did not read \"" + waitText_ + "\" in time"
                                                          : "wait-until-usable: " + waitPath_ + " was not usable in time");
        // What the wait saw instead: the screen as it stood when the wait gave up.
        err_ << ScreenMarker << "\n" << Platform::DumpTree(engine_) << std::flush;
    }
    return false;
}

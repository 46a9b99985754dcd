#pragma once
// Command: one line of the headless program's command language, read from a script file or the
// terminal. One command a line; blank lines and lines starting with "#" are skipped.
//
//   tap PATH                     presses the object at PATH (a button, a tile)
//   hold PATH SECONDS            presses the object at PATH and releases it SECONDS later (a tap
//                                is a press with an immediate release)
//   hover PATH                   moves the pointer onto the object at PATH (pointer enter)
//   drag PATH TO-PATH            drags with the pointer as a mouse does: presses at the centre of
//                                PATH, moves over a few frames to the centre of TO-PATH and
//                                releases there (through the raycast: what lies on top gets it)
//   type PATH TEXT...            types the rest of the line into the input field at PATH
//   wait SECONDS                 lets the client run for that long
//   wait-until-shown PATH [S]    lets it run until PATH is shown (at most S seconds, default 30)
//   wait-until-hidden PATH [S]   lets it run until PATH is not shown (hidden or gone; at most S
//                                seconds, default 30): a badge or a spinner that ends a download
//   wait-until-reads PATH S TEXT lets it run until PATH is shown and its line of the dump (its
//                                components' states: a text, a count) holds TEXT, at most S
//                                seconds: a figure a message brings, not a fixed time
//   dump                         prints the visible screen as text
//   where PATH                   prints the object's rectangle in window pixels (x y width height,
//                                from the upper-left corner)
//   capture FILE                 saves a picture of the screen as PNG (the window's pixels when
//                                one is open)
//   check-layout                 prints each layout fault of what is shown ("layout: ..." lines,
//                                see Platform::Render::LayoutCheck); fails when there is one
//   back                         presses the device's back key (Escape) for the next frame
//   pause                        the program goes to the background (Platform::ApplicationPause)
//   resume                       the program comes back from the background
//   quit                         ends the program
//
// PATH is "/Root/Child/..." from a scene root, "Child/Grandchild" below any shown object, or an
// object name found anywhere among the shown objects.

#include <optional>
#include <string>
#include <string_view>

struct Command {
    enum class Kind { Tap, Type, Wait, WaitUntilShown, WaitUntilHidden, WaitUntilUsable, WaitUntilReads, Dump, Quit, Where, Capture, Hover, Hold, CheckLayout, Back, Pause, Resume, Drag };

    static constexpr double DefaultShownTimeout = 30;

    Kind kind = Kind::Dump;
    std::string path;
    std::string target;  // a drag's TO-PATH
    std::string text;
    double seconds = 0;

    // A command, or std::nullopt with the reason in `error`; a blank or comment line gives
    // std::nullopt with an empty error.
    static std::optional<Command> Parse(std::string_view line, std::string* error = nullptr);
};

#pragma once
// LayoutCheck: finds what on the shown screens is still on the builder's defaults instead of a
// layout asset, or laid out so that a player cannot read or reach it. It walks what is shown
// (active, in an enabled canvas, not fully transparent through canvas groups, with an area) at the
// screen size and gives one line a fault, "layout: SCREEN: PATH: FAULT":
//
//   - a shown screen with no layout: nothing applied one (its root's ScreenLayout() is empty) or
//     no layout file of that name exists. Its objects are not looked at further: every one of them
//     would be on its defaults.
//   - a shown graphic (image, raw image, text) or interactive element with no geometry from a
//     layout. Counted as laid out: Look().geometry; a child a layout group of its parent places; a
//     screen's root (a root object, or one named as a screen with SetScreenLayout, as
//     Layouts::Apply does); an object carrying a root canvas (the canvas fits it to the screen); and
//     a child that fills its parent exactly (anchors 0 0 1 1, no offsets) when the parent is laid
//     out, since the parent's rule places it.
//   - an interactive element (button, toggle, input field, slider, dropdown, scroll view) whose
//     centre the event system's raycast does not resolve to it or a child: it resolves to nothing,
//     to something else of the element's own panel, or to an invisible catcher. The panels are the
//     layers of the screen: the shown children of a root canvas (and the canvas's own object), and
//     the children of a popup holder (an object whose first child is a shown veil over the whole
//     window), ordered as the event system orders hits. Only the frontmost panel is looked at: the
//     topmost layer holding a visible raycast target over the whole canvas (or an invisible one
//     with controls of its own), with the layers in front of it; when no layer covers the canvas,
//     every layer. An element under a visible part of a layer in front of its own lies under a
//     panel opened over it (a floating window, a popup), which is how it should be; so does one
//     under a shown veil over the whole window that a panel of its own layer opened (the veil's
//     panel: the veil when it holds the panel's content, else its parent), unless it is one of
//     that panel's own controls. Skipped: elements under a canvas group that lets rays through
//     (not meant to be tapped), and those in a scroll view's content whose centre lies outside its
//     viewport (a player scrolls them into view).
//   - a text that does not fit its rect at its size with the real font (wrapped at the rect's width
//     when it wraps), unless the layout let it overflow.
//   - a graphic or interactive element reaching outside the canvas (more than a pixel), unless it
//     lies in a scroll view's content.
//   - an image with neither a picture nor a colour from a layout (Look().picture, Look().color).
//
// Screens named in the pending list are skipped. The names are ScreenLayout() names, or a root's
// name when nothing named its screen. The check only reads the tree.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Platform {
class Engine;
}

namespace Platform::Render {

class FontSet;

class LayoutCheck {
public:
    struct Options {
        int width = 1280, height = 720;  // the screen in pixels
        // Whether a layout file exists for a screen name; unset: every named screen has one.
        std::function<bool(const std::string&)> hasLayout;
        std::set<std::string> pending;  // screens not checked yet
    };

    explicit LayoutCheck(FontSet& fonts) : fonts_(fonts) {}

    // The findings on what `engine` shows, in tree order; empty when all is laid out.
    std::vector<std::string> Run(Engine& engine, const Options& options);

    // The screen names of a pending list: one a line, blanks trimmed, '#' starts a comment.
    static std::set<std::string> ParsePending(const std::string& text);

    // Slack, in pixels, before a rect counts as too small or reaching outside.
    static constexpr float Slack = 1.f;

private:
    FontSet& fonts_;
};

}  // namespace Platform::Render

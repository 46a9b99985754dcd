#pragma once
// LayoutCheck: finds what on the shown screens is still on the builder's defaults instead of a
// layout asset, or laid out so that a player cannot read or reach it. It walks what is shown
// (active, in an enabled canvas, not fully transparent through canvas groups, with an area) at the
// screen size and gives one line a fault, "layout: SCREEN: PATH: FAULT":
//
//   - a shown screen with no layout: nothing applied one (its root has no LayoutLook::Screen) or
//     no layout file of that name exists. Its objects are not looked at further: every one of them
//     would be on its defaults.
//   - a shown graphic (image, raw image, text) or interactive element with no geometry from a
//     layout. Counted as laid out: LayoutLook marks geometry; a child a layout group of its parent places; a
//     screen's root (a root object, or one named as a screen with LayoutLook::SetScreen, as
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
//   - an image with neither a picture nor a colour from a layout (LayoutLook marks picture, color).
//
// And what a player sees on screen, judged on what the window draws (FrameLayout's list):
//
//   - a text set to end in an ellipsis that its rect cannot hold whole ("Your balan…"): cut at the
//     width, or wrapped lines cut below. (A text without the ellipsis that does not fit is clipped:
//     the fit fault above.)
//   - an interactive element of the frontmost panel mostly covered: more than half of the part of
//     its rect that can be seen (window, scroll viewport) lies under opaque pixels drawn after it
//     by objects outside it (alpha at least one half: colour times picture pixel, so a picture's
//     transparent parts, a look-only glow or a hollow frame, cover nothing; texts do not count).
//     Passed over as covers: a layer in front whose own object is no control (a window or popup
//     opened over it, which is how it should be while that is open); a control in front counts (the
//     floating buttons of the overlay over a table's close button). Elements under a veil that a
//     panel of their own layer opened are covered while it is open, as for the tap; a control that
//     cannot be used now is not judged (bets under a spinning wheel), nor one whose tap at its
//     centre is already reported. One that is mostly covered only with look-only copies made while
//     playing counted (a coin flying over a seat's button; they take no taps) is a moment, not a
//     finding.
//   - an image whose picture does not show: its sprite names a picture no loaded bundle holds
//     (drawn as a flat box of its colour) or one that does not decode (nothing drawn); or it has no
//     picture at all, and no colour of its own (a layout's, or a code colour other than white): a
//     blank white box. A raw image without its picture counts the same.
//   - a text drawn over another text of its screen, both at half strength or more and neither a
//     copy made while playing (a "(Clone)" or a part of one: code moves those): their glyph boxes
//     (the size each needs, placed in its rect by its alignment) share a quarter of the smaller one
//     or more, and nothing opaque drawn between them or over both hides that part (a panel opened
//     over a table's labels). Not counted: a text and one inside it, and a copy of the same words a
//     few pixels off (a shadow).
//   - a text that reads as an object's name: equal to its object's or an ancestor's name, where that
//     name is an identifier (no blank, and an underscore or a capital after a small letter:
//     "BtnDizuzad", not "Poker").
//   - a control that cannot be used drawn as when it can: its own interactable flag off, no disabled
//     sprite to swap to, no canvas group dimming it, and its target graphic still shows the
//     colour and picture its layout gave it (code that recoloured or re-pictured it, or any graphic
//     of its own, after the layout is taken to show its state).
//
// Screens named in the pending list are skipped. The names are LayoutLook::Screen names, or a root's
// name when nothing named its screen. Findings listed whole in the look-pending list are passed
// over and noted as seen; a pending line whose object was looked at by every kind (its screen
// checked, for an interactive element its panel the frontmost) is noted too, so that a run can tell
// the lines that no longer occur (Stale). The check only reads the tree.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Platform {
class Engine;
}

namespace Platform::Render {

class FontSet;
class PictureSource;

class LayoutCheck {
public:
    struct Options {
        int width = 1280, height = 720;  // the screen in pixels
        // Whether a layout file exists for a screen name; unset: every named screen has one.
        std::function<bool(const std::string&)> hasLayout;
        std::set<std::string> pending;  // screens not checked yet
        std::set<std::string> pendingFindings;  // whole finding lines passed over (ParsePendingLines)
    };

    // What one run found and saw.
    struct Report {
        std::vector<std::string> findings;  // not pending, in tree order
        // Findings about what shows at this instant rather than how a screen is laid out (a text
        // drawn over another while an effect plays): a run's timing decides whether they show, so
        // a script run prints them without failing; the census counts them as findings.
        std::vector<std::string> moments;
        std::set<std::string> passed;       // pending findings that occurred
        std::set<std::string> checked;      // "layout: SCREEN: PATH: " of each object every kind looked at
    };

    explicit LayoutCheck(FontSet& fonts);
    ~LayoutCheck();

    // The findings on what `engine` shows (the moments after them); empty when all is laid out.
    std::vector<std::string> Run(Engine& engine, const Options& options);
    Report Check(Engine& engine, const Options& options);

    // The screen names of a pending list: one a line, blanks trimmed, '#' starts a comment.
    static std::set<std::string> ParsePending(const std::string& text);
    // The finding lines of a look-pending list: one a line, blanks around trimmed; a line whose
    // first mark is '#' is a comment (a finding may hold '#' itself).
    static std::set<std::string> ParsePendingLines(const std::string& text);
    // The pending lines that no longer occur: not passed, though their object was checked.
    static std::vector<std::string> Stale(const std::set<std::string>& pending, const std::set<std::string>& passed,
                                          const std::set<std::string>& checked);

    // Slack, in pixels, before a rect counts as too small or reaching outside.
    static constexpr float Slack = 1.f;

private:
    FontSet& fonts_;
    std::unique_ptr<PictureSource> pictures_;  // decoded pictures, kept between runs
};

}  // namespace Platform::Render

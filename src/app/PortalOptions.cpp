/*
 * Turns the words of a command line into a filled-in options struct, or into a reason for refusing
 * them, and holds the help text that describes the same options. Parsing is one pass from left to
 * right in which an option that takes a value also uses up the word after it. Rules that tie
 * options to each other are tested once the pass is over, so the order of the words does not
 * matter to them. The parser prints nothing and opens none of the files it is given: the caller
 * gets the reason as text. A new option needs both a branch in the parser and an entry in the help
 * text.
 */
#include "app/PortalOptions.h"

#include <cstdio>

// The first bad word ends the parse, and the options gathered so far are dropped with it. `args`
// must not hold the program's name, since index 0 is already read as an option. `error` may be
// null and is written only on failure, so a caller has to look at the result and not at the text.
// An option given twice keeps its last value.
std::optional<PortalOptions> PortalOptions::Parse(const std::vector<std::string>& args, std::string* error) {
    // Stores the reason and yields the empty result in one expression, so each check can report
    // and leave with a single `return fail(...)`.
    auto fail = [error](std::string reason) -> std::optional<PortalOptions> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    PortalOptions o;
    // `i` also moves inside the body when an option takes a value. With `--data d --window`,
    // `--data` at 0 advances `i` to 1, and the loop goes on at 2 with `--window`.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns before the checks below the loop, so `--help` alone succeeds without
        // `--deployment`. Words after it are not looked at, but a bad word before it has already
        // failed the parse.
        if (a == "--help" || a == "-h") {
            o.help = true;
            return o;
        }
        // Each option handled here ends in `continue`; without it the word would fall through to
        // the table of string options below and be refused as unknown.
        if (a == "--window") {
            o.window = true;
            continue;
        }
        if (a == "--check-layout") {
            o.checkLayout = true;
            continue;
        }
        if (a == "--check-screens") {
            o.checkScreens = true;
            continue;
        }
        if (a == "--size") {
            if (i + 1 >= args.size()) return fail("--size needs WIDTHxHEIGHT");
            const std::string& v = args[++i];
            int w = 0, h = 0;
            char x = 0, extra = 0;
            // The trailing `%c` catches leftovers: `1280x720` converts three items and passes,
            // `1280x720p` converts four and `1280x` two, and both are refused. The limits are
            // inclusive, so `64x8192` is accepted.
            if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 64 ||
                h < 64 || w > 8192 || h > 8192)
                return fail("--size needs WIDTHxHEIGHT, each 64 to 8192 (not " + v + ")");
            o.width = w;
            o.height = h;
            continue;
        }
        if (a == "--patience") {
            if (i + 1 >= args.size()) return fail("--patience needs a factor");
            const std::string& v = args[++i];
            double f = 0;
            char extra = 0;
            // One converted item means the whole word was a number: `2.5` gives 1, `2.5s` gives 2.
            // The range is written as a negated "inside" test because comparisons with NaN are
            // false, so `nan` is refused too; `f < 1 || f > 20` would let it through.
            if (std::sscanf(v.c_str(), "%lf%c", &f, &extra) != 1 || !(f >= 1 && f <= 20))
                return fail("--patience needs a factor from 1 to 20 (not " + v + ")");
            o.patience = f;
            continue;
        }
        // The options that only store a string share one path: the chain picks the field and the
        // lines after it check and store the value. Its last branch returns, so the pointer is set
        // by then.
        std::string* target = nullptr;
        if (a == "--deployment") target = &o.deployment;
        else if (a == "--data") target = &o.data;
        else if (a == "--script") target = &o.script;
        else if (a == "--assets") target = &o.assets;
        else if (a == "--trust-certificate") target = &o.trustCertificate;
        else if (a == "--layout-pending") target = &o.layoutPending;
        else if (a == "--look-pending") target = &o.lookPending;
        else if (a == "--capture-at-dump") target = &o.captureAtDump;
        else if (a == "--census-bundles") target = &o.censusBundles;
        else if (a == "--census-new") target = &o.censusNew;
        else return fail("unknown option " + a);
        // An empty value is refused because an empty field is how the checks after the loop
        // recognise an option that was not given.
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(a + " needs a value");
        *target = args[++i];
    }
    // Tested here and not in the loop, since `--deployment` may come anywhere among the words.
    if (o.deployment.empty()) return fail("--deployment FILE is required");
    // Headless there is nothing drawn to capture.
    if (!o.captureAtDump.empty() && !o.window) return fail("--capture-at-dump needs --window");
    // Either census option alone is enough to fail: `--census-new out.txt` without
    // `--check-screens` is refused, wherever the two would stand.
    if ((!o.censusBundles.empty() || !o.censusNew.empty()) && !o.checkScreens)
        return fail("--census-bundles and --census-new need --check-screens");
    return o;
}

// The defaults and limits quoted in this text are typed by hand, not taken from the struct or the
// parser. A change to the 1280x720 size, the `data` folder or the patience range of 1 to 20 has to
// be made here as well.
std::string PortalOptions::Usage() {
    // In a raw string line breaks, quotes and indentation are printed as they stand, and a closing
    // parenthesis directly followed by a double quote ends it. The reverse order, as after the
    // word quit in the `--script` entry, is harmless.
    return R"(usage: portal --deployment FILE [--data DIR] [--script FILE] [--assets DIR]
              [--trust-certificate FILE] [--window] [--size WxH] [--check-layout]
              [--layout-pending FILE] [--look-pending FILE] [--capture-at-dump FOLDER] [--patience F]
              [--check-screens [--census-bundles DIR] [--census-new FILE]]
       portal --help

Runs the game-portal client on the real clock, headless unless --window is given. It starts as
the app does: fetches and decrypts the server configuration, reads the bundle manifest,
downloads the shared bundle and shows the lobby. It then carries out commands, one a line, from a script file or the terminal.

Options:
  --deployment FILE  the deployment file (JSON): the services' base addresses, the configuration
                     addresses and the configuration key of the portal installation to run against
  --data DIR         the folder of the stored settings and the bundle cache (default: ./data)
  --script FILE      read the commands from FILE; the program ends after its last line
                     (default: read them from the terminal until end of input or "quit")
  --assets DIR       the folder of the shipped data files, such as the phrase tables
                     (default: the assets folder of the source tree it was built from)
  --trust-certificate FILE
                     also trust the certificate authority in FILE (PEM) for TLS connections,
                     such as the sandbox voice server's own certificate
  --window           draw the client in a desktop window (needs a display) and take the
                     mouse and keyboard there; without --script it stays open until closed
  --size WxH         the screen's size in pixels, the window's or the headless one's
                     (default 1280x720)
  --check-layout     run check-layout after every dump; a finding fails the script
  --layout-pending FILE
                     the screens the layout check passes over, one name a line ('#' starts
                     a comment): those still without a layout
  --look-pending FILE
                     findings the layout check passes over, each the whole "layout: ..." line
                     (lines starting with '#' are comments); at the end of a script run those
                     that did not occur though their object was checked are listed
  --capture-at-dump FOLDER
                     with --window: save a picture of the window at every dump, as
                     FOLDER/ROAD-NN.png (ROAD the script's name, NN the dump's number from 01)
  --patience F       a script's waits for an object (the bounds of the wait-until
                     commands, and how long tap, hold, drag, hover and type wait for
                     an object not shown yet) last F times as long (1 to 20; default 1): for a
                     slow build on a busy machine; a wait still ends as soon as it is met
  --check-screens    the screen census: once the script (if any) is done, open every scene,
                     panel, popup, window and template the program registers, one after
                     another, with sample texts, and run the layout check on each at 1280x720
                     and 1920x1080; prints the findings, what it could not open and why, and
                     "census: opened X of Y, N findings ..."; fails on a finding not in --look-pending
  --census-bundles DIR
                     with --check-screens: load the bundle files below DIR first
  --census-new FILE  with --check-screens: write the findings not pending to FILE, by family
  --help             this text

Commands:
  tap PATH                   press the object at PATH (a button, a game tile); an object not
                             shown yet is waited for, at most 10 seconds
  hold PATH SECONDS          press the object at PATH and release it SECONDS later
  drag PATH TO-PATH          drag as a mouse does: press at PATH's centre, move to TO-PATH's, release
  type PATH TEXT...          type the rest of the line into the input field at PATH
  wait SECONDS               let the client run for that long
  wait-until-shown PATH [S]  let it run until PATH is shown, at most S seconds (default 30)
  wait-until-hidden PATH [S] let it run until PATH is hidden or gone, at most S seconds (default 30)
  wait-until-usable PATH [S] let it run until PATH is shown and, when it is a control, can be used
                             (interactable), at most S seconds (default 30)
  wait-until-reads PATH S TEXT let it run until PATH is shown and its line of the dump holds
                             TEXT (the rest of the line), at most S seconds
  dump                       print the visible screen as text, one object a line
  where PATH                 print PATH's rectangle in window pixels: x y width height
  capture FILE               save a picture of the screen as PNG
  check-layout               print each layout fault of the shown screens, one "layout: SCREEN:
                             PATH: FAULT" line each (no layout, no geometry from a layout, a
                             control a tap at its centre misses or mostly covered, a text too
                             long for its rect or cut by an ellipsis, outside the canvas, an image
                             with no picture or colour or whose picture does not load, a text that
                             is an object's name, a control that cannot be used drawn as one that
                             can); fails on any
  back                       press the device's back key (Escape)
  pause                      send the program to the background
  resume                     bring the program back from the background
  quit                       end the program
Blank lines and lines starting with "#" are skipped. PATH is "/Root/Child/..." from a scene root,
or an object's name, or "Child/Grandchild" below any shown object.

Exit status: 0 when every command succeeded, 1 when one failed (a script stops at the first
failure), 2 for a bad command line or deployment file.
)";
}

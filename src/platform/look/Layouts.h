#pragma once
// Layouts: the look of the screens as assets. A screen NAME is laid out by the layout file
// "layouts/NAME.layout" (the app package's asset folder, or a loaded bundle's entry of that path;
// the format is in docs/layouts.md). Builders make the tree, its names and its controllers; the
// layout then sets rectangles, pictures, colours, text settings and layout groups by object path.
//
// Install hooks an engine once: every scene is laid out by the file of its name right after its
// builder ran (its paths start with a root's name, and each root is named after the scene), and
// every template registered with Resources::AddTemplate by the file of its path. Apply lays out a
// sub-screen, popup or window built by code (paths start below the root; "." is the root).
// Objects made later under a laid-out root get their rules too; copies keep what the template got.

#include <functional>
#include <string>

namespace Platform {

class Engine;
class GameObject;

class Layouts {
public:
    static void Install(Engine& engine);
    // Names `root` as screen `screen` (whether or not it has a file) and applies its file.
    static void Apply(GameObject* root, const std::string& screen);
    // Whether a layout file exists for the screen (in the current engine).
    static bool Has(const std::string& screen);
    // How a "caption" line's phrase is shown: `show` puts the phrase into the caption's text and
    // keeps it in the current language.
    static void SetPhraseShower(Engine& engine, std::function<void(GameObject* caption, const std::string& phrase)> show);
};

}  // namespace Platform

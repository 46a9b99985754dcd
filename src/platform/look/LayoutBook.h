#pragma once
// LayoutBook: the layout files of one engine by screen name, and the pictures they name. A screen
// NAME's file is the resource "layouts/NAME.layout": a registered text or a file of the app
// package's asset folder, else the entry of that path in a loaded bundle. Each file is read and
// parsed once and kept; a screen with no file is looked for again only once the loaded bundles
// change. Problems are logged once for each file and line.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/look/LayoutFile.h"

namespace Platform {

class Engine;
class GameObject;

class LayoutBook {
public:
    explicit LayoutBook(Engine& engine);
    static LayoutBook& Of(Engine& engine);

    // The resource path of a screen's file, or "" when the name cannot be one.
    static std::string FilePath(const std::string& screen);
    // The parsed file, or null when the screen has none. The files it imports are found the same
    // way (a theme in the app package serves the bundles' files too).
    std::shared_ptr<const LayoutFile> Find(const std::string& screen);

    // A picture by resource path (the asset folder, then the loaded bundles), or null.
    SpritePtr FindSprite(const std::string& path);

    // Logs "FILE:LINE: message" unless that file and line were logged before.
    void Report(const LayoutFile& file, int line, const std::string& message);

    // Shows a phrase in a caption's text (the program's phrase tables, following the language);
    // without one the caption shows the phrase's name.
    using PhraseShower = std::function<void(GameObject* caption, const std::string& phrase)>;
    void SetPhraseShower(PhraseShower shower) { phrases_ = std::move(shower); }
    const PhraseShower& Phrases() const { return phrases_; }

private:
    void ForgetMissesIfBundlesChanged();

    Engine& engine_;
    std::map<std::string, std::shared_ptr<const LayoutFile>> files_;  // null: none found
    std::map<std::string, SpritePtr> sprites_;                        // null: none found
    std::vector<std::string> bundles_;                                // names when misses were cached
    std::set<std::string> reading_;  // files being read (their imports are read first)
    std::set<std::pair<std::string, int>> reported_;
    std::map<std::string, int> counts_;
    PhraseShower phrases_;
};

}  // namespace Platform

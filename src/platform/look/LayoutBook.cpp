/*
 * Finds layout files by screen name and sprites by path, looking in the resources first and then
 * in the loaded bundles. Both lookups cache what they find, and cache a miss as a null entry that
 * lasts until the set of loaded bundles changes. Parsing a file may call back into Find for its
 * imports, so the paths being read are tracked to stop a cycle. Problems are logged through
 * Report, once per file and line.
 */
#include "platform/look/LayoutBook.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Platform {

namespace {
constexpr const char* kFolder = "layouts/";
constexpr const char* kExtension = ".layout";
constexpr const char* kPictureType = "picture";
constexpr int kMaxReports = 100;
}  // namespace

LayoutBook::LayoutBook(Engine& engine) : engine_(engine) {}

LayoutBook& LayoutBook::Of(Engine& engine) { return engine.Service<LayoutBook>(); }

// Turns "menu/main" into "layouts/menu/main.layout". An empty result means the name is unusable,
// and a name ending in '/' is refused because it would leave a file called just ".layout".
std::string LayoutBook::FilePath(const std::string& screen) {
    std::string path = kFolder + screen + kExtension;
    return !screen.empty() && screen.size() < 256 && screen.back() != '/' && IsSafeResourcePath(path) ? path : std::string();
}

// A newly loaded bundle may hold what was missing before. Both caches are purged together because
// they share bundles_: once it is updated, the other lookup would no longer notice the change.
// Entries that were found stay, even if their bundle is gone.
void LayoutBook::ForgetMissesIfBundlesChanged() {
    std::vector<std::string> now;
    for (const auto& b : AssetBundle::LoadedBundles()) now.push_back(b->Name());
    if (now == bundles_) return;
    bundles_ = std::move(now);
    for (auto it = files_.begin(); it != files_.end();) it = it->second ? std::next(it) : files_.erase(it);
    for (auto it = sprites_.begin(); it != sprites_.end();) it = it->second ? std::next(it) : sprites_.erase(it);
}

std::shared_ptr<const LayoutFile> LayoutBook::Find(const std::string& screen) {
    const std::string path = FilePath(screen);
    if (path.empty()) return nullptr;
    // Found files are kept: the common case costs one lookup, and the bundles are looked at only
    // for screens without a file.
    if (auto it = files_.find(path); it != files_.end() && it->second) return it->second;
    ForgetMissesIfBundlesChanged();
    if (auto it = files_.find(path); it != files_.end()) return it->second;
    // A file's imports are found as screens are; one that leads back to a file being read finds
    // nothing (the parser reports it).
    if (!reading_.insert(path).second) return nullptr;
    // Re-enters Find while this call is still parsing and may add to files_, so the result below
    // is stored by a fresh lookup of the path.
    const LayoutFile::Importer importer = [this](const std::string& name) { return Find(name); };
    std::shared_ptr<const LayoutFile> file;
    if (auto text = engine_.Service<Resources>().FindText(path)) {
        file = std::make_shared<const LayoutFile>(LayoutFile::Parse(path, text->text, importer));
    } else {
        // The first bundle with the path wins. Its name goes into the file's name, so a logged
        // problem shows which bundle it came from.
        for (const auto& bundle : AssetBundle::LoadedBundles()) {
            if (const BundleResource* r = bundle->FindResource(path)) {
                file = std::make_shared<const LayoutFile>(LayoutFile::Parse(bundle->Name() + ":" + path, r->data, importer));
                break;
            }
        }
    }
    // Needed for misses as well; a path left in the set would be taken for a cycle on the next
    // search.
    reading_.erase(path);
    if (file)
        for (const auto& p : file->Problems()) Report(*file, p.line, p.message);
    // Stores null too, which spares later calls the search.
    files_[path] = file;
    return file;
}

SpritePtr LayoutBook::FindSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end() && it->second) return it->second;
    ForgetMissesIfBundlesChanged();
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    SpritePtr found = engine_.Service<Resources>().FindSprite(path);
    for (const auto& bundle : AssetBundle::LoadedBundles()) {
        if (found) break;
        const BundleResource* r = bundle->FindResource(path);
        if (!r || r->type != kPictureType) continue;
        std::string error;
        auto pic = Picture::Decode(reinterpret_cast<const uint8_t*>(r->data.data()), r->data.size(), &error);
        // A picture that does not decode is passed over, and a later bundle may still supply the
        // path.
        if (!pic || pic->Empty()) continue;
        auto s = std::make_shared<Sprite>();
        // Named as the renderer's by-name lookup ("Sprites/<name>") would find it again.
        const std::string prefix = "Sprites/";
        // "Sprites/ui/ok" becomes "ui/ok"; a path without the prefix is kept whole.
        s->name = path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
        s->size = {static_cast<float>(pic->Width()), static_cast<float>(pic->Height())};
        s->picture = std::make_shared<const Picture>(std::move(*pic));
        found = s;
    }
    sprites_[path] = found;
    return found;
}

void LayoutBook::Report(const LayoutFile& file, int line, const std::string& message) {
    // Tested before counting, so repeats do not use up the file's allowance. Of several problems
    // on one line, the first is the one logged.
    if (!reported_.insert({file.Name(), line}).second) return;
    // A hostile file cannot flood the log: past a hundred lines of one file, one note and silence.
    int& count = counts_[file.Name()];
    if (++count > kMaxReports) {
        if (count == kMaxReports + 1) Log::Warning(file.Name() + ": more problems, not logged");
        return;
    }
    Log::Warning(file.Name() + ":" + std::to_string(line) + ": " + message);
}

}  // namespace Platform

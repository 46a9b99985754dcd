/*
 * Keeps one table for each kind of asset, keyed by resource path, and answers every load from its
 * table first. Sprites and texts that are not there are looked up on disk through FindFile and
 * ReadFile, and a successful result is put in the table, so later loads share the same object.
 * Clips and templates come from registration alone. Templates are held by handle, not owned, so
 * one destroyed elsewhere counts as missing. The tables change without locking, even during loads.
 */
#include "platform/engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Platform {

namespace fs = std::filesystem;

// A check of the text alone; links are dealt with in FindFile. Backslashes are refused because
// Windows treats them as separators, which the split on '/' would not see. Whole parts are
// compared: "a/../b" is refused, while "a..b" passes.
bool IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/'))
        if (part == "." || part == "..") return false;
    return true;
}

Resources::Resources(Engine& engine) : engine_(engine) {}

Resources& Resources::Current() { return Engine::Current().Service<Resources>(); }

void Resources::Missing(const std::string& kind, const std::string& path) const {
    Log::Error("resource not found: " + kind + " '" + path + "'");
}

void Resources::AddSprite(const std::string& path, SpritePtr sprite) { sprites_[path] = std::move(sprite); }

void Resources::AddSprites(const std::string& path, std::vector<SpritePtr> sprites) {
    spriteLists_[path] = std::move(sprites);
}

// The name keeps the extension here: "Tables/words.txt" gives "words.txt", whereas a text read
// from a file is named by its stem, "words".
void Resources::AddText(const std::string& path, std::string text) {
    auto t = std::make_shared<TextAsset>();
    t->name = fs::path(path).filename().string();
    t->text = std::move(text);
    texts_[path] = std::move(t);
}

void Resources::AddClip(const std::string& path, AudioClipPtr clip) { clips_[path] = std::move(clip); }

// Made on first use, and made again if the object has been destroyed, since the handle then yields
// null. Without DontDestroyOnLoad the next scene load would destroy the holder and the templates
// under it.
GameObject* Resources::Holder() {
    if (GameObject* h = holder_.Get()) return h;
    GameObject* h = GameObject::Create("[Resources]", nullptr, false);
    DontDestroyOnLoad(h);
    holder_ = Handle<GameObject>(h);
    return h;
}

// The builder receives the holder so that it can create the object in place; the overload below
// then has no need to move it. A null result registers nothing.
GameObject* Resources::AddTemplate(const std::string& path, const std::function<GameObject*(GameObject*)>& build) {
    if (!build) return nullptr;
    GameObject* made = build(Holder());
    if (made) AddTemplate(path, made);
    return made;
}

void Resources::AddTemplate(const std::string& path, GameObject* object) {
    if (!object) return;
    if (object->Parent() != Holder()) object->SetParent(Holder(), false);
    // Registering the same object again must not destroy it, hence the comparison. The table is
    // updated before the hook runs, so the hook can already load the template by its path.
    if (GameObject* old = templates_[path].Get(); old && old != object) Destroy(old);
    templates_[path] = Handle<GameObject>(object);
    if (templateHook_) templateHook_(path, object);
}

std::vector<std::string> Resources::TemplatePaths() const {
    std::vector<std::string> paths;
    // A destroyed template keeps its entry in the map until it is replaced or removed, so dead
    // handles are filtered out here.
    for (const auto& [path, made] : templates_)
        if (made.IsAlive()) paths.push_back(path);
    return paths;
}

bool Resources::Remove(const std::string& path) {
    // The counts are added, not joined with ||, which would stop at the first hit and leave the
    // same path in the other tables. Sprites and texts cached from files go too, so the next load
    // reads the disk again.
    bool any = sprites_.erase(path) + spriteLists_.erase(path) + texts_.erase(path) + clips_.erase(path) > 0;
    if (auto it = templates_.find(path); it != templates_.end()) {
        if (GameObject* g = it->second.Get()) Destroy(g);
        templates_.erase(it);
        any = true;
    }
    return any;
}

// Looks at the tables only: a file on disk that has not been loaded yet gives false.
bool Resources::Has(const std::string& path) const {
    return sprites_.count(path) || spriteLists_.count(path) || texts_.count(path) || clips_.count(path) ||
           (templates_.count(path) && templates_.at(path).IsAlive());
}

// The exact name is tried first, then each extension in the order given, so with both logo.png and
// logo.jpg present "logo" finds the PNG.
std::optional<fs::path> Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) const {
    if (!IsSafeResourcePath(path)) {
        Log::Error("resource path refused: '" + path + "'");
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(root_, ec);
    // A file reached through a link that points out of the asset folder is not an asset.
    auto inside = [&](const fs::path& p) {
        std::error_code e;
        const fs::path real = fs::weakly_canonical(p, e);
        if (e) return false;
        // Compares whole path parts after links are resolved. With root /data/assets, the file
        // /data/assets2/a.png differs at the second name and is outside, though a plain string
        // prefix test would accept it.
        auto [r, q] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        return r == root.end();
    };
    const fs::path base = root_ / path;
    if (fs::is_regular_file(base, ec) && inside(base)) return base;
    for (const auto& ext : extensions) {
        fs::path p = base;
        // Appends to the name instead of replacing an extension: "chip.v2" becomes "chip.v2.png".
        p += ext;
        if (fs::is_regular_file(p, ec) && inside(p)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const fs::path& file) const {
    std::error_code ec;
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    const auto size = fs::file_size(file, ec);
    if (ec || size > MaxFileBytes) {
        Log::Error("resource file cannot be read: " + file.string() + (ec ? "" : " (too large)"));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("resource file cannot be opened: " + file.string());
        return std::nullopt;
    }
    std::string data(static_cast<size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    // Cuts the buffer to what was really read; if the file shrank after its size was taken, no
    // zero bytes are left at the end.
    data.resize(static_cast<size_t>(in.gcount()));
    return data;
}

SpritePtr Resources::DecodeSprite(const std::string& path, const fs::path& file) const {
    auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    std::string error;
    auto pic = Picture::Decode(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(), &error);
    if (!pic) {
        Log::Error("resource '" + path + "' is not a picture: " + error);
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = file.stem().string();
    s->size = {static_cast<float>(pic->Width()), static_cast<float>(pic->Height())};
    s->picture = std::make_shared<const Picture>(std::move(*pic));
    return s;
}

// Failures are not cached, so a missing or broken picture is tried again on the next call.
SpritePtr Resources::LookUpSprite(const std::string& path, bool logMiss) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    if (auto file = FindFile(path, {".png", ".jpg", ".jpeg"})) {
        if (auto s = DecodeSprite(path, *file)) {
            sprites_[path] = s;
            return s;
        }
        // The file exists but could not be read or decoded. That has been logged already, even for
        // FindSprite, so no miss is reported.
        return nullptr;
    }
    if (logMiss) Missing("sprite", path);
    return nullptr;
}

SpritePtr Resources::LoadSprite(const std::string& path) { return LookUpSprite(path, true); }
SpritePtr Resources::FindSprite(const std::string& path) { return LookUpSprite(path, false); }

// Looks for a registered list, then a folder, then a single sprite already in the table, which is
// returned as a list of one.
std::vector<SpritePtr> Resources::LoadSprites(const std::string& path) {
    if (auto it = spriteLists_.find(path); it != spriteLists_.end()) return it->second;
    if (IsSafeResourcePath(path)) {
        std::error_code ec;
        const fs::path dir = root_ / path;
        if (fs::is_directory(dir, ec)) {
            std::vector<fs::path> files;
            for (auto& e : fs::directory_iterator(dir, ec)) {
                const std::string ext = e.path().extension().string();
                if (e.is_regular_file() && (ext == ".png" || ext == ".jpg" || ext == ".jpeg")) files.push_back(e.path());
            }
            // Directory order is unspecified, so sorting keeps indexes stable. The order is by
            // text: "chip_10.png" comes before "chip_2.png".
            std::sort(files.begin(), files.end());
            std::vector<SpritePtr> out;
            for (auto& f : files)
                if (auto s = DecodeSprite(path, f)) out.push_back(s);
            // Even an empty result is cached; files added to the folder later are not seen until
            // Remove is called for this path.
            spriteLists_[path] = out;
            return out;
        }
    }
    if (auto s = sprites_.find(path); s != sprites_.end()) return {s->second};
    Missing("sprite list", path);
    return {};
}

// Follows the same steps as LookUpSprite: table, file, then an optional log line for a miss.
TextAssetPtr Resources::LookUpText(const std::string& path, bool logMiss) {
    if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    if (auto file = FindFile(path, {".txt", ".json", ".bytes", ".csv", ".xml"})) {
        if (auto data = ReadFile(*file)) {
            auto t = std::make_shared<TextAsset>();
            t->name = file->stem().string();
            t->text = std::move(*data);
            texts_[path] = t;
            return t;
        }
        return nullptr;
    }
    if (logMiss) Missing("text asset", path);
    return nullptr;
}

TextAssetPtr Resources::LoadText(const std::string& path) { return LookUpText(path, true); }
TextAssetPtr Resources::FindText(const std::string& path) { return LookUpText(path, false); }

AudioClipPtr Resources::LoadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    Missing("sound clip", path);
    return nullptr;
}

// Returns the template itself, not a copy, so changes made to it show in later copies.
GameObject* Resources::LoadTemplate(const std::string& path) {
    if (auto it = templates_.find(path); it != templates_.end())
        if (GameObject* g = it->second.Get()) return g;
    Missing("template", path);
    return nullptr;
}

}  // namespace Platform

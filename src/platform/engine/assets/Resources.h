#pragma once
// Resources: assets by path ("Sprites/Chips/chip_100", "Prefabs/PopupConfirm"), as the editor's
// resource folders and loaded bundles offered them. Scene builders and bundles register sprites,
// sprite lists, text assets, sound clips and object templates under a path; what is not registered
// is looked for as a file under the asset folder (PNG and JPEG pictures become sprites; text files
// become text assets), with or without its extension. A missing resource, or a path that tries to
// leave the asset folder, is a logged error and an empty result, never a crash.
//
// Templates live, inactive, under a hidden app-lifetime holder; Instantiate copies them.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/TextAsset.h"

namespace Platform {

class Engine;
class GameObject;

class Resources {
public:
    explicit Resources(Engine& engine);
    static Resources& Current();

    // Where files are looked for ("assets" below the working folder unless set).
    void SetAssetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& AssetRoot() const { return root_; }

    // Registration by path (a later registration replaces an earlier one).
    void AddSprite(const std::string& path, SpritePtr sprite);
    void AddSprites(const std::string& path, std::vector<SpritePtr> sprites);
    void AddText(const std::string& path, std::string text);
    void AddClip(const std::string& path, AudioClipPtr clip);
    // A template built now by `build` under the holder (its parent argument).
    GameObject* AddTemplate(const std::string& path, const std::function<GameObject*(GameObject* holder)>& build);
    // An existing object becomes the template (it moves under the holder).
    void AddTemplate(const std::string& path, GameObject* object);
    // Runs for every template registered, right after it is (the layout pass dresses it there).
    using TemplateHook = std::function<void(const std::string& path, GameObject* made)>;
    void SetTemplateHook(TemplateHook hook) { templateHook_ = std::move(hook); }
    // Forgets whatever is registered under the path; false when nothing was.
    bool Remove(const std::string& path);
    bool Has(const std::string& path) const;
    // The paths of the templates registered now (the screen census copies each).
    std::vector<std::string> TemplatePaths() const;

    // Loading; a miss logs an error and returns an empty result.
    SpritePtr LoadSprite(const std::string& path);
    std::vector<SpritePtr> LoadSprites(const std::string& path);
    TextAssetPtr LoadText(const std::string& path);
    AudioClipPtr LoadClip(const std::string& path);
    GameObject* LoadTemplate(const std::string& path);
    // The same without the log line when nothing is there (optional assets such as layouts).
    SpritePtr FindSprite(const std::string& path);
    TextAssetPtr FindText(const std::string& path);

    // Largest file read from the asset folder.
    static constexpr uintmax_t MaxFileBytes = 64ull * 1024 * 1024;

private:
    // The file for a resource path, or nothing when it is unsafe or absent.
    std::optional<std::filesystem::path> FindFile(const std::string& path, const std::vector<std::string>& extensions) const;
    std::optional<std::string> ReadFile(const std::filesystem::path& file) const;
    SpritePtr DecodeSprite(const std::string& path, const std::filesystem::path& file) const;
    SpritePtr LookUpSprite(const std::string& path, bool logMiss);
    TextAssetPtr LookUpText(const std::string& path, bool logMiss);
    GameObject* Holder();
    void Missing(const std::string& kind, const std::string& path) const;

    Engine& engine_;
    std::filesystem::path root_ = "assets";
    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, std::vector<SpritePtr>> spriteLists_;
    std::map<std::string, TextAssetPtr> texts_;
    std::map<std::string, AudioClipPtr> clips_;
    std::map<std::string, Handle<GameObject>> templates_;
    Handle<GameObject> holder_;
    TemplateHook templateHook_;
};

// A resource path is safe when it is relative and has no "." or ".." parts.
bool IsSafeResourcePath(const std::string& path);

}  // namespace Platform

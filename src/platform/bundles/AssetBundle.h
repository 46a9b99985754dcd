#pragma once
// AssetBundle: a loaded bundle. While it is loaded, the scenes it lists can be loaded by name and
// its resources found by path. Loaded bundles are process-wide; the scene registry learns of them
// through the load observer, which is told of every load and unload (and, when it is set, of the
// bundles loaded before). Two bundles of one name are never loaded at once. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/Hash128.h"

namespace Platform {

class AssetBundle {
public:
    class LoadObserver {
    public:
        virtual ~LoadObserver() = default;
        virtual void OnBundleLoaded(const AssetBundle& bundle) = 0;
        virtual void OnBundleUnloaded(const AssetBundle& bundle, bool unloadAllLoadedObjects) = 0;
    };

    // Reads a bundle file and loads it; nullptr, with `error`, when the bytes are not a bundle or a
    // bundle of the same name is loaded already.
    static std::shared_ptr<AssetBundle> Load(std::string url, Hash128 version, std::string_view bytes,
                                             std::string& error);
    // The same from contents already read.
    static std::shared_ptr<AssetBundle> Load(std::string url, Hash128 version, BundleContents contents,
                                             std::string& error);

    const std::string& Name() const { return name_; }
    const std::string& Url() const { return url_; }
    const Hash128& Version() const { return version_; }
    const std::vector<std::string>& SceneNames() const { return scenes_; }
    const std::vector<BundleResource>& Resources() const { return resources_; }
    const BundleResource* FindResource(std::string_view path) const;
    bool HasScene(std::string_view name) const;
    bool IsLoaded() const { return loaded_; }

    // Makes its scenes and resources unavailable; with `unloadAllLoadedObjects` the observer also
    // destroys what was made from them. Nothing when already unloaded.
    void Unload(bool unloadAllLoadedObjects);

    static std::vector<std::shared_ptr<AssetBundle>> LoadedBundles();
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view url, const Hash128& version);
    static std::shared_ptr<AssetBundle> FindLoadedByName(std::string_view name);
    static void UnloadAll(bool unloadAllLoadedObjects);
    // nullptr clears it. The observer must outlive its registration.
    static void SetLoadObserver(LoadObserver* observer);

private:
    AssetBundle() = default;
    std::string name_;
    std::string url_;
    Hash128 version_;
    std::vector<std::string> scenes_;
    std::vector<BundleResource> resources_;
    bool loaded_ = false;
};

}  // namespace Platform

#include "platform/bundles/AssetBundle.h"

#include <algorithm>
#include <exception>

#include "platform/engine/core/Log.h"

namespace Platform {

namespace {
struct Registry {
    std::vector<std::shared_ptr<AssetBundle>> loaded;
    AssetBundle::LoadObserver* observer = nullptr;
};
Registry& TheRegistry() {
    static Registry r;
    return r;
}

// The observer belongs to another subsystem: its failure is logged, not passed on.
template <class F>
void Tell(F&& f) {
    auto* o = TheRegistry().observer;
    if (!o) return;
    try {
        f(*o);
    } catch (const std::exception& e) {
        Log::Error(std::string("bundle load observer failed: ") + e.what());
    } catch (...) {
        Log::Error("bundle load observer failed");
    }
}
}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Load(std::string url, Hash128 version, std::string_view bytes,
                                               std::string& error) {
    auto contents = BundleArchive::Decode(bytes, error);
    if (!contents) return nullptr;
    return Load(std::move(url), version, std::move(*contents), error);
}

std::shared_ptr<AssetBundle> AssetBundle::Load(std::string url, Hash128 version, BundleContents contents,
                                               std::string& error) {
    if (FindLoadedByName(contents.name)) {
        error = "a bundle named \"" + contents.name + "\" is loaded already";
        return nullptr;
    }
    auto b = std::shared_ptr<AssetBundle>(new AssetBundle());
    b->name_ = std::move(contents.name);
    b->url_ = std::move(url);
    b->version_ = version;
    b->scenes_ = std::move(contents.scenes);
    b->resources_ = std::move(contents.resources);
    b->loaded_ = true;
    TheRegistry().loaded.push_back(b);
    Tell([&](LoadObserver& o) { o.OnBundleLoaded(*b); });
    return b;
}

const BundleResource* AssetBundle::FindResource(std::string_view path) const {
    if (!loaded_) return nullptr;
    for (const auto& r : resources_)
        if (r.path == path) return &r;
    return nullptr;
}

bool AssetBundle::HasScene(std::string_view name) const {
    return loaded_ && std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end();
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!loaded_) return;
    loaded_ = false;
    auto& list = TheRegistry().loaded;
    // Keep this bundle alive through the observer call even if the registry held the last owner.
    std::shared_ptr<AssetBundle> self;
    for (auto& p : list)
        if (p.get() == this) self = p;
    std::erase_if(list, [this](auto& p) { return p.get() == this; });
    Tell([&](LoadObserver& o) { o.OnBundleUnloaded(*this, unloadAllLoadedObjects); });
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::LoadedBundles() { return TheRegistry().loaded; }

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view url, const Hash128& version) {
    for (auto& b : TheRegistry().loaded)
        if (b->url_ == url && b->version_ == version) return b;
    return nullptr;
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoadedByName(std::string_view name) {
    for (auto& b : TheRegistry().loaded)
        if (b->name_ == name) return b;
    return nullptr;
}

void AssetBundle::UnloadAll(bool unloadAllLoadedObjects) {
    auto all = TheRegistry().loaded;
    for (auto& b : all) b->Unload(unloadAllLoadedObjects);
}

void AssetBundle::SetLoadObserver(LoadObserver* observer) {
    TheRegistry().observer = observer;
    for (auto& b : LoadedBundles()) Tell([&](LoadObserver& o) { o.OnBundleLoaded(*b); });
}

}  // namespace Platform

/*
 * Resolves a draw item to pixels: a picture it carries wins, then its sprite's, then a bundle
 * resource found by sprite or object name. Bundle lookups go through two caches: decoded_ holds
 * pictures and failed decodes, missing_ the paths no bundle had. BeginFrame must run after bundles
 * change, or a path in missing_ stays unfound.
 */
#include "platform/render/PictureSource.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/core/GameObject.h"
#include "platform/render/LogOnce.h"

namespace Platform::Render {

PictureSource::Found PictureSource::Find(const DrawItem& item) {
    if (item.picture) return {item.picture, item.picture->Empty()};
    if (item.sprite) {
        if (item.sprite->picture) return {item.sprite->picture, item.sprite->picture->Empty()};
        if (item.sprite->name.empty()) return {};
        return FromBundles(SpritePrefix, item.sprite->name);
    }
    if (item.object && !item.object->Name().empty()) return FromBundles(SkinPrefix, item.object->Name());
    return {};
}

void PictureSource::BeginFrame() {
    std::vector<const AssetBundle*> now;
    for (const auto& b : AssetBundle::LoadedBundles()) now.push_back(b.get());
    // Compared in order, so a reordering also clears missing_; decoded_ stays, as its entries
    // check their own bundle.
    if (now == bundles_) return;
    bundles_ = std::move(now);
    missing_.clear();
}

PictureSource::Found PictureSource::FromBundles(const char* prefix, const std::string& name) {
    path_.assign(prefix);
    path_ += name;
    const std::string& path = path_;
    if (missing_.count(path)) return {};
    if (auto it = decoded_.find(path); it != decoded_.end()) {
        // A null picture here is a remembered failed decode, reported again without another try
        // while its bundle stays loaded.
        if (auto bundle = it->second.bundle.lock(); bundle && bundle->IsLoaded()) return {it->second.picture, !it->second.picture};
        decoded_.erase(it);
    }
    for (const auto& bundle : AssetBundle::LoadedBundles()) {
        const BundleResource* r = bundle->FindResource(path);
        if (!r || r->type != ResourceType) continue;
        std::string error;
        auto pic = Picture::Decode(reinterpret_cast<const uint8_t*>(r->data.data()), r->data.size(), &error);
        std::shared_ptr<const Picture> shared;
        if (pic && !pic->Empty()) shared = std::make_shared<const Picture>(std::move(*pic));
        else LogOnce("picture:" + bundle->Name() + ":" + path,
                     "window: " + path + " of bundle " + bundle->Name() + " is not a picture: " + error, LogLevel::Error);
        // The first bundle with a picture resource settles the path, even when decoding fails;
        // later bundles are not tried.
        decoded_[path] = {bundle, shared};
        return {shared, !shared};
    }
    missing_.insert(path);
    return {};
}

}  // namespace Platform::Render

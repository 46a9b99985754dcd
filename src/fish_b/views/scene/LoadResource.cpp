/*
 * Passes asset requests on to the engine's current Resources and stores no results; callers such
 * as PrefabManager do the caching.
 */
#include "fish_b/views/scene/LoadResource.h"

#include "platform/engine/assets/Resources.h"

namespace Vantora {

Platform::GameObject* LoadResource::Load(const std::string& url) const {
    return Platform::Resources::Current().LoadTemplate(url);
}

std::vector<Platform::SpritePtr> LoadResource::LoadAll(const std::string& url) const {
    return Platform::Resources::Current().LoadSprites(url);
}

std::vector<Platform::AudioClipPtr> LoadResource::LoadAllAssetsAtPath(const std::string& /*path*/) const {
    std::vector<Platform::AudioClipPtr> clips;
    // A path whose clip doesn't load is skipped, so the result has no nulls and may be shorter
    // than bundleClips.
    for (const auto& path : bundleClips)
        if (auto clip = Platform::Resources::Current().LoadClip(path)) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace Vantora

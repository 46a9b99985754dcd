#pragma once
// LoadResource: reads the game's bundle content: one asset by path, a sheet with its sprites,
// or every sound clip the bundle holds. The scene must carry it (it is never made on demand).

#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class LoadResource : public BSingleton<LoadResource> {
public:
    // The object template under the path, or nullptr (logged).
    Platform::GameObject* Load(const std::string& url) const;
    // The sprites cut from the sheet under the path (empty, logged, when there is none).
    std::vector<Platform::SpritePtr> LoadAll(const std::string& url) const;
    // Every sound clip of the bundle; the path is not used.
    std::vector<Platform::AudioClipPtr> LoadAllAssetsAtPath(const std::string& path) const;

    // The bundle's clip paths, as its manifest lists them.
    std::vector<std::string> bundleClips;

    std::string TypeName() const override { return "LoadResource"; }
};

}  // namespace Vantora

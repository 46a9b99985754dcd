#pragma once
// AvatarManager: every picture that shows the local player's avatar (AvatarRadio), so that a new
// avatar shows on all of them at once. Made on first use and kept for the process.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Object.h"

namespace Vurev {

class AvatarRadio;

class AvatarManager {
public:
    static AvatarManager& Instance();

    void AddRadio(AvatarRadio* radio);
    // Shows avatar `id` on every living picture, dropping the destroyed ones.
    void SetAvatar(int32_t id);

    std::vector<Platform::Handle<AvatarRadio>> listRadio;
};

}  // namespace Vurev

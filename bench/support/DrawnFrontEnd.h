#pragma once
// The front end a drawn-frame benchmark sets up as the program does: the screen size, the app
// package's assets, the event system, the layouts, and the shared bundle the program downloads
// first (the pictures its screens name).

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Screen.h"
#include "platform/look/Layouts.h"

namespace BenchSupport {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets `engine` up for drawing at `width` x `height`; the shared bundle (null when it cannot load).
inline std::shared_ptr<Platform::AssetBundle> SetUpDrawnFrontEnd(Platform::Engine& engine, int width, int height) {
    Platform::Screen::SetSize(width, height);
    engine.Service<Platform::Resources>().SetAssetRoot(PORTAL_SOURCE_DIR "/assets");
    engine.Service<Platform::EventSystem>();
    Platform::Layouts::Install(engine);
    std::string error;
    return Platform::AssetBundle::Load("common", Platform::Hash128::FromWords(0, 0, 0, 10),
                                       ReadFile(PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/bundles/1.0.0/Android/common"), error);
}

}  // namespace BenchSupport

// portal: the game-portal client. Headless for now: it opens its data folder and settings store,
// runs frames and prints the visible object tree.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneDump.h"
#include "platform/engine/Settings.h"

int main(int argc, char** argv) {
    std::string data = "data";
    int frames = 3;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--data") && i + 1 < argc) data = argv[++i];
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    std::filesystem::create_directories(data);
    Platform::Settings settings;
    settings.Open(data + "/settings.db");
    Platform::Settings::SetShared(&settings);
    Platform::Engine engine;
    engine.AddSystem(Platform::FramePhase::AfterLateUpdate, [&settings] {
        if (settings.Dirty()) settings.Save();
    });
    auto* root = Platform::GameObject::Create("MenuScene");
    Platform::GameObject::Create("Canvas", root);
    for (int i = 0; i < frames; ++i) engine.Frame();
    std::fputs(Platform::DumpTree(engine).c_str(), stdout);
    settings.Save();
    return 0;
}

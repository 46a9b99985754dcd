// Feeds arbitrary bytes to the layout reader as a screen's file and applies it to a small tree:
// neither may crash, hang or read out of bounds, whatever the file says.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/Layouts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Platform;
    static const bool quiet = (Log::SetConsoleLevel(LogLevel::Error), true);
    (void)quiet;
    Engine engine(std::make_unique<ManualClock>());
    engine.Service<Resources>().AddText("layouts/Fuzz.layout", std::string(reinterpret_cast<const char*>(data), size));
    engine.Service<Resources>().AddSprite("Sprites/ui/panel", Sprite::Make("ui/panel", {48, 48}));
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root);
    panel->AddComponent<Image>();
    GameObject* list = GameObject::Create("List", panel);
    for (int i = 0; i < 3; ++i) GameObject::Create("Row", list)->AddComponent<Text>();
    Layouts::Apply(root, "Fuzz");
    GameObject::Create("Row", list)->AddComponent<Text>();
    engine.Step();
    return 0;
}

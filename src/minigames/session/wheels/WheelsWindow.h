#pragma once
// WheelsWindow: the layouts of the wheel screens. The lucky wheel's window ships in the "vqmm"
// bundle and opens from the launcher's tile 111; the VIP lucky wheel's window sits under the
// launcher and opens from the launcher menu's "BtnVipVqmm"; the inbox's claim panel accepts
// lucky-wheel turns. Install registers all three with the layers below.

namespace Platform {
class GameObject;
}

class WheelsWindow {
public:
    static constexpr const char* BundleName = "vqmm";
    static constexpr const char* VipButtonName = "BtnVipVqmm";

    static void Install();
    static Platform::GameObject* BuildLuckyWheel(Platform::GameObject* parent);
    static Platform::GameObject* BuildVipWheel(Platform::GameObject* parent);
    // The VIP wheel's window under `launcher` and its opener in the launcher's `menu`.
    static void AddVipWheel(Platform::GameObject* launcher, Platform::GameObject* menu);
};

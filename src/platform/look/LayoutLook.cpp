#include "platform/look/LayoutLook.h"

namespace Platform {

LayoutLook& LayoutLook::On(GameObject& go) {
    if (const LayoutLook* l = Of(go)) return const_cast<LayoutLook&>(*l);
    return *go.AddComponent<LayoutLook>();
}

const std::string& LayoutLook::Screen(const GameObject& go) {
    static const std::string none;
    const LayoutLook* l = Of(go);
    return l ? l->screen_ : none;
}

}  // namespace Platform

#pragma once
// VipVqmmOpener: the launcher control that shows the VIP lucky wheel's window (kept under the
// launcher), brings it to the front and closes the launcher's menu.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class VipVqmmOpener : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> Window;

    void Open();

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(Window); }
    std::string TypeName() const override { return "VipVqmmOpener"; }

protected:
    void Start() override;
};

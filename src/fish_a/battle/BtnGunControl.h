#pragma once
// BtnGunControl: a fixed button for one gun (1 to 8, 8 the special gun) showing the price of its
// shot; its click asks the server for that gun.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class InGameControl;

class BtnGunControl : public Platform::Component {
public:
    void ChangeGunSent();
    std::string Describe() const override { return "gun button " + std::to_string(gun); }

    int32_t gun = 1;
    InGameControl* inGameControl = nullptr;
    Platform::Handle<Platform::Text> gunText;

protected:
    void Start() override;
};

}  // namespace Vurev

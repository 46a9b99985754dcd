#pragma once
// SlotLineObject: one toggle of a second-family pay-line picker: line `id` (1..20), chosen or not.
// How a chosen line looks is the theme's.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

class SlotLineObject : public Platform::Component {
public:
    int32_t id = 0;
    Platform::Handle<Platform::Image> lineImage;
    bool isActive = false;

    void Active() { Set(true); }
    void InActive() { Set(false); }
    void OnCloned(const Platform::CloneMap& map) override { map.Remap(lineImage); }
    std::string Describe() const override { return std::to_string(id) + (isActive ? " chosen" : ""); }
    std::string TypeName() const override { return "LineObject"; }

protected:
    virtual void Look(bool chosen) = 0;

private:
    void Set(bool on) {
        isActive = on;
        Look(on);
    }
};

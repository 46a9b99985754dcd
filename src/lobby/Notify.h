#pragma once
// Notify: a small notice that hides its object 5 s after each time it is shown.

#include <string>

#include "platform/engine/core/Component.h"

class Notify : public Platform::Component {
public:
    static constexpr double ShownSeconds = 5;

    std::string TypeName() const override { return "Notify"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

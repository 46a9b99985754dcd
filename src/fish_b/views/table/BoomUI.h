#pragma once
// BoomUI: an explosion that returns to its pool after its template's life time (its explosion
// animation's length when not set).

#include "platform/engine/core/Component.h"

namespace Vantora {

class BoomUI : public Platform::Component {
public:
    void Show();

    float timeLife = 0;
    float timeAnimation = 0;

    std::string TypeName() const override { return "BoomUI"; }

protected:
    void Update() override;

private:
    bool running_ = false;
};

}  // namespace Vantora

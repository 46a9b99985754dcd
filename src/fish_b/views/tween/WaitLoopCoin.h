#pragma once
// WaitLoopCoin: sits on a coin's spin picture ("Image"); the picture's spin animation calls Wait
// at the end of each cycle, which tells the coin view to wait before it loops again.

#include "platform/engine/core/Component.h"

namespace Vantora {

// The coin view's side of the relay.
class ICoinLoopView {
public:
    virtual ~ICoinLoopView() = default;
    virtual void WaitPlayLoop() = 0;
};

class WaitLoopCoin : public Platform::Component {
public:
    // `coin` is the coin view's component; it implements ICoinLoopView.
    void SetUp(Platform::Component* coin) { coinUI = Platform::Handle<Platform::Component>(coin); }
    void Clear() { coinUI.Reset(); }
    // An animation event of the spin; without a coin view it is a logged error.
    void Wait();

    Platform::Handle<Platform::Component> coinUI;

    std::string TypeName() const override { return "WaitLoopCoin"; }
};

}  // namespace Vantora

#pragma once
// ElementTopLabel: the fish lobby's top bar with the gem and portal-currency balances. While it is
// shown it is the player record's top bar and follows every account refresh of the portal, which
// brings the portal-currency balance over.

#include <cstdint>

#include "fish_a/core/model/IFishSeat.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ElementTopLabel : public Platform::Component, public IFishTopBar {
public:
    static inline Platform::Handle<ElementTopLabel> instance;

    void SetGem(int64_t value) override;
    void SetMox(int64_t value) override;
    // Takes over the portal account's gold balance as the portal-currency balance.
    void OnGetAccountInfo();
    // Whether the bar takes the canvas width's factor: only on a canvas of the design's height
    // (within 1 %).
    static bool ScalesWithCanvas(float canvasHeight);
    std::string Describe() const override;

    Platform::Handle<Platform::Text> lbGem, lbMox;
    Platform::Handle<Platform::GameObject> backBtn;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::SubscriptionId accountSub_ = 0;
};

}  // namespace Vurev

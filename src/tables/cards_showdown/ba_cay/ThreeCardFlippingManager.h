#pragma once
// ThreeCardFlippingManager: the own-cards panel of the dealing phase: the own three cards, the
// seconds left and the flip button, which shows the hand to the table ("Flip") and closes the panel.
// The countdown only informs ("3s" ... "0s", one a second, the last one staying); a new Init
// restarts it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_showdown/ba_cay/Card.h"

class ThreeCardFlippingManager : public Platform::Component {
public:
    static constexpr Platform::Vector3 CardPositions[3] = {{-10, -40, 0}, {0, -40, 0}, {10, -40, 0}};

    Platform::Handle<Platform::Image> Card1, Card2, Card3;
    Platform::Handle<Platform::Text> TxtTimer;
    Platform::Handle<Platform::Button> BtnFlip;

    // Opens the panel with the own hand and a countdown of `timer` seconds; nothing for fewer
    // than three cards or a face-down hand.
    void Init(const std::vector<BaCay::Card>& cards, int32_t timer);
    void FlipCard();
    Platform::Routine ShowTimer(int32_t timer);
    void Hide();

    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardFlippingManager"; }

protected:
    void Awake() override;

private:
    Platform::RoutineHandle _coShowTimer{};
};

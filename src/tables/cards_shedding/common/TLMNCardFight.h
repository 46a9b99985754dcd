#pragma once
// TLMNCardFight: one played card in the middle of the table (pooled by the table controller). It
// shows its face from its play until FlipCard turns it face down at a round's end or the result.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"

class TLMNCardFight : public Platform::Component {
public:
    static constexpr float FlipHalfSeconds = 0.5f;

    bool IsFlip = false;  // the card shows its face
    Platform::Handle<Platform::Image> Image;  // the card picture (on the card's own object)

    // Shows card `face` (untinted, face up) or, for a rebuilt older play, `back` greyed.
    void ShowFace(Platform::SpritePtr face);
    void ShowBack(Platform::SpritePtr back);
    // Greys the card, turns it edge-on, shows the back and turns it back (0.5 s + 0.5 s).
    Platform::Routine FlipCard(Platform::SpritePtr back);

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(Image); }
    std::string Describe() const override { return IsFlip ? "face up" : "face down"; }
    std::string TypeName() const override { return "TLMNCardFight"; }
};

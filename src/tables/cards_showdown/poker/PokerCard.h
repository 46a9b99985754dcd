#pragma once
// PokerCard: one drawn card of the Poker table: the face of the ordinal it shows (the back for
// none), whether the board has dealt it, and its highlight frame.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

class PokerCard : public Platform::Component {
public:
    static constexpr Platform::Color Dimmed{0.4f, 0.4f, 0.4f, 1};

    int32_t Value = -1;   // the ordinal shown; -1 for none
    bool IsFlip = false;  // dealt on the board
    Platform::Handle<Platform::Image> Image;
    Platform::Handle<Platform::GameObject> Border;

    // The face of `ordinal` (the table's face list) or, for a negative or unknown one, the back.
    void SetFace(int32_t ordinal);
    void SetBack();
    void SetDimmed(bool dimmed);
    void ShowBorder(bool shown);
    bool IsDimmed() const;
    bool HasBorder() const;

    // A card under `parent` with its image and hidden border.
    static PokerCard* Build(Platform::GameObject* parent, const std::string& name);

    std::string Describe() const override;
    std::string TypeName() const override { return "PokerCard"; }

private:
    bool faceUp_ = false;
};

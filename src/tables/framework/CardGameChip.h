#pragma once
// CardGameChip: a seat's bet chip stack at a card table: the amount with thousands separators
// beside a chip picture, and the account key of the seat owner it belongs to (kept until Hide).
// An amount of 0 or less hides the stack.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class CardGameChip : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtChip;
    Platform::Handle<Platform::Image> ImgChip;
    Platform::Vector3 BasePosition{};  // the local position at wake-up; tables move chips back to it
    std::optional<std::string> AccountId;

    void Show(int64_t chipValue);
    void Show(const std::string& accountId, int64_t chipValue);
    void Hide();
    // Fades in the amount, the chip picture and the stack's own picture together; ends with the
    // last of them.
    Platform::Routine FadeIn(float duration);

    std::string Describe() const override;
    std::string TypeName() const override { return "CardGameChip"; }

protected:
    void Awake() override;
};

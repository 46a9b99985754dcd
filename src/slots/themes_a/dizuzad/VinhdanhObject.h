#pragma once
// Dizuzad::VinhdanhObject: one row of the honours ticker, the text on its own object. Every 2 s (the first check at once) a
// row that has scrolled off the left end jumps back to the start and takes the next waiting notice.

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace Dizuzad {

class VinhdanhObject : public Platform::Component {
public:
    static constexpr float EndX = -1100;
    static constexpr double CheckSeconds = 2;

    void SetText(const std::string& text);
    std::string GetText() const;

    std::string Describe() const override { return "\"" + GetText() + "\""; }
    std::string TypeName() const override { return "VinhdanhObject"; }

protected:
    void OnEnable() override;

private:
    Platform::Routine CheckPosition();
};

}  // namespace Dizuzad

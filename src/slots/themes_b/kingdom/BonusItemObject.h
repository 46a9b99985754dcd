#pragma once
// BonusItemObject: one of the thirty items of the Gold Kingdom bonus board. Closed it shows its
// grave; opened it shows a prize, a key or the second-level pick. A prize shows first unmultiplied
// and, with a multiplier of 2 or more, blinks after 0.8 s into the multiplied value.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace RoruDozadodOvo {

class BonusItemObject : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;

    int32_t id = 0;
    Object ImgGrave, ImgWin, ImgLose, ImgBonus, ImgPrize;
    Platform::Handle<Platform::Text> TxtPrizeValue;
    int32_t prizeValue = 0;
    bool isOpen = false;

    void OpenGraveWin();
    void OpenGraveKey();
    void OpenGraveBonus();
    // A value of -1 empties the text.
    void SetPrize(int32_t value, int32_t multi);
    void Reset();
    // The board's short money text: "12.5K" from 10,000, "1M" from 1,000,000, else grouped.
    static std::string FormatString(int64_t value);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "BonusItemObject"; }

private:
    Platform::Routine IESetPrize(int32_t value, int32_t multi);
    Platform::RoutineHandle prizeRoutine_;
};

}  // namespace RoruDozadodOvo

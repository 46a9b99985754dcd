#pragma once
// SlotBonusItem: one of the thirty items of a second-family theme's bonus board. Closed it shows
// its cover; opened it shows a prize, a key or the second-level pick. A prize shows first
// unmultiplied and, with a multiplier of 2 or more, blinks after 0.8 s into the multiplied value.
// The theme names the cover and the prize picture and says whether a reset hides the item.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class SlotBonusItem : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;

    int32_t id = 0;
    Object ImgLose, ImgBonus, ImgPrize;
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

    // The closed item's cover and the opened prize's picture.
    virtual Object& Cover() = 0;
    virtual Object& Won() = 0;

protected:
    const Object& Won() const { return const_cast<SlotBonusItem*>(this)->Won(); }
    // Whether a reset hides the item until the board shows it again.
    virtual bool HidesOnReset() const = 0;

private:
    Platform::Routine IESetPrize(int32_t value, int32_t multi);
    Platform::RoutineHandle prizeRoutine_;
};

#pragma once
// ESlotErrorCode: the slot servers' error codes, as negative reply codes of the slot hubs and as
// the payload of their "MessageError" push. Any other value may arrive too.

#include <cstdint>

enum class ESlotErrorCode : int32_t {
    SlotNotEnoughBalance = -51,
    SlotPlayerNotExisted = -40000,
    SlotRoomUnvarible = -40001,
    SlotHaveNotBonus = -40002,
    SlotItemBonusOpened = -40003,
    SlotSpinTooFast = -40004,
    SlotConnectionFromOtherDevice = -40005,
};

#pragma once
// LineListSlotHub: the calls the second slot family's hubs (Gold Kingdom, Ocean) share: they play
// a list of chosen lines, join only once the player picked a room (PlayNow with a callback) and
// ask for their jackpot one way (the value comes back as the "UpdateJackPot" push). The currency
// argument of every call is not sent: the request carries the app core's currency.

#include <string>

#include "slots/engine/SlotCoreHub.h"

template <class Root, class View>
class LineListSlotHub : public SlotCoreHub<Root, View> {
    using Base = SlotCoreHub<Root, View>;

public:
    void PlayNow(int32_t roomId, int32_t /*currencyId*/, std::function<void(bool)> callback) {
        this->CallJoin(SlotRequest::For(roomId), std::move(callback));
    }
    void Spin(int32_t roomId, int32_t /*currencyId*/, const std::string& lines, int32_t merchantId) {
        this->CallSpin("Spin", Lined(roomId, lines, merchantId));
    }
    void PlayBonusGame(int32_t roomId, int32_t /*currencyId*/) {
        this->CallMessage("PlayBonusGame", SlotRequest::For(roomId));
    }
    // The currency comes first here, the room second.
    void GetJackpot(int32_t /*currencyId*/, int32_t roomId) { this->SendOneWay("GetJackpot", SlotRequest::For(roomId)); }

protected:
    using Base::Base;
    static SlotRequest Lined(int32_t roomId, const std::string& lines, int32_t merchantId) {
        SlotRequest request = SlotRequest::For(roomId);
        request.Lines = lines;
        request.MerchantID = merchantId;
        return request;
    }
};

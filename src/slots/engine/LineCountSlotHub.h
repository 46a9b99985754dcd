#pragma once
// LineCountSlotHub: the calls the first slot family's hubs (Dizuzad, Dancing) share: they play a
// number of lines and join room 1 as soon as they are connected ("PlayNow"; the server answers
// with the "JoinGame" push). The currency argument of every call is not sent: the request
// carries the app core's currency.

#include "slots/engine/SlotCoreHub.h"

template <class Root, class View>
class LineCountSlotHub : public SlotCoreHub<Root, View> {
    using Base = SlotCoreHub<Root, View>;

public:
    void OnConnected(BSignalRCore::HubConnection& connection) override {
        BSignalRCore::OnConnected(connection);
        // A room the player asked for while connecting is joined instead of room 1.
        if (!this->SendHeld()) PlayNow(1, SlotRequest::For(1).CurrencyID);
    }

    void PlayNow(int32_t roomId, int32_t /*currencyId*/) {
        this->CallJoin(SlotRequest::For(roomId), nullptr);
    }
    void Spin(int32_t roomId, int32_t /*currencyId*/, int32_t totalLine, int32_t merchantId) {
        this->CallSpin("Spin", Lined(roomId, totalLine, merchantId), logSpinCode_);
    }
    void SpinForTicket(int32_t roomId, int32_t /*currencyId*/, int32_t totalLine, int32_t merchantId,
                       std::function<void(bool)> callback) {
        this->CallBack("SpinForTicket", Lined(roomId, totalLine, merchantId), std::move(callback));
    }
    void SetAutoSpin(int32_t roomId, int32_t /*currencyId*/, int32_t totalLine, int32_t totalAutoSpin, bool autoSpin) {
        SlotRequest request = SlotRequest::For(roomId);
        request.TotalLine = totalLine;
        request.TotalAutoSpin = totalAutoSpin;
        request.AutoSpin = autoSpin;
        this->CallMessage("SetAutoSpin", request);
    }
    void PlayBonusGameAll(int32_t roomId, int32_t /*currencyId*/) {
        this->CallMessage("PlayBonusGameAll", SlotRequest::For(roomId));
    }

protected:
    using Base::Base;
    static SlotRequest Lined(int32_t roomId, int32_t totalLine, int32_t merchantId) {
        SlotRequest request = SlotRequest::For(roomId);
        request.TotalLine = totalLine;
        request.MerchantID = merchantId;
        return request;
    }
    static SlotRequest Item(int32_t roomId, int32_t itemId) {
        SlotRequest request = SlotRequest::For(roomId);
        request.ItemID = itemId;
        return request;
    }

    // Dancing writes a spin's reply code to the debug log.
    bool logSpinCode_ = false;
};

/*
 * Turns the hub's pushes into calls on the Predict table and sends the player's two requests
 * through Send. ClientListener registers the pushes, OnConnected joins a room, and each handler
 * looks the table up when it runs, so a message that comes after the table is gone is dropped.
 */
#include "slots/engine/predict/PredictHub.h"

#include "core/Utils.h"
#include "net/rest/ClientMessage.h"
#include "slots/engine/predict/DiroManager.h"

namespace {

DiroManager* Table() {
    auto table = DiroManager::Instance();
    return table.IsAlive() ? table.Get() : nullptr;
}

}  // namespace

void PredictHub::ClientListener() {
    On<Predict::GamePlayer>("JoinGame", [](Predict::GamePlayer data) {
        if (DiroManager* table = Table()) table->JoinGame(data);
    });
    On<Predict::GamePlayer>("ResultSpin", [](Predict::GamePlayer data) {
        if (DiroManager* table = Table()) table->ResultSpin(data);
    });
    On<int64_t>("UpdateJackPot", [](int64_t value) {
        if (DiroManager* table = Table()) table->UpdateJackpotHub(value);
    });
    On<int64_t>("MessageError", [](int64_t code) {
        if (code >= 0) return;
        if (DiroManager* table = Table()) table->ShowMessage(DiroManager::MapMessageErrorCode(code), 0);
    });
}

void PredictHub::OnConnected(HubConnection& connection) {
    BSignalRCore::OnConnected(connection);
    DiroManager* table = Table();
    if (!table) return;
    // Stored in the table too, so later reads of RoomID get the room that was joined.
    if (table->RoomID == 0) table->RoomID = 1;
    PlayNow(table->RoomID, 0);
}

bool PredictHub::PlayNow(int32_t roomId, int32_t) { return Send("PlayNow", "PlayNow: ", SlotRequest::For(roomId)); }

bool PredictHub::Spin(int32_t roomId, int32_t, int32_t locationId, int32_t betType) {
    SlotRequest request = SlotRequest::For(roomId);
    request.LocationID = locationId;
    request.BetType = betType;
    return Send("Spin", "Spin: ", request);
}

std::string PredictHub::RequestText(const SlotRequest& request) {
    return Platform::SignalR::DumpJson(Platform::SignalR::JsonConverter<SlotRequest>::ToJson(request));
}

bool PredictHub::Send(const char* method, const char* logPrefix, const SlotRequest& request) {
    Utils::Log(logPrefix + RequestText(request), 1);
    if (!IsInit || !_hub) {
        Call(method, {}, request);  // logs "Hub error: <method>" and sends nothing
        return false;
    }
    // Worked out now because the reply comes later: the lambda keeps a bool, not the caller's text
    // pointer.
    const bool spin = std::string_view(method) == "Spin";
    Call<ClientMessage<>>(method, [spin](ClientMessage<> reply) {
        const auto code = static_cast<int64_t>(reply.Code);
        if (code >= 0) return;
        DiroManager* table = Table();
        if (!table) return;
        table->ShowMessage(DiroManager::MapMessageErrorCode(code), 3);
        // A refused PlayNow shows the message alone; a refused Spin also tells the table that no
        // result will follow.
        if (spin) table->OnSpinWithoutResult();
    }, request);
    // True means the call was handed to the hub; a refusal can still arrive later through the
    // reply.
    return true;
}

/*
 * Links a Catte table to its server hub: pushes registered in ClientListener are checked and
 * passed to the table, while EnterGame and ShowCard send requests and handle the replies. The
 * table is looked up anew for each push and each EnterGame reply, so one destroyed in the meantime
 * gets a logged warning instead of a call. ClientListener must have run before anything can reach
 * a table.
 */
#include "tables/cards_shedding/catte/CatteHub.h"

#include <exception>
#include <utility>
#include <vector>

#include "core/appcore/GameManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Object.h"
#include "tables/framework/ICasinoTable.h"

using Catte::ActionModel;
using Catte::LeaveModel;
using Catte::RoomModel;

// Zero and above count as success. A negative code is shown to the player, and false tells the
// caller to stop.
bool CatteHub::Passes(int64_t code) {
    if (code >= 0) return true;
    ICasinoTableBase::ShowCasinoMessage(code);
    return false;
}

ICatteTable* CatteHub::Table() const {
    // An empty life token also reads as expired, so tracked_ tells a destroyed table from one that
    // never had a token. A table without a token is taken as alive, and its owner must keep it so.
    return manager_ && (!tracked_ || !life_.expired()) ? manager_ : nullptr;
}

// Checks in order the table, the error code and the record, and calls forward only when all three
// hold. The event name is copied into a string because the handler outlives the view it was given.
template <class T, class F>
void CatteHub::Checked(std::string_view event, F forward) {
    On<CasinoResponse<T>>(event, [this, forward, name = std::string(event)](CasinoResponse<T> envelope) {
        ICatteTable* table = Table();
        if (!table) {
            Platform::Log::Warning("CatteHub: no table for " + name);
            return;
        }
        if (!Passes(envelope.ErrorCode)) return;
        if (!envelope.Result) {
            Platform::Log::Warning("CatteHub: push " + name + " without its record");
            return;
        }
        forward(*table, *envelope.Result);
    });
}

void CatteHub::ClientListener(ICatteTable& manager) {
    manager_ = &manager;
    // The previous token is dropped first; otherwise a new table without one could be judged by
    // the old table's life.
    life_.reset();
    tracked_ = false;
    if (auto* object = dynamic_cast<const Platform::Object*>(&manager)) {
        life_ = object->LifeToken();
        tracked_ = true;
    }
    On<>("playerOtherDevice", [this] {
        if (ICatteTable* table = Table()) StartCoroutine(table->ExitGamePlayerOtherDevice());
        else Platform::Log::Warning("CatteHub: no table for playerOtherDevice");
    });
    Checked<ActionModel>("showCard", [](ICatteTable& t, const ActionModel& a) { t.showCard(a, false); });
    Checked<RoomModel>("joinRoom", [](ICatteTable& t, const RoomModel& r) { t.JoinRoom(r); });
    // Makes the same checks as Checked, but inside a try: an exception thrown while the table
    // takes the room state is shown to the player instead of escaping the handler.
    On<CasinoResponse<RoomModel>>("roomData", [this](CasinoResponse<RoomModel> envelope) {
        try {
            ICatteTable* table = Table();
            if (!table) {
                Platform::Log::Warning("CatteHub: no table for roomData");
                return;
            }
            if (!Passes(envelope.ErrorCode)) return;
            if (!envelope.Result) {
                Platform::Log::Warning("CatteHub: push roomData without its record");
                return;
            }
            table->RoomData(*envelope.Result);
        } catch (const std::exception& e) {
            if (auto gm = GameManager::Instance()) gm->ShowMessage(std::string(e.what()) + "\n  at CatteHub roomData", 10);
        }
    });
    // The whole envelope goes on to the table, error code included, so Passes is not asked here.
    On<CasinoResponse<CasinoPlayerLeave>>("registerLeavingRoom", [this](CasinoResponse<CasinoPlayerLeave> envelope) {
        if (ICatteTable* table = Table()) table->registerLeavingRoom(envelope);
        else Platform::Log::Warning("CatteHub: no table for registerLeavingRoom");
    });
    On<CasinoResponse<std::vector<LeaveModel>>>("leaveRoom", [this](CasinoResponse<std::vector<LeaveModel>> envelope) {
        // A missing list becomes an empty one, so the table is called either way.
        if (ICatteTable* table = Table()) table->leaveRoom(envelope.Result.value_or(std::vector<LeaveModel>{}));
        else Platform::Log::Warning("CatteHub: no table for leaveRoom");
    });
    On<std::string, std::string, std::string>("recieveMessage", [this](std::string id, std::string name, std::string text) {
        if (ICatteTable* table = Table()) table->ShowChatMessage(id, name, text);
        else Platform::Log::Warning("CatteHub: no table for recieveMessage");
    });
}

void CatteHub::OnConnected(HubConnection& connection) {
    CasinoHub::OnConnected(connection);
    // The 0 is only a placeholder, as OnChangeCurrency ignores its argument; the call is made to
    // enter the game.
    OnChangeCurrency(0);
}

void CatteHub::OnChangeCurrency(int32_t /*currencyId*/) {
    // The base sends GameManager::CurrencyId, which already holds the new currency.
    EnterGame<RoomModel>([this](CasinoResponse<RoomModel> reply) {
        if (ICatteTable* table = Table()) table->EnterGame(reply);
        else Platform::Log::Warning("CatteHub: no table for the EnterGame reply");
    });
}

// The callback runs only for a successful reply that carries its record, so a caller must not wait
// on it after a refused card. It is not guarded by Table(): whatever it captures must still be
// alive when the reply comes.
void CatteHub::ShowCard(int32_t value, bool faceDown, std::function<void(const ActionModel&)> callBackSuccess) {
    Call<CasinoResponse<ActionModel>>(
        "ShowCard",
        [callBackSuccess = std::move(callBackSuccess)](CasinoResponse<ActionModel> reply) {
            if (!Passes(reply.ErrorCode)) return;
            if (!reply.Result) {
                Platform::Log::Warning("CatteHub: ShowCard reply without its record");
                return;
            }
            if (callBackSuccess) callBackSuccess(*reply.Result);
        },
        value, faceDown);
}

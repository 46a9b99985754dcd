#pragma once
// The fixture the second casino family's table tests share: the app core with the signed-in
// player 1001:7 (100,000 gold), the table's configuration and phrases, its scene laid out and its
// hub connected on the in-memory peer, and the wire helpers every table's tests use alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "net/config/CasinoConfig.h"
#include "platform/engine/core/Settings.h"
#include "support/Phrases.h"
#include "support/TableTestFixture.h"

namespace Platform::Testing {

namespace CasinoTableJson {
using Json = SignalR::Json;
inline Json Envelope(const Json& result, int64_t code = 0) { return {{"c", code}, {"m", ""}, {"r", result}}; }
// A player as a room snapshot lists him.
inline Json Player(const std::string& id, int32_t position, int64_t balance, bool bet = false) {
    return {{"AccountId", id}, {"Nickname", "N" + id}, {"AvatarId", "1"}, {"Position", position},
            {"Balance", balance}, {"Bet", bet}, {"Confirmed", false}};
}
// One bet line of a session.
inline Json Line(const std::string& id, int64_t amount, int gate) { return {{"AccountId", id}, {"Amount", amount}, {"Gate", gate}}; }
}  // namespace CasinoTableJson

template <class Table, class HubT>
class CasinoTableFixture : public TableTestFixture {
protected:
    using Json = SignalR::Json;
    using Phrases = std::initializer_list<std::pair<std::string, std::string>>;

    // The chips `values` offered in the 1,000 room.
    static CasinoConfig::Map RoomChips(std::initializer_list<int64_t> values) {
        CasinoConfig::Map chips;
        for (int64_t v : values) {
            CasinoConfig c;
            c.Number = std::to_string(v);
            c.Value = v;
            chips[1000].push_back(c);
        }
        return chips;
    }
    // The table's first visit ahead, `config` loaded, `phrases` set, the player signed in with
    // `game` current on the app's hub `slot`; `build` lays out the scene, the hub connects and
    // the table is found.
    void OpenTable(const std::shared_ptr<GameConfig>& config, Phrases phrases, EGame game, Handle<ICasinoHub> GameManager::*slot,
                   void (*build)()) {
        slot_ = slot;
        ResetAppCore();
        Settings::Shared().DeleteKey(Table::GuideKey);
        LoadedConfig::Set(config);
        SetPhrases(phrases);
        StartGameManager();
        AddToast();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 100'000;
        gm->CurGame = game;
        gm->CurCasinoHub = gm->*slot;
        build();
        RunUntil([&] { return Hub()->IsInit; });
        table = engine.FindObjectOfType<Table>(true);
        ASSERT_TRUE(table);
        RunFor(0.2);
        Settle();
    }
    HubT* Hub() const { return dynamic_cast<HubT*>((gm->*slot_).Get()); }
    // The "EnterGame" reply entering `room` (1,000, premium).
    void Enter(const Json& room) {
        using Room = typename HubT::RoomRecord;
        table->EnterRoom(Platform::Json::Read<CasinoResponse<Room>>(CasinoTableJson::Envelope(room).dump()).value(), 1000, 1);
        Step();
    }
    auto* Seat(size_t i) const { return table->SeatAt(i); }
    std::string TableToast() const { return TextOf(table->FlashMessage); }
    static bool Shown(const Handle<GameObject>& o) { return o.Get() && o->ActiveSelf(); }
    // Answers the oldest open call of `target` with `reply`.
    void Answer(const std::string& target, const Json& reply) {
        for (auto& m : peer->messages)
            if (m.target == target && m.invocationId) {
                peer->LastSocket().Complete(*m.invocationId, reply);
                m.invocationId.reset();
                RunFor(0.1);
                return;
            }
        ADD_FAILURE() << "no open " << target;
    }

    Table* table = nullptr;

private:
    Handle<ICasinoHub> GameManager::*slot_ = nullptr;
};

}  // namespace Platform::Testing

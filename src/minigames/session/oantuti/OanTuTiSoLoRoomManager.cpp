/*
 * Fills the solo room tiles from the server's list and turns taps into join requests. A tile sends
 * its own room and quick play sends -1, and both take the mode and stake kind from the window, so
 * ChangeBet has to pass a new kind on to it. LoadRoom also keeps the list, which is where
 * ConvertRoomValue finds a stake.
 */
#include "minigames/session/oantuti/OanTuTiSoLoRoomManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/Cells.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/session/oantuti/OanTuTiManager.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "minigames/session/oantuti/OttBind.h"

using Model::OanTuTi::OttRoomArena;

namespace {

void FillTile(OanTuTiRoomInformation& tile, const OttRoomArena& entry) {
    Cells::SetText(tile.txtRoomValue, Utils::NumberShort(entry.BetValue));
    Cells::SetText(tile.txtTotalPlayer, Utils::NumberGroup(entry.TotalPlayers));
}

}  // namespace

// ---- a tile ----

void OanTuTiRoomInformation::Start() {
    // A tile without an assigned button uses the one on its own object.
    if (!btn) btn = GetComponent<Platform::Button>();
    LayoutKit::Bind(this, btn, &OanTuTiRoomInformation::Play);
}

void OanTuTiRoomInformation::Play() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (!window) return;
    // The room is noted in the list before the hub is looked up, so it is remembered even when no
    // request can be sent. AwaitMatch, in contrast, follows a request that went out.
    if (auto* list = window->soloRoomManager.Get()) list->RoomID = RoomID;
    MiniGameHub* hub = OttAccount::Hub();
    if (!hub) return;
    hub->OttJoinRoom(window->ModeGame(), window->BetType(), RoomID);
    window->AwaitMatch();
}

void OanTuTiRoomInformation::OnCloned(const Platform::CloneMap& map) {
    map.Remap(txtTotalPlayer);
    map.Remap(txtRoomValue);
    map.Remap(txtTotalPrize);
    map.Remap(btn);
}

std::string OanTuTiRoomInformation::Describe() const { return "room " + std::to_string(RoomID); }

// ---- the list ----

void OanTuTiSoLoRoomManager::Start() {
    OttBind::Bind(this, btnChangeBetMox, &OanTuTiSoLoRoomManager::ChangeBet, BET_TYPE::GOLD);
    OttBind::Bind(this, btnChangeBetCoin, &OanTuTiSoLoRoomManager::ChangeBet, BET_TYPE::COIN);
    LayoutKit::Bind(this, btnPlay, &OanTuTiSoLoRoomManager::Play);
    BetType = BET_TYPE::GOLD;
    RoomID = 0;
}

void OanTuTiSoLoRoomManager::ChangeBet(BET_TYPE betType) {
    // The button shown is the one that leads to the other kind: after a switch to COIN,
    // btnChangeBetMox appears, and it selects GOLD. Another kind leaves both buttons alone but is
    // still stored and passed on.
    if (betType == BET_TYPE::COIN || betType == BET_TYPE::GOLD) {
        Cells::SetShown(btnChangeBetMox, betType == BET_TYPE::COIN);
        Cells::SetShown(btnChangeBetCoin, betType == BET_TYPE::GOLD);
    }
    BetType = betType;
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (!window) return;
    // The window gets the new kind before it enters the mode again, because the joins here read
    // the kind from it.
    window->SetBetType(betType);
    window->EnterMode(window->ModeGame(), betType);
}

void OanTuTiSoLoRoomManager::Play() {
    OanTuTiManager* window = OanTuTiManager::Instance.Get();
    if (!window) return;
    // Room -1: the server picks a room of the stake kind.
    if (MiniGameHub* hub = OttAccount::Hub()) hub->OttJoinRoom(window->ModeGame(), window->BetType(), -1);
}

void OanTuTiSoLoRoomManager::LoadRoom(const std::vector<OttRoomArena>& list) {
    // A list of 5 overwrites the tiles in order, room ids included; with 4 tiles the fifth entry
    // is not shown.
    if (list.size() > TilesByRoom) {
        for (size_t i = 0; i < list.size() && i < lsRoom.size(); ++i)
            if (auto* tile = lsRoom[i].Get()) {
                tile->RoomID = list[i].RoomID;
                FillTile(*tile, list[i]);
            }
    } else {
        // A list of 3 changes the texts of tiles that already carry those room ids. Other tiles
        // keep what they show, and an entry whose room has no tile is passed over.
        for (const OttRoomArena& entry : list)
            for (auto& h : lsRoom)
                if (auto* tile = h.Get(); tile && tile->RoomID == entry.RoomID) FillTile(*tile, entry);
    }
    // The list is kept whole, so a room that got no tile still has its stake found by
    // ConvertRoomValue.
    _lsRoomInfo = list;
}

int64_t OanTuTiSoLoRoomManager::ConvertRoomValue(int32_t roomId) const {
    // Should a room be listed twice, its first entry decides.
    for (const OttRoomArena& entry : _lsRoomInfo)
        if (entry.RoomID == roomId) return entry.BetValue;
    return 0;
}

void OanTuTiSoLoRoomManager::OnCloned(const Platform::CloneMap& map) {
    for (auto& t : lsRoom) map.Remap(t);
    map.Remap(btnChangeBetMox);
    map.Remap(btnChangeBetCoin);
    map.Remap(btnPlay);
}

std::string OanTuTiSoLoRoomManager::Describe() const {
    return std::string(BetType == BET_TYPE::GOLD ? "gold" : "coin") + " rooms, " + std::to_string(_lsRoomInfo.size()) +
           " listed, room " + std::to_string(RoomID);
}

#pragma once
// OanTuTiSoLoRoomManager: the solo room list of Oan Tu Ti: one tile a room (stake and players),
// the gold/coin switch (the visible button offers the other kind) and quick play, which lets the
// server choose the room (-1). More than 4 entries are laid on the tiles in list order; 4 or fewer
// update the tiles of their own rooms.

#include <cstdint>
#include <vector>

#include "minigames/frame/OanTuTiTypes.h"
#include "minigames/session/oantuti/OanTuTiRoomInformation.h"
#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"

class OanTuTiSoLoRoomManager : public Platform::Component {
public:
    static constexpr size_t TilesByRoom = 4;  // lists this long or shorter update tiles by room

    std::vector<Platform::Handle<OanTuTiRoomInformation>> lsRoom;
    Platform::Handle<Platform::Button> btnChangeBetMox, btnChangeBetCoin, btnPlay;
    BET_TYPE BetType = BET_TYPE::GOLD;
    int32_t RoomID = 0;  // room of the current or last solo match

    void LoadRoom(const std::vector<Model::OanTuTi::OttRoomArena>& list);
    void ChangeBet(BET_TYPE betType);
    void Play();
    // The stake of `roomId` in the last list, 0 when it has no such room.
    int64_t ConvertRoomValue(int32_t roomId) const;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiSoLoRoomManager"; }

protected:
    void Start() override;

private:
    std::vector<Model::OanTuTi::OttRoomArena> _lsRoomInfo;
};

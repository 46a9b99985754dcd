#pragma once
// StandInTableManager: the controller of the stand-in table scene that every card and casino game
// opens until its own table lands. On start it installs the shared overlay, shows the lobby
// header, connects the game's hub with its address, binds the hub to itself and opens the room
// picker (premium rooms when the player holds any premium balance, else coin rooms), as a table
// controller does; it shows what the hub and the picker hand it (the card servers' table
// messages, the casino "EnterGame" reply, every casino table's "EnterRoom" reply). The header's
// back button leaves as from any table. A card game's background shows the game's title on
// entering its lobby; a casino room once entered offers its chips on the chip bar, whose pictures
// fill the table's chip-picture map.

#include <cstdint>
#include <optional>
#include <string>

#include "net/config/GameIds.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/CasinoResponse.h"
#include "tables/framework/ICasinoChipTable.h"
#include "tables/framework/Room.h"
#include "tables/framework/TableControllers.h"

class DomainConfig;

class StandInTableManager : public Platform::Component,
                            public ICatteManager,
                            public IBaccaratManager,
                            public ISedieManager,
                            public ISicboCasinoManager,
                            public IBlackjackManager,
                            public IDragonTigerManager,
                            public IRouletteCasinoManager,
                            public ICasinoChipTable {
public:
    Platform::Handle<Platform::Text> TxtTitle, TxtMessage;
    Platform::Handle<CasinoChipManager> ChipBar;

    // The hub address of `game` in `domain`: none for a game without a table hub.
    static std::optional<std::string> HubUrl(EGame game, const DomainConfig& domain);

    void ShowTableMessage(const std::string& text, int32_t seconds);
    void EnterGameResponse(const CasinoResponse<Room>& reply);
    // Every casino table's enter-room handler: the room asked for and the reply, or its error text.
    void EnterRoom(const CasinoResponse<Room>& reply, int64_t roomValue, uint8_t currency) override;
    void CallBackEnterRoomSuccess(const CasinoResponse<Room>& reply, int64_t roomValue, uint8_t currency) override {
        EnterRoom(reply, roomValue, currency);
    }

    EGame ChipTableGame() const override { return game_; }
    ChipPictureMap& LsChipValue() override { return chipPictures_; }
    int64_t CurChipValue() const override { return curChipValue_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "StandInTableManager"; }

protected:
    void Start() override;

private:
    EGame game_ = EGame::None;
    std::string hub_;
    ChipPictureMap chipPictures_;
    int64_t curChipValue_ = 0;
};

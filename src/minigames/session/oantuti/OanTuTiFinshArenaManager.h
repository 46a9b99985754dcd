#pragma once
// OanTuTiFinshArenaManager: the arena win panel: the prize (credited locally once per arena) and
// the arena's players; 10 s later the window goes back to the arena panel.

#include <cstdint>

#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class OanTuTiFinshArenaManager : public Platform::Component {
public:
    static constexpr float ShowSeconds = 10;

    Platform::Handle<Platform::Text> txtPrize, txtTotalPlayers;
    Platform::Handle<Platform::GameObject> imgXu, imgMox;
    int64_t gameSession = 0;  // the arena last shown

    void LoadArenaFinish(const Model::OanTuTi::OttRoomArena& entry);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override { return "arena " + std::to_string(gameSession); }
    std::string TypeName() const override { return "OanTuTiFinshArenaManager"; }

protected:
    void OnDisable() override;

private:
    Platform::Routine IEStopShowWin();
    Platform::RoutineHandle _IEStopShowWin;
};

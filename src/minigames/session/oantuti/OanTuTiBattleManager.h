#pragma once
// OanTuTiBattleManager: the match header: match number, stake and the opponent's nickname; in a
// solo match's playing phase also the auto-play toggle; the opponent's statistics panel is shown
// while a round is being played and toggled by its button.

#include <string>

#include "minigames/session/oantuti/OanTuTiSoiCau.h"
#include "minigames/session/oantuti/OttRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class OanTuTiBattleManager : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtSession, txtEnemyName, txtValue;
    Platform::Handle<Platform::Text> txtMyName;  // the player's own name, over their hand
    Platform::Handle<Platform::Button> btnSoicau;
    Platform::Handle<OanTuTiSoiCau> soiCau;  // the opponent's statistics
    Platform::Handle<Platform::GameObject> toggleAutoPlay;

    void LoadBattleInformation(const Model::OanTuTi::OttMatch& match);
    void ToggleSoiCau();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "OanTuTiBattleManager"; }

protected:
    void Start() override;
    void OnDisable() override;
};

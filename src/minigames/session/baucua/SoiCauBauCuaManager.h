#pragma once
// SoiCauBauCuaManager: the Bau Cua result trend, redrawn from every recent-results push of the
// hub in both its layouts (counters and rows of dice), one of them shown; a button switches.

#include <string>
#include <vector>

#include "minigames/session/baucua/GameHistoryBauCua.h"
#include "minigames/session/baucua/SoiCauBauCuaType1.h"
#include "minigames/session/baucua/SoiCauBauCuaType2.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class SoiCauBauCuaManager : public Platform::Component {
public:
    static constexpr int Rows = 10;  // rows of dice the layout shows

    Platform::Handle<Platform::Button> btnChangeTypeSoiCau;
    Platform::Handle<Platform::GameObject> panelSoiCauType1, panelSoiCauType2;

    void UpdateSoiCau(const std::vector<GameHistoryBauCua>& list);
    void ChangeTypeSoiCau();

    // The trend panel under `parent`, showing the counters.
    static SoiCauBauCuaManager* Build(Platform::GameObject* parent, const std::vector<Platform::SpritePtr>& faces);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "SoiCauBauCuaManager"; }

protected:
    void Start() override;
};

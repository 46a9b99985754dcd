#pragma once
// HistoryLineBauCua: one row of the Bau Cua history: session, time, room, dice, stake and prize,
// and a button that opens the session's detail in place of the listing.

#include <optional>
#include <string>

#include "minigames/session/baucua/HistoryOfAccountBauCua.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class DetailHistoryBauCuaManager;

class HistoryLineBauCua : public Platform::Component {
public:
    std::optional<HistoryOfAccountBauCua> detail;
    Platform::Handle<Platform::Text> txtSession, txtTime, txtRoom, txtResult, txtBetValue, txtPrizeValue;
    Platform::Handle<Platform::Button> btnDetailInformation;
    Platform::Handle<DetailHistoryBauCuaManager> panelDetail;
    Platform::Handle<Platform::GameObject> panelHistory;

    // The listing hidden, the detail of this row's session shown.
    void ShowDetail();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "HistoryLineBauCua"; }

protected:
    void Start() override;
};

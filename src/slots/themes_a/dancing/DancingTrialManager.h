#pragma once
// Dancing::DancingTrialManager: trial play from canned results, one GamePlayer object a line of
// the scene's trial text. StartTrial keeps the lines that read as a record (each trimmed; blank
// lines, a trailing newline or CRLF endings and broken lines are dropped) and refuses trial play
// when none is left. RandomResult plays a line drawn from the engine's random source through the
// screen's ResultSpin; nothing goes to the hub.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Component.h"
#include "slots/themes_a/dancing/GamePlayer.h"

namespace Dancing {

class DancingTrialManager : public Platform::Component {
public:
    static inline Platform::Handle<DancingTrialManager> Instance;

    Platform::TextAssetPtr TrialTextFileRoom;
    std::vector<std::string> ListTrial;

    // False when the text holds no usable result.
    bool StartTrial();
    void RandomResult();
    const std::optional<Model::GamePlayer>& PlayerData() const { return _playerData; }

    std::string TypeName() const override { return "DancingTrialManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<DancingTrialManager>(this); }

private:
    std::string _trialString;
    int _listCount = 0;
    int _random = 0;
    std::optional<Model::GamePlayer> _playerData;
};

}  // namespace Dancing

#pragma once
// SlotThemeTrial<Self, Player>: a first-family theme's trial play from canned results, one player
// record a line of the scene's trial text. StartTrial keeps the lines that read as a record and
// refuses trial play (false) when none is left; RandomResult plays a line drawn from the engine's
// random source through Self::ShowResult (the theme's screen, as if the hub had sent it). Nothing
// goes to the hub. Self names the theme in the log (`Theme`).

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Random.h"
#include "platform/json/Json.h"
#include "slots/engine/SlotTrialLines.h"

template <class Self, class Player>
class SlotThemeTrial : public Platform::Component {
public:
    static inline Platform::Handle<Self> Instance;

    Platform::TextAssetPtr TrialTextFileRoom;
    std::vector<std::string> ListTrial;

    // False when the text holds no usable result.
    bool StartTrial() {
        _trialString = TrialTextFileRoom ? TrialTextFileRoom->text : std::string();
        ListTrial = SlotTrialLines::Usable(_trialString, Self::Theme, [](std::string_view line) {
            return Platform::Json::Read<Player>(line).has_value();
        });
        _listCount = static_cast<int>(ListTrial.size());
        return _listCount > 0;
    }

    void RandomResult() {
        if (_listCount < 1) return;
        _random = Platform::Random::Range(0, _listCount);
        _playerData = Platform::Json::Read<Player>(ListTrial[static_cast<size_t>(_random)]);
        if (_playerData) Self::ShowResult(*_playerData);
    }

    const std::optional<Player>& PlayerData() const { return _playerData; }

protected:
    void Awake() override { Instance = Platform::Handle<Self>(static_cast<Self*>(this)); }

private:
    std::string _trialString;
    int _listCount = 0;
    int _random = 0;
    std::optional<Player> _playerData;
};

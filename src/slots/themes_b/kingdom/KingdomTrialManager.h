#pragma once
// KingdomTrialManager: Gold Kingdom trial play from canned results, one spin record a line of the
// room's trial text. StartTrial keeps only usable lines and is refused (false) when none is left;
// RandomResult hands a line drawn with the engine's seedable random source to the view manager as
// if the hub had pushed it. Nothing goes to the hub and the app core's balance is never touched.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Component.h"
#include "slots/engine/SlotThemeModels.h"

namespace RoruDozadodOvo {

class ViewManager;

class KingdomTrialManager : public Platform::Component {
public:
    static inline Platform::Handle<KingdomTrialManager> Instance;

    Platform::TextAssetPtr TrialTextFileRoom1, TrialTextFileRoom2, TrialTextFileRoom3;
    Platform::Handle<ViewManager> View;
    std::vector<std::string> ListTrial;

    // Rooms 1..3 load their text; another room keeps the text loaded before.
    bool StartTrial(int32_t room);
    void RandomResult();
    int ListCount() const { return _listCount; }
    const std::optional<Model::GamePlayer>& PlayerData() const { return _playerData; }

    std::string TypeName() const override { return "KingdomTrialManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<KingdomTrialManager>(this); }

private:
    std::string _trialString;
    int _listCount = 0;
    int _random = 0;
    std::optional<Model::GamePlayer> _playerData;
};

}  // namespace RoruDozadodOvo

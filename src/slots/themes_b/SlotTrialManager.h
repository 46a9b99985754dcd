#pragma once
// SlotTrialManager: a second-family theme's trial play from canned results, one spin record a line
// of the room's trial text. StartTrial keeps only usable lines and is refused (false) when none is
// left; RandomResult hands a line drawn with the engine's seedable random source to the view
// manager as if the hub had pushed it. Nothing goes to the hub and the app core's balance is never
// touched.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Component.h"
#include "slots/engine/SlotRef.h"
#include "slots/engine/SlotViewManagers.h"

class SlotTrialManager : public Platform::Component {
public:
    using Player = SlotModel::LineListPlayer;

    Platform::TextAssetPtr TrialTextFileRoom1, TrialTextFileRoom2, TrialTextFileRoom3;
    SlotRef<ISlotViewManager<Player>> View;
    std::vector<std::string> ListTrial;

    // Rooms 1..3 load their text; another room keeps the text loaded before.
    bool StartTrial(int32_t room);
    void RandomResult();
    int ListCount() const { return _listCount; }
    const std::optional<Player>& PlayerData() const { return _playerData; }

protected:
    // `theme` names the theme in the log.
    explicit SlotTrialManager(std::string theme) : theme_(std::move(theme)) {}

private:
    std::string theme_;
    std::string _trialString;
    int _listCount = 0;
    std::optional<Player> _playerData;
};

#pragma once

#include "fish_a/core/util/AudioManager.h"

namespace Vurev {

// ListSoundChallenge: the battle's clips, handed to the audio player when the battle part of the
// scene is loaded.
class ListSoundChallenge : public Platform::Component {
public:
    AudioManager::Clip challengeGameAudio, countDownAudio, endGameBattleAudio;
    void ImportSound() const;
};

}  // namespace Vurev

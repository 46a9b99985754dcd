#pragma once
// ListSoundInGame: the table's clips, handed to the audio player when the table part of the scene
// is loaded. The two arrays are copied for as many entries as the player's own arrays hold.

#include <vector>

#include "fish_a/core/util/AudioManager.h"

namespace Vurev {

class ListSoundInGame : public Platform::Component {
public:
    using Clip = AudioManager::Clip;
    Clip freeGameAudio, bornJackpotGame, killBigfishAudio;
    std::vector<Clip> nomalGameAudio;
    Clip changeGunAudio, changeGunAudioFree, coinAudio, gunShootAudio12, gunShootAudio34, gunShootAudio567,
        gunShootAudio8;
    std::vector<Clip> explosiveJackpot;
    Clip showTreasureIcon, dialTreasure, winValueTreasure, LoseTreasure, killFishX;

    void ImportSound() const;
};

}  // namespace Vurev

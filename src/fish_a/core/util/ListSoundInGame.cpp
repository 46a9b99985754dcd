/*
 * Replaces the table clips of the current audio player, or does nothing without one. A single clip
 * left empty here also overwrites the player's, which silences that sound.
 */
#include "fish_a/core/util/ListSoundInGame.h"

namespace Vurev {

namespace {

// Entry by entry for as many entries as the player's array holds; entries this list lacks stay.
void CopyInto(std::vector<AudioManager::Clip>& into, const std::vector<AudioManager::Clip>& from) {
    // Neither array is resized: with two entries in the player and three here, only 0 and 1 are
    // copied. An empty entry within that range still overwrites.
    for (size_t i = 0; i < into.size() && i < from.size(); ++i) into[i] = from[i];
}

}  // namespace

void ListSoundInGame::ImportSound() const {
    AudioManager* p = AudioManager::getInst();
    if (!p) return;
    p->freeGameAudio = freeGameAudio;
    p->bornJackpotGame = bornJackpotGame;
    p->killBigfishAudio = killBigfishAudio;
    CopyInto(p->nomalGameAudio, nomalGameAudio);
    p->changeGunAudio = changeGunAudio;
    p->changeGunAudioFree = changeGunAudioFree;
    p->coinAudio = coinAudio;
    p->gunShootAudio12 = gunShootAudio12;
    p->gunShootAudio34 = gunShootAudio34;
    p->gunShootAudio567 = gunShootAudio567;
    p->gunShootAudio8 = gunShootAudio8;
    CopyInto(p->explosiveJackpot, explosiveJackpot);
    p->showTreasureIcon = showTreasureIcon;
    p->dialTreasure = dialTreasure;
    p->winValueTreasure = winValueTreasure;
    p->LoseTreasure = LoseTreasure;
    p->killFishX = killFishX;
}

}  // namespace Vurev

/*
 * Overwrites the player's three battle clips, even with empty ones, and does nothing while no
 * player exists.
 */
#include "fish_a/core/util/ListSoundChallenge.h"

namespace Vurev {

void ListSoundChallenge::ImportSound() const {
    AudioManager* p = AudioManager::getInst();
    if (!p) return;
    p->challengeGameAudio = challengeGameAudio;
    p->countDownAudio = countDownAudio;
    p->endGameBattleAudio = endGameBattleAudio;
}

}  // namespace Vurev

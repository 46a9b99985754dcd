#pragma once
// AudioBuildBoot: the silent audio player of the bot build. Every sound is dropped except the
// treasure-chest sounds and the fish-multiplier sound, which it keeps from the full player.

#include "fish_a/core/util/AudioManager.h"

namespace Vurev {

class AudioBuildBoot : public AudioManager {
public:
    void SetSoundLevel(float) override {}
    void SetMusicLevel(float) override {}
    void TurnOffBackgroundAudio() override {}
    void TurnOffEffectAudio() override {}
    void TurnOnBackgroundAudio() override {}
    void TurnOnEffectAudio() override {}
    void PlayLoginGameAudio() override {}
    void PlayMenuGameAudio() override {}
    void PlayChallengeGameAudio() override {}
    void PlayNomalGameAudio() override {}
    void PlayWaittingAudio() override {}
    void PlayCountDownAudio() override {}
    void PlayChooseListRoomNomalGame() override {}
    void PlayChooseListRoomBattle() override {}
    void PlayEndGameBattleAudio() override {}
    void BornJackpotAudio() override {}
    void PlayFreeGameAudio() override {}
    void PlayGunShootAudio123() override {}
    void PlayGunShootAudio456() override {}
    void PlayGunShootAudio7() override {}
    void PlayExplosiveJackpot1() override {}
    void PlayExplosiveJackpot2() override {}
    void PlayExplosiveJackpot3() override {}
    void PlayGunShootAudio8() override {}
    void PlayChangeGunAudioFree() override {}
    void PlayClickAudio() override {}
    void PlayCloseAudio() override {}
    void PlayKillBigFishAudio() override {}
    void PlayChangeGunAudio() override {}
    void PlayCoinAudio() override {}
};

}  // namespace Vurev

#pragma once
// Vantora::AudioManager: the game's music and sound effects on seven sources of its own (its
// children "BackgroundSource", "EffectSource", "OtherSource", "FishSource", "BigFishSource",
// "JackpotSource" and "soundUI"), and the player's two switches, kept in the checked settings
// under "soundVTR" and "musicVTR" (1 on, 0 off). An absent key means on without touching the
// volumes; a stored value that fails its check reads as off. Both keys are written when the
// component is made and on every toggle. Sound off zeroes the six effect volumes without
// stopping them; music off zeroes the music volume. Clips come from the asset table by name.
// The first live one plays the room's sounds (RoomViews::Sounds) while it lives.

#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "fish_b/logic/IRoomViews.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"

namespace Vantora {

class AudioManager : public BSingleton<AudioManager>, public IRoomSounds {
public:
    // Adds the component with its seven sources under `parent`.
    static AudioManager* Build(Platform::GameObject* parent);

    bool GetBoolPlaySound() const { return isPlaySound; }
    bool GetBoolPlayMusic() const { return isPlayMusic; }
    void ChangeStatusPlaySound();
    void ChangeStatusPlayMusic();
    void SetUpSound();
    void SetUpMusic();
    void SaveStatusAudio();

    // A clip picked at random from Lobby_Music_01..02 or Gameplay_Music_01..03, from its start.
    void PlayMusicLobby();
    void PlayMusicInGame();

    void PlaySoundGun123() override { Play(effectSoundAudio, "Gun_1,2,3"); }
    void PlaySoundGun456() override { Play(effectSoundAudio, "Gun_4,5,6"); }
    void PlaySoundGun7() override { Play(effectSoundAudio, "Gun_7"); }
    void PlaySoundGun8() override { Play(effectSoundAudio, "Gun_8"); }
    void PlaySoundGun9() override { Play(effectSoundAudio, "Gun_9"); }
    void PlaySuccessSound() override { Play(effectSoundAudio, "Success"); }
    void PlayChangeGunSound() { Play(otherSoundEffect, "GunChange"); }
    void PlayMoneySound() override { Play(fishSoundEffect, "Money"); }
    void PlayBigWin() override { Play(bigFishSoundEffect, "BigWin"); }
    void PlayLightningSound() override { Play(bigFishSoundEffect, "Lightning"); }
    void PlayMegaWin() { Play(bigFishSoundEffect, "MegaWin_01"); }
    void PlayStartJackpotAudio() { Play(jackpotSoundEffect, "Coming_Jackpot"); }
    void PlayMusicPushButton() { Play(soundUI, "Button_Push"); }
    void PlayMusicButtonClose() { Play(soundUI, "Button_Close"); }
    void PlayCountDownSound() { Play(soundUI, "Success"); }

    Platform::Handle<Platform::AudioSource> backgroundMusicAudio, effectSoundAudio, otherSoundEffect, fishSoundEffect,
        bigFishSoundEffect, jackpotSoundEffect, soundUI;
    std::vector<Platform::AudioClipPtr> lobbyMusic, gamePlayMusic;
    bool isPlaySound = true;
    bool isPlayMusic = true;

    std::string TypeName() const override { return "Vantora.AudioManager"; }
    std::string Describe() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const Platform::Handle<Platform::AudioSource>& source, const std::string& clip);
    void PlayMusic(std::vector<Platform::AudioClipPtr>& list, const char* prefix, int count);
};

}  // namespace Vantora

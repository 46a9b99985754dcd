#pragma once
// AudioManager: fish game A's audio player. It owns six sources (background music and five
// effect sources) and the clips, and every part of the game asks it for a sound by name. The
// player's two switches, "sound" and "music", live in the check-value settings store (0 on, the
// default; anything else off) and are applied when the player starts. A switched-off source
// still takes clips and play requests and plays them at volume 0. The table music picks a random
// track and queues the next one after the track's length; the lobby, normal-room list, login,
// count-down and battle music end that repeat, the battle list, waiting, battle-end and free-turn
// music leave it.

#include <memory>
#include <string>
#include <vector>

#include "fish_a/core/protocol/IFishAudio.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"

namespace Vurev {

class AudioManager : public Platform::Component, public IFishAudio {
public:
    using Clip = Platform::AudioClipPtr;
    static constexpr const char* kTableMusicTimer = "PlayNomalGameAudio";

    // The first player made; a later one does not replace it.
    static AudioManager* getInst() { return _instance; }
    // Adds the six sources as children of `host` (named after their fields) and the player.
    template <class Player = AudioManager>
    static Player* Build(Platform::GameObject* host);
    // Makes every new fish scene hold the audio player with the game's clips.
    static void Install();
    // The game's sounds by name and length (the app package's sounds of those names play).
    static void GiveClips(AudioManager& player);
    // The check-value store the switches live in.
    static Platform::CheckedSettings SwitchStore();

    Platform::Handle<Platform::AudioSource> backgroundAudio, effectAudio, otherEffect, fishEffect, bigFishEffect,
        jackpotEffect;
    Clip loginAudio, menuAudio, freeGameAudio, bornJackpotGame, challengeGameAudio, countDownAudio,
        chooseChallengeRoomAudio, chooseListRoomNormalGameAudio, endGameBattleAudio, killBigfishAudio;
    std::vector<Clip> nomalGameAudio;
    Clip clickAudio, closeAudio, changeGunAudio, changeGunAudioFree, coinAudio, gunShootAudio12, gunShootAudio34,
        gunShootAudio567, gunShootAudio8;
    std::vector<Clip> explosiveJackpot = std::vector<Clip>(3);
    Clip showTreasureIcon, dialTreasure, winValueTreasure, LoseTreasure, killFishX;
    int32_t num = 0;

    virtual void SetSoundLevel(float volume);
    virtual void SetMusicLevel(float musicLevel);
    virtual void TurnOffBackgroundAudio();
    virtual void TurnOffEffectAudio();
    virtual void TurnOnBackgroundAudio();
    virtual void TurnOnEffectAudio();
    virtual void PlayLoginGameAudio();
    void PlayMenuGameAudio() override;
    void PlayChallengeGameAudio() override;
    void PlayNomalGameAudio() override;
    virtual void PlayWaittingAudio();
    virtual void PlayCountDownAudio();
    void PlayChooseListRoomNomalGame() override;
    void PlayChooseListRoomBattle() override;
    void PlayEndGameBattleAudio() override;
    virtual void BornJackpotAudio();
    virtual void PlayFreeGameAudio();
    virtual void PlayGunShootAudio123();
    virtual void PlayGunShootAudio456();
    virtual void PlayGunShootAudio7();
    virtual void PlayExplosiveJackpot1();
    virtual void PlayExplosiveJackpot2();
    virtual void PlayExplosiveJackpot3();
    virtual void PlayGunShootAudio8();
    virtual void PlayChangeGunAudioFree();
    virtual void PlayClickAudio();
    virtual void PlayCloseAudio();
    virtual void PlayKillBigFishAudio();
    virtual void PlayChangeGunAudio();
    void PlayCoinAudio() override;
    void PlayShowTreasureIconAudio() override;
    virtual void PlayDialTreasureAudio();
    virtual void PlayWinTreasureAudio();
    virtual void PlayLoseTreasureAudio();
    virtual void PlayKillFishXAudio();

    // The shot sound of a gun: online the id is looked up among the server's gun ids (slots 1-2,
    // 3-4, 5-7, special; none matched plays nothing), offline the id itself picks the group.
    void PlayGunShotFor(int32_t gunId, bool online);
    // Reads the two switches and applies them (the start-up chain's volume step).
    void SetVolume();

    std::string Describe() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayBackground(const Clip& clip, bool endsTableMusic);
    static void PlayOn(Platform::Handle<Platform::AudioSource>& source, const Clip& clip);
    std::vector<Platform::AudioSource*> EffectSources() const;

    static inline AudioManager* _instance = nullptr;
};

template <class Player>
Player* AudioManager::Build(Platform::GameObject* host) {
    auto source = [host](const char* name) {
        auto* child = Platform::GameObject::Create(name, host);
        auto* s = child->AddComponent<Platform::AudioSource>();
        s->SetPlayOnAwake(false);
        return Platform::Handle<Platform::AudioSource>(s);
    };
    auto background = source("backgroundAudio");
    background.Get()->SetLoop(true);
    auto effect = source("effectAudio"), other = source("otherEffect"), fish = source("fishEffect"),
         bigFish = source("bigFishEffect"), jackpot = source("jackpotEffect");
    auto* player = host->AddComponent<Player>();
    player->backgroundAudio = background;
    player->effectAudio = effect;
    player->otherEffect = other;
    player->fishEffect = fish;
    player->bigFishEffect = bigFish;
    player->jackpotEffect = jackpot;
    return player;
}

}  // namespace Vurev

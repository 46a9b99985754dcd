/*
 * Builds the scene's audio player, fills in its clips and turns each sound request into a clip on
 * one of six sources. Most requests end in PlayOn, which swaps the source's clip and starts it, so
 * a newer sound replaces the one before it on the same source. Background music passes through
 * PlayBackground or PlayNomalGameAudio, which also manage the timer that repeats the table music.
 * The switches act on volume and playback of the sources, not on the requests.
 */
#include "fish_a/core/util/AudioManager.h"

#include "fish_a/core/model/Config.h"
#include "fish_a/core/protocol/FishScene.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"

namespace Vurev {

void AudioManager::Install() {
    FishScene::AddPart([](Platform::GameObject* root) {
        // Build returns a player with its sources tied but no clips. They are given right here
        // because Start already asks for menuAudio.
        GiveClips(*Build(Platform::GameObject::Create("Audio", root)));
    });
}

void AudioManager::GiveClips(AudioManager& player) {
    auto clip = [](const char* name, float seconds) { return Platform::AudioClip::Make(name, seconds); };
    player.loginAudio = clip("fish_login", 60);
    player.menuAudio = clip("fish_menu", 60);
    player.chooseListRoomNormalGameAudio = clip("fish_normal_rooms", 60);
    player.chooseChallengeRoomAudio = clip("fish_battle_rooms", 60);
    // The number of entries matters: ListSoundInGame copies only into entries that exist, so an
    // empty array here would take none of its tracks. The length given also sets when the next
    // track is picked, here after 90 seconds.
    player.nomalGameAudio = {clip("fish_table_1", 90), clip("fish_table_2", 90)};
    player.clickAudio = clip("fish_click", 0.2f);
    player.closeAudio = clip("fish_close", 0.2f);
    player.explosiveJackpot = {clip("fish_jackpot_1", 2), clip("fish_jackpot_2", 2), clip("fish_jackpot_3", 2)};
    // The table's and the battle's sounds (what their sound lists hand over when they load).
    player.gunShootAudio12 = clip("fish_gun_12", 0.3f);
    player.gunShootAudio34 = clip("fish_gun_34", 0.3f);
    player.gunShootAudio567 = clip("fish_gun_567", 0.4f);
    player.gunShootAudio8 = clip("fish_gun_8", 0.5f);
    player.changeGunAudio = clip("fish_change_gun", 0.4f);
    player.changeGunAudioFree = clip("fish_change_gun_free", 0.6f);
    player.coinAudio = clip("fish_coin", 0.8f);
    player.killBigfishAudio = clip("fish_kill_big_fish", 1.2f);
    player.killFishX = clip("fish_kill_x", 1);
    player.bornJackpotGame = clip("fish_jackpot_born", 2);
    player.showTreasureIcon = clip("fish_treasure_icon", 0.6f);
    player.dialTreasure = clip("fish_treasure_dial", 1.5f);
    player.winValueTreasure = clip("fish_treasure_win", 1.5f);
    player.LoseTreasure = clip("fish_treasure_lose", 1);
    player.freeGameAudio = clip("fish_free_game", 60);
    player.challengeGameAudio = clip("fish_battle", 90);
    player.countDownAudio = clip("fish_count_down", 4);
    player.endGameBattleAudio = clip("fish_battle_end", 4);
}

Platform::CheckedSettings AudioManager::SwitchStore() { return Platform::CheckedSettings(Platform::Settings::Shared()); }

// A second player leaves _instance alone but still registers itself with IFishAudio.
void AudioManager::Awake() {
    if (!_instance) _instance = this;
    IFishAudio::Register(this);
}

// The music is started before the switches are applied. With music off, SetVolume then mutes and
// stops the menu track; in the reverse order the track would start again after the stop and run on
// at volume 0.
void AudioManager::Start() {
    PlayMenuGameAudio();
    SetVolume();
}

void AudioManager::OnDestroy() {
    // Only the player held in _instance clears it, so destroying a later one does not take the
    // current player away from getInst.
    if (_instance == this) _instance = nullptr;
    IFishAudio::Unregister(this);
}

// The calls are virtual, so on AudioBuildBoot the switches are read but change nothing.
void AudioManager::SetVolume() {
    auto store = SwitchStore();
    const auto config = Config::GetInstance();
    if (store.GetInt(config->KEY_SOUND) != 0) TurnOffEffectAudio();
    else TurnOnEffectAudio();
    if (store.GetInt(config->KEY_MUSIC) != 0) TurnOffBackgroundAudio();
    else TurnOnBackgroundAudio();
}

// Handles without a source are left out, so callers need no null check. The pointers are raw and
// meant for immediate use, not for keeping.
std::vector<Platform::AudioSource*> AudioManager::EffectSources() const {
    std::vector<Platform::AudioSource*> out;
    for (const auto* h : {&effectAudio, &otherEffect, &fishEffect, &bigFishEffect, &jackpotEffect})
        if (auto* s = h->Get()) out.push_back(s);
    return out;
}

void AudioManager::SetSoundLevel(float volume) {
    for (const auto* h : {&effectAudio, &otherEffect, &fishEffect, &bigFishEffect})
        if (auto* s = h->Get()) s->SetVolume(volume);
}

void AudioManager::SetMusicLevel(float musicLevel) {
    if (auto* s = backgroundAudio.Get()) s->SetVolume(musicLevel);
}

// The table-music timer is left running, so the next track is still picked on time and starts at
// volume 0.
void AudioManager::TurnOffBackgroundAudio() {
    if (auto* s = backgroundAudio.Get()) {
        s->SetVolume(0);
        s->Stop();
    }
}

void AudioManager::TurnOnBackgroundAudio() {
    if (auto* s = backgroundAudio.Get()) {
        s->SetVolume(1);
        s->Play();
    }
}

void AudioManager::TurnOffEffectAudio() {
    const auto sources = EffectSources();
    for (auto* s : sources) s->SetVolume(0);
    for (auto* s : sources) s->Stop();
}

// Nothing is started here, unlike the background music: effects are short, and the next request is
// simply heard again.
void AudioManager::TurnOnEffectAudio() {
    for (auto* s : EffectSources()) s->SetVolume(1);
}

void AudioManager::PlayOn(Platform::Handle<Platform::AudioSource>& source, const Clip& clip) {
    auto* s = source.Get();
    // Checked before SetClip, so an absent clip leaves the source's current sound as it is.
    if (!s || !clip) return;  // a clip never given plays nothing
    s->SetClip(clip);
    s->Play();
}

// With endsTableMusic false the pending table track still comes. If free-turn music starts 30
// seconds into a 90-second track, the table music takes the source back 60 seconds later, unless
// another call cancels the timer first.
void AudioManager::PlayBackground(const Clip& clip, bool endsTableMusic) {
    if (endsTableMusic) CancelInvoke(kTableMusicTimer);
    PlayOn(backgroundAudio, clip);
}

void AudioManager::PlayLoginGameAudio() { PlayBackground(loginAudio, true); }
void AudioManager::PlayMenuGameAudio() { PlayBackground(menuAudio, true); }
void AudioManager::PlayChooseListRoomNomalGame() { PlayBackground(chooseListRoomNormalGameAudio, true); }
void AudioManager::PlayChooseListRoomBattle() { PlayBackground(chooseChallengeRoomAudio, false); }
void AudioManager::PlayWaittingAudio() { PlayBackground(chooseChallengeRoomAudio, false); }
void AudioManager::PlayCountDownAudio() { PlayBackground(countDownAudio, true); }
void AudioManager::PlayChallengeGameAudio() { PlayBackground(challengeGameAudio, true); }
void AudioManager::PlayEndGameBattleAudio() { PlayBackground(endGameBattleAudio, false); }
void AudioManager::PlayFreeGameAudio() { PlayBackground(freeGameAudio, false); }

void AudioManager::PlayNomalGameAudio() {
    // Cancelling first keeps a single repeat pending when this is called in the middle of a track.
    CancelInvoke(kTableMusicTimer);
    if (nomalGameAudio.empty()) return;  // no table track: nothing plays and nothing repeats
    // The upper bound must be exclusive: with two tracks the index has to be 0 or 1. The same
    // track may come up twice in a row.
    const Clip& clip = nomalGameAudio[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(nomalGameAudio.size())))];
    PlayOn(backgroundAudio, clip);
    // A missing or empty track would repeat every frame; it ends the repeat instead.
    if (clip && clip->length > 0) Invoke(kTableMusicTimer, clip->length, [this] { PlayNomalGameAudio(); });
}

// Shots, click and close share effectAudio, so each replaces the last. The digits in the method
// names do not give the gun groups; PlayGunShotFor does.
void AudioManager::PlayGunShootAudio123() { PlayOn(effectAudio, gunShootAudio12); }
void AudioManager::PlayGunShootAudio456() { PlayOn(effectAudio, gunShootAudio34); }
void AudioManager::PlayGunShootAudio7() { PlayOn(effectAudio, gunShootAudio567); }
void AudioManager::PlayGunShootAudio8() { PlayOn(effectAudio, gunShootAudio8); }
void AudioManager::PlayClickAudio() { PlayOn(effectAudio, clickAudio); }
void AudioManager::PlayCloseAudio() { PlayOn(effectAudio, closeAudio); }
void AudioManager::PlayChangeGunAudio() { PlayOn(otherEffect, changeGunAudio); }
void AudioManager::PlayChangeGunAudioFree() { PlayOn(otherEffect, changeGunAudioFree); }
void AudioManager::PlayCoinAudio() { PlayOn(otherEffect, coinAudio); }
void AudioManager::BornJackpotAudio() { PlayOn(jackpotEffect, bornJackpotGame); }
// The size checks guard against a shorter array, and the nullptr makes PlayOn do nothing. The
// second sound uses otherEffect and so leaves the first one playing, while the third replaces the
// first on jackpotEffect.
void AudioManager::PlayExplosiveJackpot1() { PlayOn(jackpotEffect, explosiveJackpot.size() > 0 ? explosiveJackpot[0] : nullptr); }
void AudioManager::PlayExplosiveJackpot2() { PlayOn(otherEffect, explosiveJackpot.size() > 1 ? explosiveJackpot[1] : nullptr); }
void AudioManager::PlayExplosiveJackpot3() { PlayOn(jackpotEffect, explosiveJackpot.size() > 2 ? explosiveJackpot[2] : nullptr); }
void AudioManager::PlayShowTreasureIconAudio() { PlayOn(otherEffect, showTreasureIcon); }
void AudioManager::PlayDialTreasureAudio() { PlayOn(otherEffect, dialTreasure); }
void AudioManager::PlayWinTreasureAudio() { PlayOn(otherEffect, winValueTreasure); }
void AudioManager::PlayLoseTreasureAudio() { PlayOn(otherEffect, LoseTreasure); }
void AudioManager::PlayKillFishXAudio() { PlayOn(otherEffect, killFishX); }

// PlayOneShot lets kills in quick succession overlap instead of cutting each other off.
void AudioManager::PlayKillBigFishAudio() {
    if (auto* s = bigFishEffect.Get(); s && killBigfishAudio) s->PlayOneShot(killBigfishAudio);
}

void AudioManager::PlayGunShotFor(int32_t gunId, bool online) {
    if (!online) {
        if (gunId == 1 || gunId == 2) return PlayGunShootAudio123();
        if (gunId == 3 || gunId == 4) return PlayGunShootAudio456();
        if (gunId >= 5 && gunId <= 7) return PlayGunShootAudio7();
        // Any other offline id lands here, so 0 and 9 sound like 8.
        return PlayGunShootAudio8();
    }
    // Online ids are compared with the configured ones, so id 3 has no fixed group. Without
    // settings the shot is silent.
    const auto& s = Config::GetInstance()->configSetting;
    if (!s) return;
    if (gunId == s->gun_id_1 || gunId == s->gun_id_2) return PlayGunShootAudio123();
    if (gunId == s->gun_id_3 || gunId == s->gun_id_4) return PlayGunShootAudio456();
    if (gunId == s->gun_id_5 || gunId == s->gun_id_6 || gunId == s->gun_id_7) return PlayGunShootAudio7();
    if (gunId == s->gun_id_special) PlayGunShootAudio8();
}

// Gives for example "fish audio, music fish_menu (off)" at volume 0. It names the clip the source
// holds, whether or not it is playing.
std::string AudioManager::Describe() const {
    const auto* music = backgroundAudio.Get();
    std::string text = "fish audio";
    if (music && music->Clip()) text += ", music " + music->Clip()->name + (music->Volume() > 0 ? "" : " (off)");
    return text;
}

}  // namespace Vurev

/*
 * Plays the game's music and effects through child audio sources and keeps the player's two
 * switches. Build makes the children first, then the component; Awake looks them up by name, reads
 * the stored switches and sets the volumes. From then on each sound runs through Play or
 * PlayMusic, which take a clip from PrefabManager and restart one source with it. A toggle flips
 * its flag, applies the volumes and saves, in that order.
 */
#include "fish_b/views/scene/AudioManager.h"

#include "fish_b/logic/CONFIG.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Settings.h"

namespace Vantora {

using Platform::AudioSource;
using Platform::GameObject;

namespace {

// The order must match the fields array in Awake, since one index serves both: entry 3,
// "FishSource", fills fishSoundEffect.
constexpr const char* SourceNames[] = {"BackgroundSource", "EffectSource", "OtherSource", "FishSource",
                                       "BigFishSource", "JackpotSource", "soundUI"};

Platform::CheckedSettings Store() { return Platform::CheckedSettings(Platform::Settings::Shared()); }

}  // namespace

AudioManager* AudioManager::Build(GameObject* parent) {
    auto* go = GameObject::Create("AudioManager", parent, false);
    for (const char* name : SourceNames) GameObject::Create(name, go)->AddComponent<AudioSource>();
    auto* self = go->AddComponent<AudioManager>();
    go->SetActive(true);
    return self;
}

void AudioManager::OnDestroy() { RoomViews::UninstallSounds(this); }

void AudioManager::Awake() {
    BSingleton<AudioManager>::Awake();
    if (!RoomViews::Sounds()) RoomViews::InstallSounds(this);
    Platform::Handle<AudioSource>* fields[] = {&backgroundMusicAudio, &effectSoundAudio, &otherSoundEffect, &fishSoundEffect,
                                               &bigFishSoundEffect, &jackpotSoundEffect, &soundUI};
    for (size_t i = 0; i < std::size(SourceNames); ++i)
        if (GameObject* child = GetGameObject()->Find(SourceNames[i]))
            *fields[i] = Platform::Handle<AudioSource>(child->GetComponent<AudioSource>());
    auto store = Store();
    if (store.HasKey(CONFIG::KEY_SOUND)) {
        // Any stored number but 1 turns the switch off, so a 2 reads the same as a 0.
        isPlaySound = store.GetInt(CONFIG::KEY_SOUND) == 1;
        SetUpSound();
    }
    if (store.HasKey(CONFIG::KEY_MUSIC)) {
        isPlayMusic = store.GetInt(CONFIG::KEY_MUSIC) == 1;
        SetUpMusic();
    }
    // Writes the defaults on a first run too, so the next start finds both keys and does set the
    // volumes.
    SaveStatusAudio();
}

void AudioManager::ChangeStatusPlaySound() {
    isPlaySound = !isPlaySound;
    SetUpSound();
    SaveStatusAudio();
}

void AudioManager::ChangeStatusPlayMusic() {
    isPlayMusic = !isPlayMusic;
    SetUpMusic();
    SaveStatusAudio();
}

void AudioManager::SetUpSound() {
    const std::pair<const Platform::Handle<AudioSource>*, float> effects[] = {
        {&effectSoundAudio, 0.4f}, {&otherSoundEffect, 0.8f}, {&fishSoundEffect, 1.0f},
        {&bigFishSoundEffect, 1.0f}, {&jackpotSoundEffect, 1.0f}, {&soundUI, 0.8f}};
    for (const auto& [source, volume] : effects) {
        AudioSource* s = source->Get();
        if (!s) continue;
        if (isPlaySound) {
            s->SetVolume(volume);
            // Muted sources go on playing at volume 0; the stop keeps an effect begun while muted
            // from becoming audible halfway through.
            s->Stop();
        } else {
            s->SetVolume(0);
        }
    }
}

void AudioManager::SetUpMusic() {
    if (auto* s = backgroundMusicAudio.Get()) s->SetVolume(isPlayMusic ? 1.0f : 0.0f);
}

void AudioManager::SaveStatusAudio() {
    auto store = Store();
    store.SetInt(CONFIG::KEY_MUSIC, isPlayMusic ? 1 : 0);
    store.SetInt(CONFIG::KEY_SOUND, isPlaySound ? 1 : 0);
}

void AudioManager::PlayMusic(std::vector<Platform::AudioClipPtr>& list, const char* prefix, int count) {
    // Filled on first use only. A clip that isn't found stays in the list as null, so the list is
    // not empty and the random index below is valid; drawing a null leaves the current music
    // playing.
    if (list.empty())
        for (int i = 1; i <= count; ++i) list.push_back(PrefabManager::LoadSound(prefix + std::to_string(i)));
    AudioSource* s = backgroundMusicAudio.Get();
    const Platform::AudioClipPtr& clip = list[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(list.size())))];
    if (!s || !clip) return;
    s->Stop();
    s->SetClip(clip);
    s->Play();
}

void AudioManager::PlayMusicLobby() { PlayMusic(lobbyMusic, "Lobby_Music_0", 2); }
void AudioManager::PlayMusicInGame() { PlayMusic(gamePlayMusic, "Gameplay_Music_0", 3); }

// One source holds one clip, so a new effect cuts off the last on the same source: Lightning ends
// a running BigWin. The volume is left alone, which keeps muted effects silent.
void AudioManager::Play(const Platform::Handle<AudioSource>& source, const std::string& clipName) {
    Platform::AudioClipPtr clip = PrefabManager::LoadSound(clipName);
    AudioSource* s = source.Get();
    if (!s || !clip) return;
    s->Stop();
    s->SetClip(clip);
    s->Play();
}

std::string AudioManager::Describe() const {
    return std::string("sound ") + (isPlaySound ? "on" : "off") + ", music " + (isPlayMusic ? "on" : "off");
}

}  // namespace Vantora

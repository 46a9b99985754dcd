// The sound component's two switches in the checked settings, and what they do to the sources.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace FishBViews {
namespace {

using Platform::AudioSource;

// Drives the sound component through its sound and music switches and looks at the stored settings
// and the audio sources afterwards. Make builds a complete scene branch each time, because the
// switches are read from the settings at creation, so a test must write the settings before
// calling it. Sources and Volumes cover the six effect sources in one fixed order, which the
// expected volume lists follow. The background music source is checked on its own, as it belongs
// to the other switch.
class Sound : public SceneFixture {
protected:
    // A sound component whose sources start at `preset` volume, playing.
    Vantora::AudioManager* Make(float preset = 0.5f) {
        // Everything is built below an inactive holder, so the component first becomes active when
        // its named child sources exist with their volume and clip set.
        auto* holder = GameObject::Create("Scene", nullptr, false);
        holder->AddComponent<Vantora::LoadResource>()->bundleClips = Vantora::VantoraAssets::ClipPaths();
        auto* go = GameObject::Create("AudioManager", holder);
        for (const char* n : {"BackgroundSource", "EffectSource", "OtherSource", "FishSource", "BigFishSource",
                              "JackpotSource", "soundUI"}) {
            auto* s = GameObject::Create(n, go)->AddComponent<AudioSource>();
            s->SetVolume(preset);
            s->SetClip(Platform::AudioClip::Make("playing", 60));
        }
        auto* audio = go->AddComponent<Vantora::AudioManager>();
        holder->SetActive(true);
        // Started only after activation. The background source is not in this list and does not
        // get started here.
        for (auto* s : Sources(audio)) s->Play();
        return audio;
    }
    static std::vector<AudioSource*> Sources(Vantora::AudioManager* a) {
        return {a->effectSoundAudio.Get(), a->otherSoundEffect.Get(), a->fishSoundEffect.Get(),
                a->bigFishSoundEffect.Get(), a->jackpotSoundEffect.Get(), a->soundUI.Get()};
    }
    static std::vector<float> Volumes(Vantora::AudioManager* a) {
        std::vector<float> v;
        for (auto* s : Sources(a)) v.push_back(s->Volume());
        return v;
    }
    // Writes through this wrapper carry a check, while writes straight to the settings below it do
    // not.
    Platform::CheckedSettings store{settings};
};

// Same order as Sources: effect, other, fish, big fish, jackpot, UI. These are the fixed volumes
// of a switched-on component, not the 0.5 preset.
const std::vector<float> On = {0.4f, 0.8f, 1.0f, 1.0f, 1.0f, 0.8f};
const std::vector<float> Off(6, 0.0f);
const std::vector<float> Preset(6, 0.5f);

TEST_F(Sound, TheStoredSwitchesDecideAtCreationAndAreWrittenBack) {
    enum Stored { Absent, One, Zero, Tampered };
    struct Case {
        Stored stored;
        bool on;
        std::vector<float> volumes;
        float music;
    } cases[] = {
        {Absent, true, Preset, 0.5f},   // on, volumes as the scene set them
        {One, true, On, 1.0f},
        {Zero, false, Off, 0.0f},
        {Tampered, false, Off, 0.0f},   // a value failing its check reads as off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        for (const char* key : {"soundVTR", "musicVTR"}) {
            // Creating the component writes both keys back, so each case must first remove what
            // the case before it left.
            store.DeleteKey(key);
            if (c.stored == One) store.SetInt(key, 1);
            if (c.stored == Zero) store.SetInt(key, 0);
            // Written past the checked wrapper, so the value is 1 but its check does not hold.
            if (c.stored == Tampered) settings.SetInt(key, 1);
        }
        auto* audio = Make();
        EXPECT_EQ(audio->GetBoolPlaySound(), c.on);
        EXPECT_EQ(audio->GetBoolPlayMusic(), c.on);
        EXPECT_EQ(Volumes(audio), c.volumes);
        EXPECT_FLOAT_EQ(audio->backgroundMusicAudio->Volume(), c.music);
        // The default of -1 tells a missing key from a stored 0, so this also proves that the
        // switch was written back.
        EXPECT_EQ(store.GetInt("soundVTR", -1), c.on ? 1 : 0);
        EXPECT_EQ(store.GetInt("musicVTR", -1), c.on ? 1 : 0);
        // Removes the loader and the sources too, and the step completes it, so the next case
        // starts without an older component.
        Platform::Destroy(audio->GetGameObject()->Parent());
        Step();
    }
}

TEST_F(Sound, SoundOffZeroesWithoutStoppingAndOnRestoresAndStops) {
    auto* audio = Make();
    audio->ChangeStatusPlaySound();
    EXPECT_EQ(Volumes(audio), Off);
    for (auto* s : Sources(audio)) EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(store.GetInt("soundVTR", -1), 0);
    EXPECT_EQ(store.GetInt("musicVTR", -1), 1);
    // Switching on sets the fixed volumes and does not go back to the preset. It also stops the
    // sources, so a clip that ran on silently is not heard from its middle.
    audio->ChangeStatusPlaySound();
    EXPECT_EQ(Volumes(audio), On);
    for (auto* s : Sources(audio)) EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(store.GetInt("soundVTR", -1), 1);
}

TEST_F(Sound, MusicOffKeepsPlayingSilently) {
    auto* audio = Make();
    audio->PlayMusicLobby();
    audio->ChangeStatusPlayMusic();
    EXPECT_TRUE(audio->backgroundMusicAudio->IsPlaying());
    EXPECT_FLOAT_EQ(audio->backgroundMusicAudio->Volume(), 0.0f);
    EXPECT_EQ(store.GetInt("musicVTR", -1), 0);
    EXPECT_EQ(store.GetInt("soundVTR", -1), 1);
    // Back to full volume, though the source started at 0.5.
    audio->ChangeStatusPlayMusic();
    EXPECT_FLOAT_EQ(audio->backgroundMusicAudio->Volume(), 1.0f);
}

TEST_F(Sound, ALaterClipOnASourceCutsTheEarlierOne) {
    auto* audio = Make();
    // Both sounds use the big-fish source, which holds one clip at a time, so the second call
    // replaces the first.
    audio->PlayBigWin();
    audio->PlayLightningSound();
    EXPECT_EQ(audio->bigFishSoundEffect->Clip()->name, "Lightning");
    EXPECT_TRUE(audio->bigFishSoundEffect->IsPlaying());
}

}  // namespace
}  // namespace FishBViews

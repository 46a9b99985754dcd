// Audio sources through the mixer to the recording sink, on the manual clock.
#include <string>
#include <vector>

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using Testing::EngineTest;
using Kind = RecordingAudioSink::Entry::Kind;

// Gives each test one source on an object named Sound with a two-second clip. Playing on awake is
// switched off, so the sink's entries begin with what the test itself starts.
class Audio : public EngineTest {
protected:
    Audio() {
        GameObject* go = GameObject::Create("Sound");
        source = go->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Make("bg_music", 2));
        source->SetPlayOnAwake(false);
    }
    // "Started coin", "Finished coin" ...
    std::vector<std::string> Log() const {
        std::vector<std::string> out;
        // Indexed by the numeric value of the entry's kind, so the words must stay in the order of
        // that enumeration and cover all its values.
        static const char* names[] = {"Started", "Changed", "Stopped", "Finished"};
        for (auto& e : AudioMixer::Current().Recording()->Entries())
            out.push_back(std::string(names[static_cast<int>(e.kind)]) + " " + e.voice.clip);
        return out;
    }
    AudioSource* source;
};

TEST_F(Audio, PlayOneShotStopAndClipEndsAreHeard) {
    AudioClipPtr coin = AudioClip::Make("coin", 0.5f);
    source->Play();
    source->PlayOneShot(coin);
    source->PlayOneShot(coin, 0.5f);  // overlaps, does not cut the first
    EXPECT_TRUE(source->IsPlaying());
    // 0.6 seconds is past the end of the 0.5 second coins but well short of the 2 second music, so
    // both one-shots finish and the music plays on.
    RunFor(0.6, 0.1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Started bg_music", "Started coin", "Started coin", "Finished coin", "Finished coin"}));
    EXPECT_NEAR(source->Time(), 0.6f, 1e-5);
    // Brings the total to 2.1 seconds, just past the music's end.
    RunFor(1.5, 0.1);
    EXPECT_EQ(Log().back(), "Finished bg_music");
    EXPECT_FALSE(source->IsPlaying());

    // Drops the entries so far, so that the indices checked below count from the looping Play.
    AudioMixer::Current().Recording()->Clear();
    source->SetLoop(true);
    source->Play();
    // Five seconds is two and a half rounds of the clip.
    RunFor(5, 0.1);
    EXPECT_TRUE(source->IsPlaying());  // a loop goes on
    source->SetVolume(0.25f);
    source->SetMute(true);
    source->GetGameObject()->SetActive(false);  // a hidden source falls silent
    auto entries = AudioMixer::Current().Recording()->Entries();
    // Started, changed by the volume, changed by the mute, stopped by hiding the object. Going
    // round the loop adds no entry, or the indices below would shift.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_FLOAT_EQ(entries[1].voice.volume, 0.25f);
    // Muting reaches the sink as an ordinary change to volume 0, and the voice is not stopped.
    EXPECT_FLOAT_EQ(entries[2].voice.volume, 0);
    EXPECT_EQ(entries[3].kind, Kind::Stopped);
    EXPECT_EQ(entries[3].voice.source, "Sound");
}

TEST_F(Audio, ClipsWithSamplesAreMixedAtTheSinkRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->frequency = 48000;
    clip->samples.assign(48000, 0.5f);  // one second of a constant level
    // Kept in agreement with the samples: 48000 of them at 48000 per second make one second.
    clip->length = 1;
    source->SetClip(clip);
    source->SetVolume(0.5f);
    source->Play();
    Step(0.1);
    auto samples = AudioMixer::Current().Recording()->Samples();
    // 0.1 seconds at 48000 per second is 4800 frames, each with a left and a right value, so 9600
    // numbers.
    ASSERT_EQ(samples.size(), 4800u * 2);  // stereo
    // The sample level times the source's volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(samples[0], 0.25f);
    EXPECT_FLOAT_EQ(samples.back(), 0.25f);
    AudioMixer::Current().SetMasterVolume(0);
    Step(0.1);
    // The last sample belongs to the newest step, so it shows the master volume reaching a voice
    // that is already playing.
    EXPECT_FLOAT_EQ(AudioMixer::Current().Recording()->Samples().back(), 0);
}

}  // namespace
}  // namespace Platform

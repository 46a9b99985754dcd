// Game sounds heard through a sound device: the engine mixer's blocks at the device's rate into the
// device's output mix (the file backend stands for the sound card), the desktop start-up over SDL's
// audio with a device (the dummy driver) and without one, and the sounds behind clips registered
// by name (bundles and the asset folder).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "platform/audio/DesktopSound.h"
#include "platform/audio/DeviceAudioSink.h"
#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "support/EngineTest.h"

namespace Platform::Audio {
namespace {

// A tone of `seconds` at 44.1 kHz mono, amplitude 0.5.
AudioClipPtr Tone(const std::string& name, double freq, double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->frequency = 44100;
    c->channels = 1;
    c->length = static_cast<float>(seconds);
    c->samples.resize(static_cast<size_t>(seconds * c->frequency));
    for (size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / c->frequency));
    return c;
}

// RMS of the interleaved samples between two times.
float Rms(const WavData& w, double from, double to) {
    const size_t a = std::min(w.samples.size(), static_cast<size_t>(from * w.sampleRate) * static_cast<size_t>(w.channels));
    const size_t b = std::min(w.samples.size(), static_cast<size_t>(to * w.sampleRate) * static_cast<size_t>(w.channels));
    double s = 0;
    for (size_t i = a; i < b; ++i) s += double(w.samples[i]) * w.samples[i];
    return b > a ? static_cast<float>(std::sqrt(s / static_cast<double>(b - a))) : 0.f;
}

class DeviceSinkTest : public Testing::EngineTest {
protected:
    DeviceSinkTest() {
        FileAudioDevice::Options options;
        options.outputWav = wav;
        options.outputSampleRate = 22050;  // not the clip's rate: the mixer mixes at the device's
        options.realtime = false;
        device = std::make_shared<FileAudioDevice>(options);
        sink = std::make_shared<DeviceAudioSink>(device);
        AudioMixer::Current().SetSink(sink);
        source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    ~DeviceSinkTest() override { std::filesystem::remove(wav); }
    // Frames and audio periods in step, as on a real machine.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            Step(1.0 / 60);
            device->Advance(std::chrono::microseconds(16667));
        }
    }
    WavData Heard() {
        device->Shutdown();
        auto w = WavFile::Read(wav, nullptr);
        EXPECT_TRUE(w);
        return w ? *w : WavData{};
    }
    std::string wav = (std::filesystem::temp_directory_path() / ("sounds-" + std::to_string(::getpid()) + ".wav")).string();
    std::shared_ptr<FileAudioDevice> device;
    std::shared_ptr<DeviceAudioSink> sink;
    AudioSource* source;
};

TEST_F(DeviceSinkTest, MixesAtTheDeviceRateAndFollowsMuteAndVolume) {
    EXPECT_EQ(sink->SampleRate(), 22050);
    EXPECT_EQ(sink->Channels(), 2);
    EXPECT_EQ(AudioMixer::Current().Recording(), nullptr);
    Run(0.5);  // nothing plays: silence
    source->SetClip(Tone("music", 440, 1));
    source->SetLoop(true);
    source->Play();
    Run(1);  // 0.5 .. 1.5: full level
    source->SetMute(true);  // a sound switch off
    Run(0.5);  // 1.5 .. 2.0
    source->SetMute(false);
    AudioMixer::Current().SetMasterVolume(0.5f);
    Run(0.5);  // 2.0 .. 2.5: half level
    source->Stop();
    source->PlayOneShot(Tone("chip", 1200, 0.1));
    Run(0.5);  // 2.5 .. 3.0: the chip, then silence

    WavData w = Heard();
    EXPECT_EQ(w.sampleRate, 22050);
    EXPECT_EQ(w.channels, 2);
    EXPECT_NEAR(w.Seconds(), 3.0, 0.05);
    const float full = 0.5f / std::sqrt(2.f);
    EXPECT_LT(Rms(w, 0, 0.5), 1e-4);
    EXPECT_NEAR(Rms(w, 0.7, 1.5), full, 0.03);
    EXPECT_LT(Rms(w, 1.7, 2.0), 1e-4);  // what was queued before the switch has played out
    EXPECT_NEAR(Rms(w, 2.2, 2.5), full / 2, 0.03);
    EXPECT_GT(Rms(w, 2.5, 2.7), 0.05);  // the chip within 200 ms of its start
    EXPECT_LT(Rms(w, 2.8, 3.0), 1e-4);
}

TEST_F(DeviceSinkTest, TheQueueStaysWithinItsLatency) {
    std::vector<float> second(22050 * 2, 0.25f);
    sink->Write(second.data(), 22050);
    EXPECT_LE(sink->QueuedFrames(), 22050u * 120 / 1000);
    EXPECT_GT(sink->QueuedFrames(), 0u);
    device->Advance(std::chrono::milliseconds(200));  // plays it out, then silence
    EXPECT_EQ(sink->QueuedFrames(), 0u);
    WavData w = Heard();
    EXPECT_NEAR(Rms(w, 0, 0.1), 0.25f, 0.01);
    EXPECT_LT(Rms(w, 0.13, 0.2), 1e-4);
}

class DesktopSoundTest : public Testing::EngineTest {
protected:
    ~DesktopSoundTest() override {
        AudioDevice::SetCurrent(nullptr);
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(DesktopSoundTest, PlaysThroughTheMachinesDeviceAtItsRate) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    ASSERT_TRUE(StartDesktopSound(engine));
    EXPECT_TRUE(log.Contains("sound: playing through sdl:dummy"));
    auto device = std::dynamic_pointer_cast<SdlAudioDevice>(AudioDevice::Current());
    ASSERT_TRUE(device);
    EXPECT_EQ(AudioMixer::Current().Recording(), nullptr);
    EXPECT_EQ(AudioMixer::Current().Sink().SampleRate(), device->OutputSampleRate());
    auto* source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
    source->SetClip(Tone("music", 440, 1));
    source->SetLoop(true);
    source->Play();
    // The device's own thread pulls the mix: wait for it (real time), the frames mixing meanwhile.
    EXPECT_TRUE(RunUntilReal([&] { return device->OutputFrames() > device->OutputSampleRate() / 10; }, 10));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(DesktopSoundTest, AMachineWithoutADeviceRunsSilentWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    EXPECT_FALSE(StartDesktopSound(engine));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("runs silent"), std::string::npos);
    EXPECT_NE(AudioMixer::Current().Recording(), nullptr);  // still hears for the log and tests
    auto* source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
    source->SetClip(Tone("music", 440, 1));
    source->Play();
    RunFor(0.2);
    EXPECT_FALSE(AudioMixer::Current().Recording()->Samples().empty());
}

// WAV bytes of a short tone.
std::string ToneWav(double seconds) {
    WavData w{16000, 1, {}};
    for (int i = 0; i < static_cast<int>(seconds * 16000); ++i)
        w.samples.push_back(0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 700 * i / 16000.0)));
    auto bytes = WavFile::Encode(w);
    return std::string(bytes.begin(), bytes.end());
}

class SoundLibraryTest : public Testing::EngineTest {
protected:
    SoundLibraryTest() {
        std::filesystem::create_directories(folder / "Sounds");
        std::ofstream(folder / "Sounds" / "click.wav", std::ios::binary) << ToneWav(0.05);
        std::ofstream(folder / "Sounds" / "torn.wav", std::ios::binary) << "RIFF....WAVEfmt ";
        engine.Service<Resources>().SetAssetRoot(folder);
        SoundLibrary::Install(engine);
        source = GameObject::Create("Sounds")->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    ~SoundLibraryTest() override {
        AssetBundle::UnloadAll(true);
        std::filesystem::remove_all(folder);
    }
    // Plays the length-only clip `name` (as scene builders register them) for `seconds`; the mixed samples.
    std::vector<float> Play(const std::string& name, double seconds = 0.2) {
        auto* recording = AudioMixer::Current().Recording();
        recording->Clear();
        source->PlayOneShot(AudioClip::Make(name, 0.5f));
        RunFor(seconds);
        return recording->Samples();
    }
    static float Peak(const std::vector<float>& v) {
        float p = 0;
        for (float x : v) p = std::max(p, std::abs(x));
        return p;
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sounds-assets-" + std::to_string(::getpid()));
    AudioSource* source;
};

TEST_F(SoundLibraryTest, ClipsByNameSoundAsTheBundlesAndThePackagesSounds) {
    BundleContents contents;
    contents.name = "games/demo";
    contents.resources = {{"Sounds/chip", "audio", ToneWav(0.1)},
                          {"Sounds/bad", "audio", "not a sound"},
                          {"Music/theme", "audio", ToneWav(0.1)},
                          {"Sounds/picture", "picture", ToneWav(0.1)}};  // not an audio resource
    std::string error;
    auto bundle = AssetBundle::Load("demo", {}, contents, error);
    ASSERT_TRUE(bundle) << error;

    LogCapture log;
    EXPECT_GT(Peak(Play("chip")), 0.4f);   // from the bundle
    EXPECT_GT(Peak(Play("click")), 0.4f);  // from the asset folder
    // No sound, a sound that does not decode, a name that would leave the folder: silent, said once.
    for (const char* name : {"bad", "torn", "picture", "nothing", "../Sounds/click"}) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Peak(Play(name)), 0.f) << name;
        size_t lines = 0;
        for (auto& line : log.Lines()) lines += line.text.find(std::string("'") + name + "'") != std::string::npos ||
                                                line.text.find(std::string(name) + ".wav") != std::string::npos;
        EXPECT_EQ(lines, 1u) << name << "\n" << log.Joined();
    }
    EXPECT_TRUE(log.Contains("clip 'bad' of bundle 'games/demo' does not decode"));
    EXPECT_TRUE(log.Contains("no sound for clip 'nothing'"));

    // The voice keeps the registered length: a 0.1 s sound behind a 0.5 s clip ends at 0.5 s, and
    // is heard once; a music loop starts again until its track ends.
    auto* recording = AudioMixer::Current().Recording();
    auto late = [&] {  // the peak of what was mixed after the first 0.2 s
        auto v = recording->Samples();
        v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(v.size(), size_t{48000 * 2 / 5})));
        return Peak(v);
    };
    for (auto [name, repeats] : {std::pair{"chip", false}, {"theme", true}}) {
        RunFor(1);  // what played before has ended
        recording->Clear();
        source->PlayOneShot(AudioClip::Make(name, 0.5f));
        RunFor(0.3);
        EXPECT_TRUE(source->IsPlaying()) << name;
        EXPECT_EQ(late() > 0.4f, repeats) << name;
        RunFor(0.3);
        EXPECT_FALSE(source->IsPlaying()) << name;
    }

    // An unloaded bundle's sounds go with it.
    bundle->Unload(true);
    EXPECT_EQ(Peak(Play("chip")), 0.f);
}

}  // namespace
}  // namespace Platform::Audio

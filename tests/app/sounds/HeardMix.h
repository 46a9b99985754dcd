#pragma once
// What a player would hear, for the sound tests: the engine's mixer on a file sound device (manual
// time, 48 kHz stereo) writing the mix to a WAV, the program's own sounds found by name (the app
// package's assets and the loaded bundles), and the device moved on by each frame's time so that
// frames and audio periods keep step whatever the test runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/DeviceAudioSink.h"
#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace SoundTesting {

class HeardMix {
public:
    static constexpr int Rate = 48000;

    explicit HeardMix(Platform::Engine& engine, const std::string& tag) {
        engine.Service<Platform::Resources>().SetAssetRoot(PORTAL_SOURCE_DIR "/assets");
        Platform::Audio::SoundLibrary::Install(engine);
        Platform::Audio::FileAudioDevice::Options options;
        options.outputWav = wav_ = (std::filesystem::temp_directory_path() / (tag + "-" + std::to_string(::getpid()) + ".wav")).string();
        options.realtime = false;
        device_ = std::make_shared<Platform::Audio::FileAudioDevice>(options);
        Platform::AudioMixer::Current().SetSink(std::make_shared<Platform::Audio::DeviceAudioSink>(device_));
    }
    ~HeardMix() {
        device_->Shutdown();
        std::filesystem::remove(wav_);
    }
    // The device moves on with the frames from now on (an object of the scene; it goes with the
    // scene's objects).
    void FollowFrames() { Platform::GameObject::Create("AudioClock")->AddComponent<Clock>()->device = device_; }
    // Moves the device on by hand, for tests that step frames and audio themselves.
    void Advance(double seconds) { device_->Advance(std::chrono::nanoseconds(std::llround(seconds * 1e9))); }
    // Seconds of sound written so far.
    double Now() const { return static_cast<double>(device_->OutputFrames()) / Rate; }
    // Ends the recording; the root mean square of the mix between two times of it.
    void Finish() {
        device_->Shutdown();
        mix_ = Platform::Audio::WavFile::Read(wav_, nullptr);
    }
    float Rms(double from, double to) const {
        if (!mix_) return 0;
        const auto& s = mix_->samples;
        const size_t a = static_cast<size_t>(std::max(0.0, from) * Rate) * 2;
        const size_t b = std::min(s.size(), static_cast<size_t>(std::max(0.0, to) * Rate) * 2);
        double sum = 0;
        for (size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
        return b > a ? static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))) : 0.f;
    }

    // What counts as heard and as silent.
    static constexpr float Heard = 0.02f, Silent = 1e-4f;

    // The check of a family's test, on the finished recording: silence from `quiet` until `at`,
    // `what` heard within 100 ms of `at`, and silence from `off` until `end` (the sound switch off).
    void ExpectHeardOnlyWhileOn(double quiet, double at, const char* what, double off, double end) const {
        ASSERT_TRUE(mix_) << "the recording is not finished";
        EXPECT_EQ(mix_->sampleRate, Rate);
        EXPECT_LT(Rms(quiet, at), Silent) << "nothing plays before";
        EXPECT_GT(Rms(at, at + 0.1), Heard) << what << " within 100 ms";
        EXPECT_LT(Rms(off, end), Silent) << "the sound switch is off";
    }

private:
    struct Clock : Platform::Component {
        std::shared_ptr<Platform::Audio::FileAudioDevice> device;
        void Update() override {
            device->Advance(std::chrono::nanoseconds(std::llround(Platform::Engine::Current().DeltaTime() * 1e9)));
        }
    };

    std::string wav_;
    std::shared_ptr<Platform::Audio::FileAudioDevice> device_;
    std::optional<Platform::Audio::WavData> mix_;
};

}  // namespace SoundTesting

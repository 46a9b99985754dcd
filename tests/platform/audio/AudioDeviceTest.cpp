/*
 * Checks the audio path from resampling and mixing up to devices that play and record. Synthetic
 * tones and constant levels serve as sound, because their RMS is known in advance and can be
 * compared after each stage. The file device runs without real time here, so Advance alone moves
 * its clock and positions can be checked exactly. The ALSA device runs on its own threads, so its
 * test waits for progress and checks only lower bounds. Streams belong to a mixer, which pulls
 * samples from their callbacks while they play.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <thread>

#include "platform/audio/AlsaAudioDevice.h"
#include "platform/audio/AudioStreamSource.h"
#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/SincResampler.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "support/EngineTest.h"

namespace Platform::Audio {
namespace {

using namespace std::chrono_literals;

// A full-scale check value follows from amp: the RMS of a sine is amp / sqrt(2), about 0.354 for
// the default 0.5.
std::vector<float> Sine(double freq, int rate, size_t n, float amp = 0.5f) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = amp * static_cast<float>(std::sin(2 * std::numbers::pi * freq * static_cast<double>(i) / rate));
    return v;
}

// Sums in double so that long buffers do not lose small squares; an empty buffer gives 0 instead
// of dividing by zero.
float Rms(const float* v, size_t n) {
    double s = 0;
    for (size_t i = 0; i < n; ++i) s += double(v[i]) * v[i];
    return n ? static_cast<float>(std::sqrt(s / static_cast<double>(n))) : 0.f;
}

// The process id keeps test processes that run at the same time from writing to each other's
// files.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".wav")).string();
}

TEST(SincResamplerTest, KeepsInBandTonesAndRemovesWhatCannotBeRepresented) {
    // 1 kHz from 44.1 kHz to 16 kHz: the same tone at the same level.
    auto in = Sine(1000, 44100, 44100);
    auto out = SincResampler::Resample(in, 44100, 16000);
    ASSERT_NEAR(static_cast<double>(out.size()), 16000, 1);
    // Skips 1000 samples at both ends, where the filter reaches past the signal and the level is
    // not yet steady.
    EXPECT_NEAR(Rms(out.data() + 1000, 14000), 0.5f / std::sqrt(2.f), 0.01);
    int crossings = 0;
    // A sine crosses zero twice per cycle, so 14000 samples at 16 kHz, 0.875 s, hold about 1750
    // crossings. This proves the pitch, which the RMS alone cannot.
    for (size_t i = 1001; i < 15000; ++i) crossings += (out[i - 1] < 0) != (out[i] < 0);
    EXPECT_NEAR(crossings, 2 * 1000 * 14000 / 16000, 4);
    // 7 kHz from 48 kHz to 8 kHz lies above the new Nyquist: filtered out, not folded back.
    auto high = SincResampler::Resample(Sine(7000, 48000, 48000), 48000, 8000);
    // Without the filter the tone would reappear at 8 - 7 = 1 kHz with its full level, so a
    // near-zero RMS shows that it was removed.
    EXPECT_LT(Rms(high.data() + 500, 7000), 0.01);
    EXPECT_EQ(SincResampler::Resample(in, 44100, 44100), in);
}

TEST(MixerTest, SumsPlayingStreamsAtTheirVolumeAndNeverPullsStoppedOnes) {
    OutputMixer mixer;
    std::atomic<int> pulls{0};
    auto a = mixer.Add([&](float* d, int frames, int channels) {
        ++pulls;
        std::fill_n(d, frames * channels, 0.5f);
    });
    auto b = mixer.Add([](float* d, int frames, int channels) { std::fill_n(d, frames * channels, 0.8f); });
    // Filled with 9 so that the zeros below prove that Mix overwrites the buffer even when no
    // stream plays.
    std::vector<float> out(8, 9.f);
    mixer.Mix(out.data(), 4, 2);
    EXPECT_EQ(out, std::vector<float>(8, 0.f));  // nothing plays yet
    EXPECT_EQ(pulls, 0);
    mixer.Play(*a);
    mixer.Play(*b);
    b->SetVolume(0.25f);
    mixer.Mix(out.data(), 4, 2);
    // 0.5 at the initial volume of 1 plus 0.8 x 0.25 gives 0.7. At full volume for both, the sum
    // of 1.3 has to be clamped.
    EXPECT_FLOAT_EQ(out[3], 0.7f);
    a->SetVolume(1);
    b->SetVolume(1);
    mixer.Mix(out.data(), 4, 2);
    EXPECT_FLOAT_EQ(out[0], 1.f);  // clamped
    // Stop silences a stream but keeps it in the mixer, while Remove takes it out, so one stream
    // is still counted.
    mixer.Stop(*a);
    mixer.Remove(b);
    EXPECT_EQ(mixer.StreamCount(), 1u);
    int before = pulls;
    mixer.Mix(out.data(), 4, 2);
    EXPECT_EQ(pulls, before);
    EXPECT_EQ(out, std::vector<float>(8, 0.f));
}

TEST(MicrophoneClipTest, WrapsWritesAndReads) {
    MicrophoneClip clip("m", 10, 16000);
    std::vector<float> first{1, 2, 3, 4, 5, 6, 7, 8};
    clip.Write(first.data(), first.size());
    EXPECT_EQ(clip.Position(), 8u);
    // Two samples fit behind the first eight; 11 and 12 then overwrite the oldest, 1 and 2, and
    // the write position becomes 12 mod 10 = 2.
    std::vector<float> more{9, 10, 11, 12};
    clip.Write(more.data(), more.size());
    EXPECT_EQ(clip.Position(), 2u);  // wrapped
    std::vector<float> got(5);
    clip.GetData(got.data(), 5, 18);  // 18 mod 10 = 8: 9, 10, then 11, 12, 3
    EXPECT_EQ(got, (std::vector<float>{9, 10, 11, 12, 3}));
}

TEST(FileAudioDeviceTest, MicrophonePlaysTheFileAtTheAskedRateThenSilence) {
    auto mic = TempPath("mic");
    WavData tone{8000, 1, Sine(500, 8000, 12000)};  // 1.5 s
    ASSERT_TRUE(WavFile::Write(mic, tone, nullptr));
    FileAudioDevice::Options options;
    options.microphoneWav = mic;
    // Recorded time now passes only through Advance: 250 ms at 16 kHz is exactly 4000 samples.
    options.realtime = false;
    FileAudioDevice device(options);
    ASSERT_EQ(device.MicrophoneDevices(), std::vector<std::string>{"File microphone"});

    LogCapture log;
    EXPECT_FALSE(device.StartMicrophone("USB headset", 1, 16000));
    EXPECT_TRUE(log.Contains("does not exist"));

    auto clip = device.StartMicrophone("File microphone", 1, 16000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->LengthSamples(), 16000u);
    device.Advance(250ms);
    EXPECT_EQ(device.MicrophonePosition("File microphone"), 4000u);
    device.Advance(750ms);
    EXPECT_EQ(clip->Position(), 0u);  // exactly one second: wrapped once
    device.Advance(500ms);
    EXPECT_EQ(clip->Position(), 8000u);
    // The first half second of the clip now holds the file's last half second, at 16 kHz.
    std::vector<float> data(16000);
    clip->GetData(data.data(), data.size(), 0);
    EXPECT_NEAR(Rms(data.data() + 500, 7000), 0.5f / std::sqrt(2.f), 0.02);
    // One second is the whole length of the clip, so the silence overwrites every sample of the
    // tone and the full buffer can be checked.
    device.Advance(1s);  // past the end of the file: silence
    clip->GetData(data.data(), data.size(), 0);
    EXPECT_LT(Rms(data.data(), data.size()), 1e-4);
    device.EndMicrophone("File microphone");
    EXPECT_FALSE(device.IsRecording("File microphone"));
    EXPECT_EQ(device.MicrophonePosition("File microphone"), 0u);
    std::filesystem::remove(mic);

    options.microphoneWav = "/nonexistent.wav";
    FileAudioDevice none(options);
    EXPECT_TRUE(none.MicrophoneDevices().empty());
}

class AudioStreamSourceTest : public Testing::EngineTest {};

TEST_F(AudioStreamSourceTest, PlaysIntoTheOutputFileUntilStoppedHiddenOrDestroyed) {
    auto out = TempPath("out");
    FileAudioDevice::Options options;
    options.outputWav = out;
    options.outputSampleRate = 16000;
    options.speakerMode = SpeakerMode::Mono;
    options.realtime = false;
    auto device = std::make_shared<FileAudioDevice>(options);
    // The current device is shared by the whole process. It is set before the source is created
    // and reset at the end, so later tests do not inherit it.
    AudioDevice::SetCurrent(device);
    auto* go = GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioStreamSource>();
    source->SetReader([](float* d, int frames, int) { std::fill_n(d, frames, 0.5f); });
    source->SetVolume(0.5f);
    Step();
    device->Advance(100ms);  // not playing yet: silence
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    device->Advance(100ms);
    source->Stop();
    device->Advance(100ms);
    source->Play();
    go->SetActive(false);  // hidden: silent
    EXPECT_FALSE(source->IsPlaying());
    device->Advance(100ms);
    go->SetActive(true);
    source->Play();
    device->Advance(100ms);
    EXPECT_EQ(device->Mixer().StreamCount(), 1u);
    // The stream count is checked only after Step has let the engine carry out the destruction.
    engine.Destroy(go);
    Step();
    EXPECT_EQ(device->Mixer().StreamCount(), 0u);
    device->Advance(100ms);
    EXPECT_EQ(device->OutputFrames(), 9600);
    device->Shutdown();
    AudioDevice::SetCurrent(nullptr);

    auto wav = WavFile::Read(out, nullptr);
    ASSERT_TRUE(wav);
    ASSERT_EQ(wav->Frames(), 9600u);
    // Six parts of 100 ms are 1600 frames each at 16 kHz, 9600 in all. A constant 0.5 at volume
    // 0.5 has an RMS of 0.25, and the file keeps running with silence whenever nothing plays.
    const float expected[] = {0, 0.25f, 0, 0, 0.25f, 0};  // per 100 ms
    for (int part = 0; part < 6; ++part)
        EXPECT_NEAR(Rms(wav->samples.data() + part * 1600, 1600), expected[part], 1e-3) << "part " << part;
    std::filesystem::remove(out);
}

// ALSA's "null" device stands in for a sound card: playback discards, capture gives zeros.
TEST(AlsaAudioDeviceTest, FeedsTheOutputAndRecordsFromAnAlsaDevice) {
    AlsaAudioDevice::Options options;
    options.outputDevice = "null";
    AlsaAudioDevice device(options);
    ASSERT_TRUE(device.OutputOpen());
    std::atomic<int> pulls{0};
    // Called from the device's playback thread, hence the atomic counter. 480 frames are 10 ms at
    // 48 kHz.
    auto stream = device.Mixer().Add([&](float*, int frames, int channels) {
        EXPECT_EQ(channels, 2);
        EXPECT_EQ(frames, 480);
        ++pulls;
    });
    device.Mixer().Play(*stream);
    auto names = device.MicrophoneDevices();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "default");
    auto clip = device.StartMicrophone("null", 1, 16000);
    ASSERT_TRUE(clip);
    // Real devices run on the wall clock: wait (bounded) for both threads to move.
    auto end = std::chrono::steady_clock::now() + 10s;
    // Ends as soon as both directions have moved. If the deadline passes first, the checks below
    // fail instead of the test hanging.
    while ((pulls < 3 || device.MicrophonePosition("null") == 0) && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    EXPECT_GE(pulls, 3);
    EXPECT_GT(device.MicrophonePosition("null"), 0u);
    device.EndMicrophone("null");
    EXPECT_FALSE(device.IsRecording("null"));
    // pulls is declared after device and is destroyed before it, so the stream that refers to
    // pulls has to leave the mixer while both still exist.
    device.Mixer().Remove(stream);

    LogCapture log;
    EXPECT_FALSE(device.StartMicrophone("no-such-device", 1, 16000));
    EXPECT_TRUE(log.Contains("ALSA: cannot open 'no-such-device'"));
    options.outputDevice = "no-such-device";
    AlsaAudioDevice missing(options);
    EXPECT_FALSE(missing.OutputOpen());
    // A device that failed to open still reports a usable rate, so code that asks for one does not
    // get 0.
    EXPECT_EQ(missing.OutputSampleRate(), 48000);
}

}  // namespace
}  // namespace Platform::Audio

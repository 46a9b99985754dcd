// Playback: a remote speaker's output starts when its jitter buffer has filled, plays the
// decoded voice into the device, applies its gain and stops, with the talking indicator, when
// the transmission ends.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/audio/WavFile.h"
#include "voice/OpusEncoder.h"
#include "voice/VoiceClientTestSupport.h"

namespace Voice {
namespace {

using namespace std::chrono_literals;

float Rms(const std::vector<float>& v, size_t from, size_t n) {
    double s = 0;
    for (size_t i = from; i < from + n && i < v.size(); ++i) s += double(v[i]) * v[i];
    return static_cast<float>(std::sqrt(s / static_cast<double>(n)));
}

class PlaybackTest : public Testing::VoiceClientTest {
protected:
    void SetUp() override {
        out = (std::filesystem::temp_directory_path() / ("playback-" + std::to_string(::getpid()) + ".wav")).string();
        Platform::Audio::FileAudioDevice::Options o;
        o.realtime = false;
        o.outputWav = out;
        o.speakerMode = Platform::Audio::SpeakerMode::Mono;
        device = std::make_shared<Platform::Audio::FileAudioDevice>(o);
        Platform::Audio::AudioDevice::SetCurrent(device);
        client = MakeClient("127.0.0.1", 9);
        client->AddUser(Testing::User(1, "me", 5));
        client->AddUser(Testing::User(2, "bob", 5));
        MumbleProto::ServerSync sync;
        sync.set_session(1);
        client->SetServerSync(sync);
        client->SetConnectionSetupFinished();
        Step();
        player = client->GetAudioPlayer(2);
        ASSERT_TRUE(player);
        OpusEncoder encoder(16000, 1);
        std::vector<float> block(320);
        for (int f = 0; f < 10; ++f) {
            for (int i = 0; i < 320; ++i)
                block[static_cast<size_t>(i)] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 400 * (f * 320 + i) / 16000.0));
            auto frame = encoder.Encode(block);
            frames.emplace_back(frame.begin(), frame.end());
        }
    }
    void TearDown() override { std::filesystem::remove(out); }

    std::vector<float> Output() {
        device->Shutdown();
        auto wav = Platform::Audio::WavFile::Read(out, nullptr);
        return wav ? wav->samples : std::vector<float>{};
    }

    std::string out;
    MumbleAudioPlayer* player = nullptr;
    std::vector<std::vector<uint8_t>> frames;
};

TEST_F(PlaybackTest, StartsOnceThreeFramesWaitedAndStopsAfterTheLast) {
    device->Advance(20ms);  // silence before anything arrives: 960 samples
    client->ReceiveEncodedVoice(2, frames[0], 0, false);
    client->ReceiveEncodedVoice(2, frames[1], 2, false);
    Step();
    EXPECT_FALSE(player->IsPlaying());
    client->ReceiveEncodedVoice(2, frames[2], 4, false);
    Step();
    EXPECT_TRUE(player->IsPlaying());
    device->Advance(60ms);  // the three frames
    client->ReceiveEncodedVoice(2, frames[3], 6, true);
    device->Advance(20ms);  // the last one, which ends playback
    manager.Clear();
    Step();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(manager.Has("ShowUserTalking 2 off"));
    device->Advance(20ms);

    auto samples = Output();
    ASSERT_EQ(samples.size(), 120u * 48);
    EXPECT_LT(Rms(samples, 0, 960), 1e-4);
    // The decoded tone at the source's volume of 0.3 (0.5 / sqrt 2 * 0.3 = 0.106).
    EXPECT_NEAR(Rms(samples, 960 + 480, 3 * 960), 0.106, 0.03);
    EXPECT_LT(Rms(samples, 5 * 960, 960), 1e-4);
}

TEST_F(PlaybackTest, GainScalesAndClampsEachBlock) {
    player->Gain = 2;
    player->OnAudioSample = [](std::span<float> d) {
        d[0] = 0.6f;
        d[1] = -0.7f;
        d[2] = 0.2f;
    };
    for (int i = 0; i < 3; ++i) client->ReceiveEncodedVoice(2, frames[static_cast<size_t>(i)], 2 * i, false);
    Step();
    ASSERT_TRUE(player->IsPlaying());
    device->Advance(10ms);
    // Volume: turned down, then back up, for every output of the client.
    client->TurnDownVolume();
    EXPECT_FLOAT_EQ(player->GetComponent<Platform::Audio::AudioStreamSource>()->Volume(), 0.04f);
    client->ResetVolume();
    EXPECT_FLOAT_EQ(player->GetComponent<Platform::Audio::AudioStreamSource>()->Volume(), 0.5f);
    EXPECT_EQ(player->GetUsername(), "bob");

    // The row goes away while audio keeps being pulled: nothing reaches the freed player.
    engine.Destroy(player->GetGameObject());
    Step();
    device->Advance(20ms);
    auto samples = Output();
    ASSERT_GE(samples.size(), 3u);
    // 1, -1 and 0.4 after the gain and the clamp, times the source's volume of 0.3.
    EXPECT_NEAR(samples[0], 0.3f, 1e-3);
    EXPECT_NEAR(samples[1], -0.3f, 1e-3);
    EXPECT_NEAR(samples[2], 0.12f, 1e-3);
}

}  // namespace
}  // namespace Voice

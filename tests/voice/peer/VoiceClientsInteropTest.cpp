// Two voice clients of this program talk through the stock voice server from Debian: client A's
// microphone plays a WAV file of speech made by espeak-ng, client B's output is recorded, and
// the recording must hold the speech: the same length of speech, and a level profile that
// follows the source's. The test also measures the delay from A's microphone to B's output.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/SincResampler.h"
#include "platform/audio/WavFile.h"
#include "platform/net/TlsTrust.h"
#include "support/EngineTest.h"
#include "voice/EventProcessor.h"
#include "voice/MumbleMicrophone.h"
#include "voice/VoiceClientTestSupport.h"
#include "voice/ControlMessages.h"
#include "voice/peer/MumbleServerProcess.h"
#include "voice/peer/StockServerSupport.h"

namespace Voice {
namespace {

namespace fs = std::filesystem;
using Platform::Audio::WavData;
using Platform::Audio::WavFile;

constexpr int kRate = 48000;
// Thresholds the recording must pass.
constexpr double kMinCorrelation = 0.8;
constexpr double kMaxLengthError = 0.15;  // of the source's speech length
constexpr double kMaxDelaySeconds = 0.5;

using Testing::MakeChannelAsSuperUser;
using Testing::Profile;
using Testing::SpeechSeconds;

class VoiceClientsInteropTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/voice-clients-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        speechPath = dir + "/speech.wav";
        recordingPath = dir + "/heard.wav";
        std::string error;
        ASSERT_TRUE(Testing::MakeSpeech(speechPath,
                                        "Hello from the portal. This is a test of the voice chat between two players. "
                                        "One, two, three, four, five.",
                                        &error))
            << error;
        auto speech = WavFile::Read(speechPath, &error);
        ASSERT_TRUE(speech) << error;
        source = Platform::Audio::SincResampler::Resample(speech->samples, speech->sampleRate, kRate);
        ASSERT_TRUE(server.Start(&error)) << error;
        ASSERT_NE(MakeChannelAsSuperUser(server, "Voice room"), 0u) << server.Output();
        Platform::Net::TlsTrust::AddTestAuthority(server.CertificatePem());
    }
    void TearDown() override {
        Platform::Net::TlsTrust::ClearTestAuthorities();
        Platform::Audio::AudioDevice::SetCurrent(nullptr);
        std::error_code ignored;
        if (!HasFailure()) fs::remove_all(dir, ignored);
    }

    std::shared_ptr<MumbleClient> Client(Testing::RecordingManager& manager) {
        return MumbleClient::Create(
            "localhost", server.Port(), [&manager](const MumbleProto::UserState& u) { return manager.CreatePlayer(u); },
            [&manager](uint32_t s, MumbleAudioPlayer* p) { manager.DestroyPlayer(s, p); }, false, SpeakerCreationMode::IN_ROOM_NOT_ROOT,
            std::nullopt, &manager, MumbleClient::Options{device, {}, std::chrono::milliseconds(10000), std::chrono::milliseconds(2000)});
    }

    std::string dir, speechPath, recordingPath;
    std::vector<float> source;  // the speech at 48 kHz
    Testing::MumbleServerProcess server;
    std::shared_ptr<Platform::Audio::FileAudioDevice> device;
};

TEST_F(VoiceClientsInteropTest, SpeechFromOneClientsMicrophoneIsHeardByTheOther) {
    Platform::GameObject::Create("VoiceEvents")->AddComponent<EventProcessor>();
    Platform::Audio::FileAudioDevice::Options o;
    o.microphoneWav = speechPath;
    o.outputWav = recordingPath;
    o.outputSampleRate = kRate;
    o.speakerMode = Platform::Audio::SpeakerMode::Mono;
    device = std::make_shared<Platform::Audio::FileAudioDevice>(o);  // real time, as a sound card
    Platform::Audio::AudioDevice::SetCurrent(device);

    Testing::RecordingManager managerA, managerB;
    auto a = Client(managerA);
    auto b = Client(managerB);
    ASSERT_TRUE(a->ReadyToConnect() && b->ReadyToConnect());
    a->Connect("alice", "unused", "{}");
    b->Connect("bob", "unused", "{}");
    ASSERT_TRUE(RunUntilReal([&] { return a->ConnectionSetupFinished() && b->ConnectionSetupFinished(); }, 20))
        << server.Output();

    // Both join one channel that is not the root (only such users hear each other).
    ASSERT_TRUE(RunUntilReal([&] { return b->GetChannelIdByName("Voice room") != 0; }, 10)) << server.Output();
    uint32_t room = b->GetChannelIdByName("Voice room");
    a->JoinChannel(room);
    b->JoinChannel(room);
    ASSERT_TRUE(RunUntilReal([&] { return a->OurUserState()->channel_id() == room && b->OurUserState()->channel_id() == room; }, 10));
    const uint32_t aliceAtB = b->GetUserSession("alice");
    ASSERT_TRUE(RunUntilReal([&] { return b->GetAudioPlayer(aliceAtB) != nullptr; }, 10));

    auto* mic = Platform::GameObject::Create("Microphone")->AddComponent<MumbleMicrophone>();
    mic->VoiceSendingType = MumbleMicrophone::MicType::AlwaysSend;
    mic->SetDevice(device);
    ASSERT_TRUE(a->AddMumbleMic(mic));
    mic->StartSendingAudio();
    ASSERT_TRUE(mic->IsRecording());
    const int64_t startFrame = device->MicrophoneStartFrame();
    const int64_t endFrame = startFrame + static_cast<int64_t>(source.size()) + kRate * 3 / 2;
    ASSERT_TRUE(RunUntilReal([&] { return device->OutputFrames() >= endFrame; }, 30));
    mic->StopSendingAudio();
    EXPECT_GT(b->UdpConnection()->NumPacketsRecv(), static_cast<int>(source.size() / 960 / 2));
    a->Close();
    b->Close();
    device->Shutdown();

    std::string error;
    auto heard = WavFile::Read(recordingPath, &error);
    ASSERT_TRUE(heard) << error;
    ASSERT_EQ(heard->sampleRate, kRate);
    ASSERT_GT(heard->samples.size(), static_cast<size_t>(startFrame));
    std::vector<float> afterStart(heard->samples.begin() + startFrame, heard->samples.end());

    auto src = Profile(source, kRate);
    auto rec = Profile(afterStart, kRate);
    const auto match = Testing::BestMatch(src, rec, kMaxDelaySeconds);
    const double best = match.correlation, delay = match.lagSeconds;
    const double spoken = SpeechSeconds(src), played = SpeechSeconds(rec);
    std::printf("voice over the stock server: speech %.2f s, heard %.2f s, level correlation %.3f, mouth-to-ear delay %.0f ms\n",
                spoken, played, best, delay * 1000);
    EXPECT_GE(best, kMinCorrelation);
    EXPECT_NEAR(played, spoken, spoken * kMaxLengthError);
    EXPECT_LT(delay, kMaxDelaySeconds);
}

}  // namespace
}  // namespace Voice

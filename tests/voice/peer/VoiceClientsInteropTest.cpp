// Two voice clients of this program talk through the stock voice server from Debian: client A's
// microphone plays a WAV file of speech made by espeak-ng, client B's output is recorded, and
// the recording must hold the speech: the same length of speech, and a level profile that
// follows the source's. One test measures the delay from A's microphone to B's output; another
// holds and releases the hold-to-talk button (and switches the mode in the middle of speech) and
// checks that only the speech of the held span reaches B, ended by one end-of-transmission mark.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/SincResampler.h"
#include "platform/audio/WavFile.h"
#include "platform/engine/core/Log.h"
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
using MicType = MumbleMicrophone::MicType;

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
        if (a) a->Close();
        if (b) b->Close();
        if (device) device->Shutdown();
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

    // A real-time file device whose microphone plays the speech (again and again when `loop`)
    // and whose mono output is recorded; A ("alice") and B ("bob") connected on it, both in
    // the room, B with a player for A; A's microphone in `mode`, bound to A.
    ::testing::AssertionResult ConnectBothAndMicrophone(MicType mode, bool loop) {
        Platform::GameObject::Create("VoiceEvents")->AddComponent<EventProcessor>();
        Platform::Audio::FileAudioDevice::Options o;
        o.microphoneWav = speechPath;
        o.loopMicrophone = loop;
        o.outputWav = recordingPath;
        o.outputSampleRate = kRate;
        o.speakerMode = Platform::Audio::SpeakerMode::Mono;
        device = std::make_shared<Platform::Audio::FileAudioDevice>(o);  // real time, as a sound card
        Platform::Audio::AudioDevice::SetCurrent(device);

        a = Client(managerA);
        b = Client(managerB);
        if (!a->ReadyToConnect() || !b->ReadyToConnect()) return ::testing::AssertionFailure() << "not ready to connect";
        a->Connect("alice", "unused", "{}");
        b->Connect("bob", "unused", "{}");
        if (!RunUntilReal([&] { return a->ConnectionSetupFinished() && b->ConnectionSetupFinished(); }, 20))
            return ::testing::AssertionFailure() << "no connection: " << server.Output();
        // Both join one channel that is not the root (only such users hear each other).
        if (!RunUntilReal([&] { return b->GetChannelIdByName("Voice room") != 0; }, 10))
            return ::testing::AssertionFailure() << "no room: " << server.Output();
        const uint32_t room = b->GetChannelIdByName("Voice room");
        a->JoinChannel(room);
        b->JoinChannel(room);
        if (!RunUntilReal([&] { return a->OurUserState()->channel_id() == room && b->OurUserState()->channel_id() == room; }, 10))
            return ::testing::AssertionFailure() << "not both in the room";
        const uint32_t aliceAtB = b->GetUserSession("alice");
        if (!RunUntilReal([&] { return b->GetAudioPlayer(aliceAtB) != nullptr; }, 10))
            return ::testing::AssertionFailure() << "no player for alice at bob";

        mic = Platform::GameObject::Create("Microphone")->AddComponent<MumbleMicrophone>();
        mic->VoiceSendingType = mode;
        mic->SetDevice(device);
        if (!a->AddMumbleMic(mic)) return ::testing::AssertionFailure() << "microphone not bound";
        return ::testing::AssertionSuccess();
    }
    // Runs in real time until the device has output `frame`.
    bool RunUntilOutput(int64_t frame, double seconds = 30) {
        return RunUntilReal([&] { return device->OutputFrames() >= frame; }, seconds);
    }
    int PacketsAtB() const { return b->UdpConnection() ? b->UdpConnection()->NumPacketsRecv() : 0; }
    // Stops the microphone, closes both clients and returns what B's output recorded.
    std::optional<WavData> Finish() {
        mic->StopSendingAudio();
        a->Close();
        b->Close();
        device->Shutdown();
        std::string error;
        auto heard = WavFile::Read(recordingPath, &error);
        EXPECT_TRUE(heard) << error;
        if (heard) {
            EXPECT_EQ(heard->sampleRate, kRate);
        }
        return heard;
    }

    std::string dir, speechPath, recordingPath;
    std::vector<float> source;  // the speech at 48 kHz
    Testing::MumbleServerProcess server;
    std::shared_ptr<Platform::Audio::FileAudioDevice> device;
    Testing::RecordingManager managerA, managerB;
    std::shared_ptr<MumbleClient> a, b;
    MumbleMicrophone* mic = nullptr;
};

TEST_F(VoiceClientsInteropTest, SpeechFromOneClientsMicrophoneIsHeardByTheOther) {
    ASSERT_TRUE(ConnectBothAndMicrophone(MicType::AlwaysSend, false));
    mic->StartSendingAudio();
    ASSERT_TRUE(mic->IsRecording());
    const int64_t startFrame = device->MicrophoneStartFrame();
    const int64_t endFrame = startFrame + static_cast<int64_t>(source.size()) + kRate * 3 / 2;
    ASSERT_TRUE(RunUntilOutput(endFrame));
    EXPECT_GT(PacketsAtB(), static_cast<int>(source.size() / 960 / 2));
    auto heard = Finish();
    ASSERT_TRUE(heard);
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

// The RMS of `s` over [from, to), clipped to its length.
double Rms(const std::vector<float>& s, int64_t from, int64_t to) {
    from = std::max<int64_t>(from, 0);
    to = std::min<int64_t>(to, static_cast<int64_t>(s.size()));
    if (to <= from) return 0;
    double sum = 0;
    for (int64_t i = from; i < to; ++i) sum += double(s[static_cast<size_t>(i)]) * s[static_cast<size_t>(i)];
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST_F(VoiceClientsInteropTest, HoldToTalkSendsOnlyWhileHeldAndAReleaseOrModeSwitchEndsTheSpeech) {
    constexpr int64_t kTalk = kRate * 3 / 2;  // how long each way speaks
    constexpr int64_t kSettle = kRate / 2;    // in flight and in B's jitter buffer at the end
    constexpr int64_t kQuiet = kRate;         // then nothing may arrive or play
    constexpr double kMinHeldCorrelation = 0.7;

    Platform::LogCapture log;  // B logs each end-of-transmission mark it receives
    ASSERT_TRUE(ConnectBothAndMicrophone(MicType::PushToTalk, true));
    mic->StartSendingAudio();
    ASSERT_TRUE(mic->IsRecording());
    const int64_t startFrame = device->MicrophoneStartFrame();
    ASSERT_TRUE(RunUntilOutput(startFrame + kRate));
    EXPECT_EQ(PacketsAtB(), 0) << "not held: nothing reaches B";

    struct Way {
        const char* name;
        std::function<void(MumbleMicrophone&)> start, end;
    };
    const Way ways[] = {
        {"hold-to-talk held, then released", [](MumbleMicrophone& m) { m.SetPushToTalkStart(true); },
         [](MumbleMicrophone& m) { m.SetPushToTalkStart(false); }},
        {"always-send, then hold-to-talk chosen mid-speech (not held)",
         [](MumbleMicrophone& m) { m.SetVoiceType(MicType::AlwaysSend); },
         [](MumbleMicrophone& m) { m.SetVoiceType(MicType::PushToTalk); }},
    };
    struct Span {
        int64_t on, off;  // output frames of the start and end of the speech
    };
    std::vector<Span> spans;
    const std::string endMark = "Found last byte in seq";
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const int before = PacketsAtB();
        log.Clear();
        Span span{device->OutputFrames(), 0};
        way.start(*mic);
        ASSERT_TRUE(RunUntilOutput(span.on + kTalk));
        way.end(*mic);
        span.off = device->OutputFrames();
        ASSERT_TRUE(RunUntilOutput(span.off + kSettle));
        const int settled = PacketsAtB();
        EXPECT_GT(settled - before, static_cast<int>(kTalk / 960 * 8 / 10)) << "the speech reached B";
        ASSERT_TRUE(RunUntilOutput(span.off + kSettle + kQuiet));
        EXPECT_EQ(PacketsAtB(), settled) << "nothing reaches B after the end";
        const auto lines = log.Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text.find(endMark) != std::string::npos; }), 1)
            << "one end-of-transmission mark";
        spans.push_back(span);
    }
    auto heard = Finish();
    ASSERT_TRUE(heard);

    // What B played during each span follows the speech the microphone took in it, and after
    // the end B plays silence.
    const auto delaySamples = static_cast<int64_t>(kMaxDelaySeconds * kRate);
    for (size_t i = 0; i < spans.size(); ++i) {
        SCOPED_TRACE(ways[i].name);
        const Span s = spans[i];
        std::vector<float> said;
        for (int64_t f = s.on; f < s.off; ++f) said.push_back(source[static_cast<size_t>(f - startFrame) % source.size()]);
        const std::vector<float> played(heard->samples.begin() + s.on,
                                        heard->samples.begin() + std::min<int64_t>(s.off + delaySamples, heard->samples.size()));
        const auto match = Testing::BestMatch(Profile(said, kRate), Profile(played, kRate), kMaxDelaySeconds);
        const double spoken = Rms(said, 0, static_cast<int64_t>(said.size()));
        const double during = Rms(heard->samples, s.on, s.off + delaySamples);
        const double after = Rms(heard->samples, s.off + kSettle, s.off + kSettle + kQuiet);
        std::printf("%s: level correlation %.3f, delay %.0f ms, RMS said %.4f, heard while speaking %.4f, after the end %.6f\n",
                    ways[i].name, match.correlation, match.lagSeconds * 1000, spoken, during, after);
        EXPECT_GE(match.correlation, kMinHeldCorrelation);
        EXPECT_GT(during, spoken / 10) << "the speech is heard";
        EXPECT_LT(after, during / 100) << "silence after the end";
    }
}

}  // namespace
}  // namespace Voice

// Two voice clients of this program talk through the stock voice server from Debian: client A's
// microphone plays a WAV file of speech made by espeak-ng, client B's output is recorded, and
// the recording must hold the speech: the same length of speech, and a level profile that
// follows the source's. The test also measures the delay from A's microphone to B's output.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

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
#include "voice/peer/TlsTestClient.h"

namespace Voice {
namespace {

namespace fs = std::filesystem;
using Platform::Audio::WavData;
using Platform::Audio::WavFile;

constexpr int kRate = 48000;
constexpr double kWindow = 0.01;  // seconds per point of the level profile
// Thresholds the recording must pass.
constexpr double kMinCorrelation = 0.8;
constexpr double kMaxLengthError = 0.15;  // of the source's speech length
constexpr double kMaxDelaySeconds = 0.5;

// The level profile: the RMS of each window of kWindow seconds.
std::vector<double> Profile(const std::vector<float>& s, int rate) {
    const size_t w = static_cast<size_t>(rate * kWindow);
    std::vector<double> out;
    for (size_t at = 0; at + w <= s.size(); at += w) {
        double sum = 0;
        for (size_t i = at; i < at + w; ++i) sum += double(s[i]) * s[i];
        out.push_back(std::sqrt(sum / static_cast<double>(w)));
    }
    return out;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b, size_t lag) {
    const size_t n = std::min(a.size(), b.size() > lag ? b.size() - lag : 0);
    if (n < 10) return 0;
    double ma = 0, mb = 0;
    for (size_t i = 0; i < n; ++i) ma += a[i], mb += b[i + lag];
    ma /= static_cast<double>(n), mb /= static_cast<double>(n);
    double cov = 0, va = 0, vb = 0;
    for (size_t i = 0; i < n; ++i) {
        cov += (a[i] - ma) * (b[i + lag] - mb);
        va += (a[i] - ma) * (a[i] - ma);
        vb += (b[i + lag] - mb) * (b[i + lag] - mb);
    }
    return va > 0 && vb > 0 ? cov / std::sqrt(va * vb) : 0;
}

// Seconds from the first to the last window above 1/30 of the profile's peak (-30 dB).
double SpeechSeconds(const std::vector<double>& p) {
    if (p.empty()) return 0;
    double peak = *std::max_element(p.begin(), p.end());
    size_t first = p.size(), last = 0;
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] > peak / 30) first = std::min(first, i), last = i;
    return first > last ? 0 : static_cast<double>(last - first + 1) * kWindow;
}

// The stock server lets guests neither make channels nor temporary ones: its SuperUser, whose
// password the server prints on its first start, makes a permanent one. Its id, or 0.
uint32_t MakeChannelAsSuperUser(Testing::MumbleServerProcess& server, const std::string& name) {
    const std::string marker = "Password for 'SuperUser' set to '";
    std::string out = server.Output();
    auto at = out.find(marker);
    if (at == std::string::npos) return 0;
    auto end = out.find('\'', at + marker.size());
    std::string password = out.substr(at + marker.size(), end - at - marker.size());
    Testing::TlsTestClient admin;
    std::string error;
    if (!admin.Connect(server.Port(), server.CertificatePem(), "localhost", &error)) return 0;
    MumbleProto::Version version;
    version.set_version(MumbleClient::EncodedVersion);
    MumbleProto::Authenticate auth;
    auth.set_username("SuperUser");
    auth.set_password(password);
    auth.set_opus(true);
    admin.Write(ControlMessages::EncodeFrame(MessageType::Version, version));
    admin.Write(ControlMessages::EncodeFrame(MessageType::Authenticate, auth));
    bool synced = false;
    while (auto frame = admin.ReadFrame()) {
        auto type = static_cast<MessageType>(frame->type);
        if (type == MessageType::ServerSync && !synced) {
            synced = true;
            MumbleProto::ChannelState channel;
            channel.set_parent(0);
            channel.set_name(name);
            admin.Write(ControlMessages::EncodeFrame(MessageType::ChannelState, channel));
        } else if (type == MessageType::ChannelState && synced) {
            MumbleProto::ChannelState made;
            if (ControlMessages::Parse(frame->body, made) && made.name() == name) return made.channel_id();
        } else if (type == MessageType::Reject || type == MessageType::PermissionDenied) {
            return 0;
        }
    }
    return 0;
}

class VoiceClientsInteropTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/voice-clients-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        speechPath = dir + "/speech.wav";
        recordingPath = dir + "/heard.wav";
        std::string command = "espeak-ng -s 150 -w '" + speechPath +
                              "' 'Hello from the portal. This is a test of the voice chat between two players. "
                              "One, two, three, four, five.' 2>&1";
        int rc = std::system(command.c_str());
        ASSERT_TRUE(rc != -1 && WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << "espeak-ng (Debian package espeak-ng) failed: " << command;
        std::string error;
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
    size_t bestLag = 0;
    double best = -1;
    for (size_t lag = 0; lag * kWindow <= kMaxDelaySeconds + 1e-9; ++lag) {
        double c = Correlation(src, rec, lag);
        if (c > best) best = c, bestLag = lag;
    }
    const double delay = static_cast<double>(bestLag) * kWindow;
    const double spoken = SpeechSeconds(src), played = SpeechSeconds(rec);
    std::printf("voice over the stock server: speech %.2f s, heard %.2f s, level correlation %.3f, mouth-to-ear delay %.0f ms\n",
                spoken, played, best, delay * 1000);
    EXPECT_GE(best, kMinCorrelation);
    EXPECT_NEAR(played, spoken, spoken * kMaxLengthError);
    EXPECT_LT(delay, kMaxDelaySeconds);
}

}  // namespace
}  // namespace Voice

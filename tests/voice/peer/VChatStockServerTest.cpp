// Two voice-chat managers of this program against the stock voice server from Debian. Its
// SuperUser makes a permanent channel; both managers join it as a group conversation, swap a
// group text, and one player's microphone (a WAV file of speech made by espeak-ng) is heard at
// the output (a recorded file). Then both sit in one channel with both microphones on, as in a
// call, and each side's speech is heard. The server knows the players by their nicknames only,
// so nothing here relies on "portalID|nickname" names, call messages or registration.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/audio/FileAudioDevice.h"
#include "platform/audio/SincResampler.h"
#include "platform/audio/WavFile.h"
#include "platform/net/TlsTrust.h"
#include "voice/MumbleMicrophone.h"
#include "voice/chat/VChatTestSupport.h"
#include "voice/peer/MumbleServerProcess.h"
#include "voice/peer/StockServerSupport.h"

namespace VChatTest {
namespace {

namespace fs = std::filesystem;
using Platform::Audio::FileAudioDevice;
using Platform::Audio::WavData;
using Platform::Audio::WavFile;
using Voice::MumbleMicrophone;
using Voice::Testing::BestMatch;
using Voice::Testing::Profile;
using Voice::Testing::SpeechSeconds;

constexpr int kRate = 48000;  // the recorded output
// The microphone files are at the rate the microphone records, so starting one converts
// nothing and stalls no frame.
constexpr int kMicRate = MumbleMicrophone::EncoderSampleRate;
constexpr const char* kRoom = "Voice room";
// Thresholds the recording must pass.
constexpr double kMinCorrelation = 0.8;
constexpr double kMaxLengthError = 0.15;  // of the source's speech length
constexpr double kMaxDelaySeconds = 0.5;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kMicRate), 0.0f); }
double Seconds(const std::vector<float>& mic) { return static_cast<double>(mic.size()) / kMicRate; }
std::vector<float> Joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class VChatStockServerTest : public VChatPlayersFixture {
protected:
    void SetUp() override {
        VChatPlayersFixture::SetUp();
        char pattern[] = "/tmp/vchat-stock-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir = pattern;
        std::string error;
        ASSERT_TRUE(Voice::Testing::MakeSpeech(dir + "/speech.wav",
                                               "Hello from the portal. This is the group voice chat. One, two, three.", &error))
            << error;
        auto speech = WavFile::Read(dir + "/speech.wav", &error);
        ASSERT_TRUE(speech) << error;
        spoken = Platform::Audio::SincResampler::Resample(speech->samples, speech->sampleRate, kMicRate);
        ASSERT_TRUE(server.Start(&error)) << error;
        room = Voice::Testing::MakeChannelAsSuperUser(server, kRoom);
        ASSERT_NE(room, 0u) << server.Output();
        Platform::Net::TlsTrust::AddTestAuthority(server.CertificatePem());
        UseVoiceServer(server.Port());
    }
    void TearDown() override {
        VChatPlayersFixture::TearDown();
        for (auto& d : devices) d->Shutdown();
        Platform::Net::TlsTrust::ClearTestAuthorities();
        Platform::Audio::AudioDevice::SetCurrent(nullptr);
        std::error_code ignored;
        if (!HasFailure()) fs::remove_all(dir, ignored);
    }
    // Real ping timers: the server's UDP path is set up by them.
    Voice::MumbleClientOptions PlayerOptions() override {
        Voice::MumbleClientOptions options;
        options.audioDevice = devices.front();
        return options;
    }

    // A real-time file device: its microphone plays `micSamples` (none: no microphone); the
    // first device made is the current one and records its output mix.
    std::shared_ptr<FileAudioDevice> Device(const std::string& name, const std::vector<float>& micSamples) {
        FileAudioDevice::Options o;
        if (!micSamples.empty()) {
            o.microphoneWav = dir + "/" + name + "-mic.wav";
            std::string error;
            EXPECT_TRUE(WavFile::Write(o.microphoneWav, WavData{kMicRate, 1, micSamples}, &error)) << error;
        }
        if (devices.empty()) o.outputWav = dir + "/heard.wav";
        o.outputSampleRate = kRate;
        o.speakerMode = Platform::Audio::SpeakerMode::Mono;
        auto d = std::make_shared<FileAudioDevice>(o);
        if (devices.empty()) Platform::Audio::AudioDevice::SetCurrent(d);
        devices.push_back(d);
        return d;
    }
    // The player's microphone on `device`, always sending once started, set before connecting.
    MumbleMicrophone* GiveMicrophone(Player& p, std::shared_ptr<FileAudioDevice> device) {
        auto* mic = Platform::GameObject::Create("Microphone " + p.UserName())->AddComponent<MumbleMicrophone>();
        mic->VoiceSendingType = MumbleMicrophone::MicType::AlwaysSend;
        mic->SetDevice(std::move(device));
        p.manager->MyMumbleMic = mic;
        return mic;
    }
    // The group conversation of the SuperUser's channel, as the service would list it.
    VChatGroupData Group() const {
        VChatGroupData g;
        g.CommunicationID = 4242;
        g.Title = kRoom;
        g.ChanelName = kRoom;
        g.ChanelID = static_cast<int32_t>(room);
        return g;
    }
    bool InRoom(const Player& p) { return p.manager->Client()->OurUserState()->channel_id() == room; }
    // Waits until `listener` has an audio output for `speaker`.
    void Hears(const Player& listener, const std::string& speaker) {
        auto* c = listener.manager->Client();
        ASSERT_TRUE(RunUntilReal([&] { return c->GetUserSession(speaker) != 0 && c->GetAudioPlayer(c->GetUserSession(speaker)); }))
            << server.Output();
    }
    // Runs until the recording holds `seconds` after the first microphone started, then stops the
    // microphones, closes the clients and completes the recording. The recording from that start.
    std::vector<float> Record(std::initializer_list<MumbleMicrophone*> mics, double seconds) {
        auto& out = *devices.front();
        const int64_t start = out.MicrophoneStartFrame();
        EXPECT_GE(start, 0);
        const int64_t end = start + static_cast<int64_t>(seconds * kRate);
        EXPECT_TRUE(RunUntilReal([&] { return out.OutputFrames() >= end; }, seconds + 20));
        for (auto* m : mics) m->StopSendingAudio();
        for (auto& p : players) p->manager->Client()->Close();
        out.Shutdown();
        std::string error;
        auto heard = WavFile::Read(dir + "/heard.wav", &error);
        EXPECT_TRUE(heard) << error;
        if (!heard || heard->sampleRate != kRate || heard->samples.size() <= static_cast<size_t>(start)) return {};
        return std::vector<float>(heard->samples.begin() + start, heard->samples.end());
    }
    // The recording's profile from `from` holds the source's from `from`: level and length.
    void ExpectHeard(const std::vector<double>& source, const std::vector<double>& heard, size_t from, size_t to,
                     const char* what) {
        SCOPED_TRACE(what);
        ASSERT_LT(from, to);
        ASSERT_LE(to, source.size());
        ASSERT_GT(heard.size(), from);
        std::vector<double> src(source.begin() + from, source.begin() + to);
        std::vector<double> rec(heard.begin() + from, heard.begin() + std::min(heard.size(), to + 100));
        const auto match = BestMatch(src, rec, kMaxDelaySeconds);
        const size_t lag = static_cast<size_t>(match.lagSeconds / Voice::Testing::kProfileWindow + 0.5);
        const std::vector<double> matched(rec.begin() + static_cast<std::ptrdiff_t>(std::min(lag, rec.size())),
                                          rec.begin() + static_cast<std::ptrdiff_t>(std::min(lag + src.size(), rec.size())));
        const double want = SpeechSeconds(src), got = SpeechSeconds(matched);
        std::printf("%s: speech %.2f s, heard %.2f s, level correlation %.3f, delay %.0f ms\n", what, want, got,
                    match.correlation, match.lagSeconds * 1000);
        EXPECT_GE(match.correlation, kMinCorrelation);
        EXPECT_NEAR(got, want, want * kMaxLengthError);
        EXPECT_LT(match.lagSeconds, kMaxDelaySeconds);
    }

    std::string dir;
    std::vector<float> spoken;  // the speech at the microphone's rate
    Voice::Testing::MumbleServerProcess server;
    uint32_t room = 0;
    std::vector<std::shared_ptr<FileAudioDevice>> devices;
};

TEST_F(VChatStockServerTest, GroupChatCarriesTextsAndOneMicrophonesSpeech) {
    // A second of silence first: the microphone starts as the player joins, before the other
    // side has an output for it.
    const auto micA = Joined(Silence(1), spoken);
    Device("an", micA);
    Player& a = MakePlayer(7, 1, "an");
    Player& b = MakePlayer(9, 1, "bo");
    auto* mic = GiveMicrophone(a, devices.front());
    Connect(a);
    Connect(b);

    b.manager->OnClickJoinGroupChat(Group());
    ASSERT_TRUE(RunUntilReal([&] { return InRoom(b) && b.window->Has("ShowChatGroup"); })) << server.Output();
    a.manager->OnClickJoinGroupChat(Group());
    EXPECT_TRUE(mic->IsRecording());
    ASSERT_TRUE(RunUntilReal([&] { return InRoom(a) && a.window->Has("ShowChatGroup"); })) << server.Output();
    EXPECT_EQ(a.manager->ChatType, VChatManager::EChatType::Group);
    EXPECT_EQ(b.manager->ChatType, VChatManager::EChatType::Group);
    Hears(b, "an");
    Hears(a, "bo");
    // Each window lists the other member of the group; B saw A join.
    EXPECT_TRUE(a.window->Has("AddUserToGroup 1 bo"));
    EXPECT_TRUE(b.window->Has("AddUserToGroup 1 an"));
    EXPECT_TRUE(b.window->Has("ShowUserJoinOrLeaveGroup 1 " + std::to_string(b.manager->Client()->GetUserSession("an")) + " an"));

    // Group texts both ways, filed under the sender the server names.
    a.manager->SendGroupMessage("hello group");
    b.manager->SendGroupMessage("hi an");
    ASSERT_TRUE(RunUntilReal([&] {
        return b.window->Has("ReceiveNewGroupMsg an hello group") && a.window->Has("ReceiveNewGroupMsg bo hi an");
    })) << server.Output();
    EXPECT_TRUE(a.manager->CommunicationsData.empty());  // a group text makes no log entry

    const double length = Seconds(micA) + 1.5;
    auto heard = Record({mic}, length);
    ASSERT_FALSE(heard.empty());
    const auto src = Profile(micA, kMicRate);
    ExpectHeard(src, Profile(heard, kRate), 0, src.size(), "group voice over the stock server");
}

TEST_F(VChatStockServerTest, BothMicrophonesInOneChannelAreHeardEachByTheOther) {
    // Both microphones send all along; A speaks first, B after A's speech, so the one recorded
    // mix shows each direction in its own time.
    const double gap = 1.0;
    const auto micA = Joined(spoken, Silence(gap + Seconds(spoken)));
    const auto micB = Joined(Silence(Seconds(spoken) + gap), spoken);
    Device("an", micA);
    auto deviceB = Device("bo", micB);
    Player& a = MakePlayer(7, 1, "an");
    Player& b = MakePlayer(9, 1, "bo");
    auto* mA = GiveMicrophone(a, devices.front());
    auto* mB = GiveMicrophone(b, deviceB);
    Connect(a);
    Connect(b);

    a.manager->JoinChanel(room);
    b.manager->JoinChanel(room);
    ASSERT_TRUE(RunUntilReal([&] { return InRoom(a) && InRoom(b); })) << server.Output();
    Hears(a, "bo");
    Hears(b, "an");
    mA->StartSendingAudio();
    mB->StartSendingAudio();
    ASSERT_TRUE(mA->IsRecording() && mB->IsRecording());

    auto heard = Record({mA, mB}, Seconds(micA) + 1.5);
    ASSERT_FALSE(heard.empty());
    std::vector<float> mix(micA.size());
    for (size_t i = 0; i < mix.size(); ++i) mix[i] = micA[i] + micB[i];
    const auto src = Profile(mix, kMicRate);
    const auto rec = Profile(heard, kRate);
    const size_t split = static_cast<size_t>((Seconds(spoken) + gap / 2) / Voice::Testing::kProfileWindow);
    ExpectHeard(src, rec, 0, split, "A's microphone at B's output");
    ExpectHeard(src, rec, split, src.size(), "B's microphone at A's output");
}

}  // namespace
}  // namespace VChatTest

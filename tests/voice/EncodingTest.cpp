// Capture and encoding: the queue's end-of-transmission rules, the encoder thread's packets on
// the wire, and the microphone's block cutting, amplitude gate and mute, against a fake voice
// server that decrypts what the client sends.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "platform/audio/WavFile.h"
#include "voice/AudioEncodingBuffer.h"
#include "voice/FakeVoiceServer.h"
#include "voice/ManageAudioSendBuffer.h"
#include "voice/MumbleMicrophone.h"
#include "voice/VoiceClientTestSupport.h"
#include "voice/VoicePacket.h"
#include "voice/VoiceTestSupport.h"

namespace Voice {
namespace {

using namespace std::chrono_literals;
using Platform::LogCapture;
using Testing::FakeVoiceServer;

// The voice packets a fake server receives, in order (pings are skipped).
std::vector<OpusVoicePacket> ReceiveVoice(FakeVoiceServer& server, size_t count, int msEach = 3000) {
    std::vector<OpusVoicePacket> out;
    while (out.size() < count) {
        auto plain = server.Receive(msEach);
        if (!plain) break;
        if (plain->empty() || VoicePacket::TypeOf((*plain)[0]) != UDPType::Opus) continue;
        auto p = VoicePacket::ReadOpus(*plain, false, nullptr);
        EXPECT_TRUE(p);
        if (p) out.push_back(std::move(*p));
    }
    return out;
}

TEST(AudioEncodingBufferTest, AStopMarksTheLastQueuedBlockOrQueuesAStopOfItsOwn) {
    OpusEncoder encoder(16000, 1);
    PcmArray a, b;
    a.Pcm.assign(320, 0.1f);
    b.Pcm.assign(320, 0.1f);
    a.IsAvailable = b.IsAvailable = false;
    AudioEncodingBuffer queue;
    bool isStop = true, isEmpty = true;
    queue.Encode(encoder, isStop, isEmpty);
    EXPECT_TRUE(isEmpty);
    EXPECT_FALSE(isStop);

    // Two queued blocks and a stop: the second carries the end, nothing else is added.
    queue.Add(&a, SpeechTarget::Normal, 0);
    queue.Add(&b, SpeechTarget::Normal, 0);
    queue.Stop();
    EXPECT_EQ(queue.Count(), 2u);
    EXPECT_FALSE(queue.Encode(encoder, isStop, isEmpty).empty());
    EXPECT_FALSE(isStop);
    EXPECT_TRUE(a.IsAvailable);  // back in the pool once encoded
    EXPECT_FALSE(queue.Encode(encoder, isStop, isEmpty).empty());
    EXPECT_TRUE(isStop);
    queue.Encode(encoder, isStop, isEmpty);
    EXPECT_TRUE(isEmpty);
    EXPECT_FALSE(isStop);

    // A stop with nothing queued is a stop entry without samples.
    queue.Stop();
    EXPECT_EQ(queue.Count(), 1u);
    EXPECT_TRUE(queue.Encode(encoder, isStop, isEmpty).empty());
    EXPECT_TRUE(isStop);
    EXPECT_TRUE(isEmpty);
}

class EncoderThreadTest : public ::testing::Test, public IVoiceReceiver {
protected:
    void ReceiveEncodedVoice(uint32_t, std::vector<uint8_t>, int64_t, bool) override {}
    bool UseLocalLoopBack() const override { return false; }

    FakeVoiceServer server;
    Platform::Net::ManualTimers timers;
    MumbleUdpConnection udp{{"127.0.0.1", server.Port()}, *this, timers.Factory()};
};

TEST_F(EncoderThreadTest, TransmissionsRunFromSequenceZeroToAStopPacket) {
    ASSERT_TRUE(udp.Connect(server.Setup()));
    LogCapture log;
    ManageAudioSendBuffer sender(&udp);
    sender.InitForSampleRate(16000);
    PcmArray* blocks[3];
    for (int i = 0; i < 3; ++i) {
        blocks[i] = sender.GetAvailablePcmArray();
        ASSERT_EQ(blocks[i]->Pcm.size(), 320u);
        std::fill(blocks[i]->Pcm.begin(), blocks[i]->Pcm.end(), 0.2f * static_cast<float>(i % 2 ? 1 : -1));
    }
    EXPECT_EQ(sender.PoolSize(), 3u);
    for (auto* block : blocks) sender.SendVoice(block, SpeechTarget::Normal, 0);
    auto first = ReceiveVoice(server, 3);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].sequence, 0);
    EXPECT_EQ(first[2].sequence, 4);
    EXPECT_FALSE(first[2].isLast);
    EXPECT_GT(first[0].data.size(), 0u);
    ASSERT_TRUE(Testing::WaitFor([&] { return sender.QueuedBlocks() == 0; }));

    // A stop with an empty queue: one packet, the next sequence, end flag, no data.
    sender.SendVoiceStopSignal();
    auto stop = ReceiveVoice(server, 1);
    ASSERT_EQ(stop.size(), 1u);
    EXPECT_EQ(stop[0].sequence, 6);
    EXPECT_TRUE(stop[0].isLast);
    EXPECT_TRUE(stop[0].data.empty());
    EXPECT_FALSE(server.Receive(100)) << "only one stop packet";

    // The next transmission starts again at 0, reusing the pool's blocks.
    PcmArray* again = sender.GetAvailablePcmArray();
    EXPECT_EQ(sender.PoolSize(), 3u);
    sender.SendVoice(again, SpeechTarget::Normal, 0);
    auto next = ReceiveVoice(server, 1);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].sequence, 0);

    sender.Dispose();
    EXPECT_TRUE(log.Contains("Terminated encoding thread"));
}

TEST_F(EncoderThreadTest, DisposeEndsAThreadThatNeverGotVoice) {
    LogCapture log;
    {
        ManageAudioSendBuffer sender(&udp);
        sender.InitForSampleRate(16000);
        sender.InitForSampleRate(16000);  // replaces the first encoder and its thread
        EXPECT_TRUE(log.Contains("Destroying opus encoder"));
    }
    auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.text == "Terminated encoding thread"; }), 2);
}

// The microphone on a client whose datagrams reach a fake server.
class MicrophoneTest : public Testing::VoiceClientTest {
protected:
    void SetUp() override {
        client = MakeClient("127.0.0.1", server.Port());
        client->SetCryptSetup(server.Setup());
        client->ConnectUdp();
        ASSERT_TRUE(client->UdpConnection()->IsConnected());
        client->AddUser(Testing::User(1, "me", 5));
        MumbleProto::ServerSync sync;
        sync.set_session(1);
        client->SetServerSync(sync);
        client->SetConnectionSetupFinished();
        server.Receive();  // the first ping
    }
    void TearDown() override {
        for (auto& f : files) std::filesystem::remove(f);
    }

    // A microphone recording `samples` (16 kHz mono) on a manual file device.
    MumbleMicrophone* Microphone(const std::vector<float>& samples, MumbleMicrophone::MicType type) {
        auto path = (std::filesystem::temp_directory_path() / ("mic-" + std::to_string(::getpid()) + "-" + std::to_string(files.size()) + ".wav")).string();
        files.push_back(path);
        Platform::Audio::WavFile::Write(path, {16000, 1, samples}, nullptr);
        Platform::Audio::FileAudioDevice::Options o;
        o.microphoneWav = path;
        o.realtime = false;
        micDevice = std::make_shared<Platform::Audio::FileAudioDevice>(o);
        auto* mic = Platform::GameObject::Create("Mic")->AddComponent<MumbleMicrophone>();
        mic->SetDevice(micDevice);
        mic->VoiceSendingType = type;
        EXPECT_TRUE(client->AddMumbleMic(mic));
        EXPECT_EQ(client->EncoderSampleRate(), 16000);
        EXPECT_EQ(client->NumSamplesPerOutgoingPacket(), 320);
        return mic;
    }

    // Audio and frames side by side, one main-thread frame per `frame` of recording.
    void Record(std::chrono::milliseconds total, std::chrono::milliseconds frame = 20ms) {
        for (auto t = 0ms; t < total; t += frame) {
            micDevice->Advance(frame);
            Step(std::chrono::duration<double>(frame).count());
        }
    }

    FakeVoiceServer server;
    std::shared_ptr<Platform::Audio::FileAudioDevice> micDevice;
    std::vector<std::string> files;
};

std::vector<float> Tone(size_t n, float amp) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = amp * static_cast<float>(std::sin(2 * std::numbers::pi * 300 * static_cast<double>(i) / 16000));
    return v;
}

TEST_F(MicrophoneTest, CutsEveryCompleteBlockOncePerFrameAcrossTheClipsWrap) {
    auto* mic = Microphone(Tone(48000, 0.3f), MumbleMicrophone::MicType::AlwaysSend);
    mic->StartSendingAudio();
    ASSERT_TRUE(mic->IsRecording());
    Record(1s);
    EXPECT_EQ(mic->GetMicPosition(), 0u);  // exactly one second: the 1 s clip wrapped once
    auto second = ReceiveVoice(server, 50);
    ASSERT_EQ(second.size(), 50u);
    EXPECT_EQ(second.back().sequence, 98);
    EXPECT_TRUE(manager.Has("ShowUserTalking 1 on"));
    // A stalled main thread: 100 ms later one frame sends five blocks in a row.
    micDevice->Advance(100ms);
    Step();
    auto stall = ReceiveVoice(server, 5);
    ASSERT_EQ(stall.size(), 5u);
    EXPECT_EQ(stall.front().sequence, 100);
    Step();
    EXPECT_FALSE(server.Receive(100)) << "no block twice";

    // Stopping ends the transmission and the talking indicator.
    manager.Clear();
    mic->StopSendingAudio();
    EXPECT_FALSE(mic->IsRecording());
    auto end = ReceiveVoice(server, 1);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_TRUE(end[0].isLast);
    EXPECT_TRUE(manager.Has("ShowUserTalking 1 off"));
}

TEST_F(MicrophoneTest, AmplitudeModeHoldsForVoiceHoldSecondsThenEndsTheTransmission) {
    // 0.5 s of speech-level tone, then silence.
    auto samples = Tone(8000, 0.3f);
    samples.resize(32000, 0.f);
    auto* mic = Microphone(samples, MumbleMicrophone::MicType::Amplitude);
    mic->VoiceHoldSeconds = 0.5f;
    client->AddMumbleMic(mic);  // the hold is read with the device
    mic->StartSendingAudio();
    Record(2s);
    // 25 loud blocks, then 25 quiet ones within the hold; the 25th quiet one ends the
    // transmission (its own flag, or a stop packet when the queue had run dry).
    auto packets = ReceiveVoice(server, 52, 500);
    size_t withData = std::count_if(packets.begin(), packets.end(), [](auto& p) { return !p.data.empty(); });
    EXPECT_EQ(withData, 50u);
    ASSERT_FALSE(packets.empty());
    EXPECT_TRUE(packets.back().isLast);
    EXPECT_EQ(std::count_if(packets.begin(), packets.end(), [](auto& p) { return p.isLast; }), 1);
    EXPECT_FALSE(MumbleMicrophone::AmplitudeHigherThan(0.05f, std::vector<float>(320, 0.04f)));
    EXPECT_TRUE(MumbleMicrophone::AmplitudeHigherThan(0.05f, std::vector<float>(320, -0.06f)));
}

TEST_F(MicrophoneTest, RecordsAtTheEncodersRateInEverySendingMode) {
    // The modes only decide which blocks go out; the clip is 16 kHz in each, so 200 ms of loud
    // tone are ten 20 ms blocks, not thirty cut from a 48 kHz clip.
    for (auto type : {MumbleMicrophone::MicType::AlwaysSend, MumbleMicrophone::MicType::Amplitude,
                      MumbleMicrophone::MicType::PushToTalk, MumbleMicrophone::MicType::MethodBased}) {
        SCOPED_TRACE(static_cast<int>(type));
        auto* mic = Microphone(Tone(16000, 0.3f), type);
        mic->SetPushToTalkStart(true);  // held, so push-to-talk sends too
        mic->StartSendingAudio();
        ASSERT_TRUE(mic->SendAudioClip());
        EXPECT_EQ(mic->SendAudioClip()->Frequency(), 16000);
        Record(200ms);
        auto packets = ReceiveVoice(server, 40, 300);
        EXPECT_EQ(std::count_if(packets.begin(), packets.end(), [](auto& p) { return !p.data.empty(); }), 10);
        mic->StopSendingAudio();
        ReceiveVoice(server, 1, 300);  // the end of the transmission
        engine.Destroy(mic->GetGameObject());
        Step();
    }
}

TEST_F(MicrophoneTest, PushToTalkSendsOnlyWhileHeldAndAModeSwitchEndsATransmission) {
    auto* mic = Microphone(Tone(16000, 0.3f), MumbleMicrophone::MicType::PushToTalk);
    mic->StartSendingAudio();
    Record(200ms);
    EXPECT_FALSE(server.Receive(200)) << "not held: nothing goes out";

    mic->SetPushToTalkStart(true);
    Record(200ms);
    auto held = ReceiveVoice(server, 10, 300);
    ASSERT_EQ(held.size(), 10u);
    EXPECT_EQ(held.front().sequence, 0);
    mic->SetPushToTalkStart(false);  // the release ends the transmission: one stop packet
    auto stop = ReceiveVoice(server, 1, 300);
    ASSERT_EQ(stop.size(), 1u);
    EXPECT_TRUE(stop[0].isLast);
    Record(200ms);
    EXPECT_FALSE(server.Receive(200)) << "released: nothing more";
    mic->SetPushToTalkStart(false);
    EXPECT_FALSE(server.Receive(100)) << "no second stop";

    // Always-send from now on; switching back in the middle of the speech ends it the same way.
    mic->SetVoiceType(MumbleMicrophone::MicType::AlwaysSend);
    Record(100ms);
    auto always = ReceiveVoice(server, 5, 300);
    ASSERT_EQ(always.size(), 5u);
    EXPECT_EQ(always.front().sequence, 0) << "a new transmission starts at 0";
    mic->SetVoiceType(MumbleMicrophone::MicType::PushToTalk);
    auto ended = ReceiveVoice(server, 1, 300);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].isLast);
}

TEST_F(MicrophoneTest, MutedBlocksAreDroppedWithoutATalkingIndicator) {
    auto* mic = Microphone(Tone(16000, 0.3f), MumbleMicrophone::MicType::AlwaysSend);
    client->SetOurMute(true);
    mic->StartSendingAudio();
    Record(200ms);
    EXPECT_FALSE(server.Receive(200));
    EXPECT_FALSE(manager.Has("ShowUserTalking 1 on"));
    EXPECT_EQ(client->SendBuffer()->PoolSize(), 1u) << "dropped blocks go back to the pool";

    // Closing the client ends its encoder thread.
    LogCapture log;
    client->Close();
    EXPECT_TRUE(log.Contains("Terminated encoding thread"));
    EXPECT_FALSE(client->SendBuffer());

    // No such device: rate -1, nothing is ever sent.
    auto* none = Platform::GameObject::Create("Mic 2")->AddComponent<MumbleMicrophone>();
    none->SetDevice(micDevice);
    none->MicNumberToUse = 3;
    EXPECT_EQ(none->GetCurrentMicSampleRate(), -1);
}

}  // namespace
}  // namespace Voice

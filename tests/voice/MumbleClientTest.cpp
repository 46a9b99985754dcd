// The voice client's tables and speaker policy, driven through the handlers the control
// connection's reader calls (the test thread plays the reader).

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

#include "voice/OpusEncoder.h"
#include "voice/VoiceClientTestSupport.h"

namespace Voice {
namespace {

using Platform::LogCapture;
using Testing::Channel;
using Testing::User;

// Only the session is set here; the tests use this message to tell the client which of the stored
// users it is.
MumbleProto::ServerSync Sync(uint32_t session) {
    MumbleProto::ServerSync s;
    s.set_session(session);
    return s;
}

// The tests call the handlers directly, then run Step() to let the queued main-thread work happen.
// What a handler changes at once can be checked right after it; what goes through the manager or
// creates an output shows up only after Step().
class MumbleClientTest : public Testing::VoiceClientTest {
protected:
    // A ready client that never connects (nothing listens at the port).
    std::shared_ptr<MumbleClient> Make(SpeakerCreationMode mode = SpeakerCreationMode::IN_ROOM_NOT_ROOT,
                                       std::optional<DebugValues> debug = std::nullopt) {
        // Each call replaces the fixture's client, so a test can loop over modes or devices, and
        // Buffers() asks whichever client was made last.
        client = MakeClient("127.0.0.1", 9, mode, debug);
        EXPECT_TRUE(client->ReadyToConnect());
        return client;
    }
    // Asks only about the sessions passed in, so a buffer for a session that is not listed goes
    // unnoticed.
    std::set<uint32_t> Buffers(std::initializer_list<uint32_t> sessions) {
        std::set<uint32_t> out;
        for (uint32_t s : sessions)
            if (client->HasDecodingBuffer(s)) out.insert(s);
        return out;
    }
};

TEST_F(MumbleClientTest, SpeakerCreationModesDecideWhoIsHeard) {
    // We are session 1 in channel 5. 2: same channel; 3: server-muted; 4: self-muted; 5: another
    // channel.
    auto muted = User(3, "m", 5);
    // Server mute and self mute are separate fields. IN_ROOM_NOT_SERVER_MUTED looks only at this
    // one, so it still hears session 4, while IN_ROOM_NO_MUTE drops both.
    muted.set_mute(true);
    auto selfMuted = User(4, "s", 5);
    selfMuted.set_self_mute(true);
    struct Case {
        SpeakerCreationMode mode;
        std::set<uint32_t> heard;
    } cases[] = {
        {SpeakerCreationMode::ALL, {2, 3, 4, 5}},
        {SpeakerCreationMode::IN_ROOM, {2, 3, 4}},
        {SpeakerCreationMode::IN_ROOM_NOT_ROOT, {2, 3, 4}},
        {SpeakerCreationMode::IN_ROOM_NOT_SERVER_MUTED, {2, 4}},
        {SpeakerCreationMode::IN_ROOM_NO_MUTE, {2}},
        {static_cast<SpeakerCreationMode>(9), {}},
    };
    // Session 1 is probed as well but appears in no expected set: even ALL gives us no buffer for
    // our own voice. The value 9 matches no enumerator and must end with nobody heard rather than
    // fall back to some other mode.
    for (const auto& c : cases) {
        Make(c.mode);
        for (const auto& u : {User(1, "me", 5), User(2, "a", 5), muted, selfMuted, User(5, "x", 6)}) client->AddUser(u);
        // Until ServerSync names our session there is no channel of ours to compare with, so users
        // are only stored. SetServerSync then has to go over the ones already known, which is why
        // the buffers appear without another AddUser.
        EXPECT_EQ(client->DecodingBufferCount(), 0u) << "no buffers before ServerSync";
        client->SetServerSync(Sync(1));
        EXPECT_EQ(Buffers({1, 2, 3, 4, 5}), c.heard) << static_cast<int>(c.mode);
        client->Close();
    }
    // The root channel is heard in IN_ROOM, not in IN_ROOM_NOT_ROOT.
    for (auto [mode, heard] : {std::pair{SpeakerCreationMode::IN_ROOM, true}, std::pair{SpeakerCreationMode::IN_ROOM_NOT_ROOT, false}}) {
        // Both users sit in channel 0, the root, so the two modes that gave the same result for
        // channel 5 above now differ.
        Make(mode);
        client->AddUser(User(1, "me", 0));
        client->AddUser(User(2, "a", 0));
        client->SetServerSync(Sync(1));
        EXPECT_EQ(client->HasDecodingBuffer(2), heard);
    }
}

TEST_F(MumbleClientTest, AUserJoiningOurChannelGetsABufferNowAndAnOutputNextFrame) {
    Make();
    client->AddChannel(Channel(5, "Group"));
    client->AddUser(User(1, "me", 5));
    client->SetServerSync(Sync(1));
    Step();
    // Drops the calls recorded during setup, so that the checks below can only be met by what
    // bob's arrival causes.
    manager.Clear();

    client->AddUser(User(7, "bob", 5));
    // The buffer must exist as soon as the handler returns, since voice may follow on the reader
    // before the next frame. The output is made on the main thread and so has to wait for Step().
    EXPECT_TRUE(client->HasDecodingBuffer(7));
    EXPECT_FALSE(manager.Has("CreatePlayer 7"));
    Step();
    EXPECT_TRUE(manager.Has("CreatePlayer 7"));
    auto* player = client->GetAudioPlayer(7);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Session, 7u);
    EXPECT_EQ(player->Client(), client.get());

    // A user in the root channel gets nothing; "SuperUser" gets a buffer but no output.
    client->AddUser(User(8, "root user", 0));
    // The manager is asked to create a player for session 9 like for other audible users, yet no
    // audio player results, so a null GetAudioPlayer() does not mean that the user is unknown.
    client->AddUser(User(9, "SuperUser", 5));
    Step();
    EXPECT_FALSE(client->HasDecodingBuffer(8));
    EXPECT_TRUE(manager.Has("RemoveUser 8"));
    EXPECT_TRUE(manager.Has("CreatePlayer 9"));
    EXPECT_FALSE(client->GetAudioPlayer(9));

    // Leaving: buffer and output go, the manager hears of it.
    client->RemoveUser(7);
    // Removal has the same two stages as joining: the buffer goes inside the handler, the output
    // and the manager's calls follow in Step().
    EXPECT_FALSE(client->HasDecodingBuffer(7));
    Step();
    EXPECT_TRUE(manager.Has("DestroyMumbleAudioPlayer 7"));
    EXPECT_TRUE(manager.Has("RemoveUser 7"));
    EXPECT_FALSE(client->GetAudioPlayer(7));
    EXPECT_FALSE(client->GetUserFromSession(7));
}

TEST_F(MumbleClientTest, MovingOurselvesReevaluatesEveryoneAndReportsTheNewChannel) {
    Make();
    client->AddChannel(Channel(5, "Old"));
    client->AddChannel(Channel(6, "New", "CREATE_PRIVATE_CHAT"));
    for (const auto& u : {User(1, "me", 5), User(2, "old friend", 5), User(3, "new friend", 6)}) client->AddUser(u);
    client->SetServerSync(Sync(1));
    std::vector<std::string> listener;
    // Installed before the first Step(), so the exact one-entry list expected later also shows
    // that our initial place in "Old" is not announced to this callback.
    client->OnChannelChanged = [&](const MumbleProto::ChannelState& c) { listener.push_back(c.name()); };
    Step();
    ASSERT_TRUE(client->GetAudioPlayer(2));
    manager.Clear();

    // Carries only a session and a channel, like a server's move message; our stored name and
    // other fields have to survive it.
    MumbleProto::UserState move;
    move.set_session(1);
    move.set_channel_id(6);
    client->AddUser(move);
    // Checked before Step(): changing our own channel re-evaluates the stored users inside
    // AddUser. Session 2 stays in channel 5 and loses its buffer, session 3 was already in 6 and
    // gains one, though neither sent an update.
    EXPECT_FALSE(client->HasDecodingBuffer(2));
    EXPECT_TRUE(client->HasDecodingBuffer(3));
    Step();
    EXPECT_EQ(listener, std::vector<std::string>{"New"});
    EXPECT_TRUE(manager.Has("ChannelChanged 6 New"));
    EXPECT_TRUE(manager.Has("DestroyMumbleAudioPlayer 2"));
    EXPECT_TRUE(manager.Has("CreatePlayer 3"));
    EXPECT_EQ(client->OurUserState()->channel_id(), 6u);
    EXPECT_EQ(client->GetCurrentChannel(), "New");

    // An update of ours that only changes SelfMute still reports the channel.
    manager.Clear();
    MumbleProto::UserState selfMute;
    selfMute.set_session(1);
    selfMute.set_self_mute(true);
    client->AddUser(selfMute);
    Step();
    // Exactly one report is expected even though the channel id did not change and the update did
    // not carry it.
    EXPECT_EQ(manager.Count("ChannelChanged 6 New"), 1);
    EXPECT_TRUE(manager.Has("UpdateUserInfo 1"));
    // Another user's update in our channel is no join; a user moving in is.
    MumbleProto::UserState friendMute;
    friendMute.set_session(3);
    friendMute.set_self_mute(true);
    client->AddUser(friendMute);
    Step();
    EXPECT_TRUE(manager.Has("UpdateUserInfo 3"));
    EXPECT_FALSE(manager.Has("OtherJoinChannel 3"));
    MumbleProto::UserState comesIn;
    // Session 2 is still stored in channel 5 from the setup, so this update is a real change of
    // channel into ours, unlike session 3's mute update above.
    comesIn.set_session(2);
    comesIn.set_channel_id(6);
    client->AddUser(comesIn);
    Step();
    EXPECT_TRUE(manager.Has("OtherJoinChannel 2"));
}

TEST_F(MumbleClientTest, UpdatesOverwriteOnlyTheFieldsTheyCarry) {
    Make();
    auto full = User(2, "bob", 5);
    full.set_comment("hi");
    full.set_user_id(40);
    full.set_mute(true);
    client->AddUser(full);
    LogCapture log;
    // This update leaves mute unset, and reading an unset protobuf bool gives false. The merge
    // therefore has to test for presence; copying the value would clear bob's stored mute.
    client->AddUser([] {
        MumbleProto::UserState u;
        u.set_session(2);
        u.set_channel_id(6);
        return u;
    }());
    auto stored = client->GetUserFromSession(2);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->channel_id(), 6u);
    EXPECT_EQ(stored->name(), "bob");
    EXPECT_EQ(stored->comment(), "hi");
    EXPECT_EQ(stored->user_id(), 40u);
    EXPECT_TRUE(stored->mute());
    // A field outside the merged ones changes nothing stored; the update is still reported.
    client->AddUser([] {
        MumbleProto::UserState u;
        u.set_session(2);
        u.set_texture("png");
        // Here false is set explicitly, so it counts as carried and replaces the stored true,
        // whereas the absent mute in the previous update did not.
        u.set_mute(false);
        return u;
    }());
    stored = client->GetUserFromSession(2);
    EXPECT_FALSE(stored->has_texture());
    EXPECT_FALSE(stored->mute());
    Step();
    // No Step() ran before this one, so the reports of all three AddUser calls come out together.
    // Two of them are updates; the first call, which introduced bob, is not counted as one.
    EXPECT_EQ(manager.Count("UpdateUserInfo 2"), 2);
    EXPECT_FALSE(manager.Has("OtherJoinChannel 2")) << "compared with our state before ServerSync";

    // Channels: an empty name or description keeps the stored one.
    client->AddChannel(Channel(6, "Room", "desc"));
    client->AddChannel(Channel(6, "", ""));
    EXPECT_EQ(client->GetChannelNameById(6), "Room");
    MumbleProto::ChannelState c;
    ASSERT_TRUE(client->TryGetChannelByName("Room", c));
    EXPECT_EQ(c.description(), "desc");
    EXPECT_EQ(client->GetChannelIdByName("Room"), 6u);
    // An unknown name gives 0, which is also the root channel's id, so callers cannot tell the two
    // apart from the result alone. An unknown user likewise gives session 0.
    EXPECT_EQ(client->GetChannelIdByName("nope"), 0u);
    EXPECT_EQ(client->GetUserSession("bob"), 2u);
    EXPECT_EQ(client->GetUserSession("nobody"), 0u);
    EXPECT_EQ(client->GetAllUserName(), std::vector<std::string>{"bob"});
}

TEST_F(MumbleClientTest, ServerSyncSelectsOurUserAndAuthenticatesRegisteredUsers) {
    for (uint32_t userId : {0u, 12u}) {
        manager.Clear();
        Make();
        auto me = User(1, "me", 0);
        // For 0 the field is left unset rather than set to zero, so the first round covers a user
        // message without any user id.
        if (userId) me.set_user_id(userId);
        client->AddUser(me);
        EXPECT_FALSE(client->JoinChannel(5)) << "nothing before ServerSync";
        EXPECT_EQ(client->GetOurSession(), 0u);
        client->SetServerSync(Sync(1));
        EXPECT_EQ(client->GetOurSession(), 1u);
        EXPECT_EQ(client->OurUserIdIsZero(), userId == 0);
        Step();
        // Only the round with user id 12 may report authentication; the unregistered user still
        // gets its session but no AuthenSuccess.
        EXPECT_EQ(manager.Has("AuthenSuccess"), userId != 0);
        client->Close();
    }
}

TEST_F(MumbleClientTest, DeafDropsIncomingVoiceAndMuteDropsOutgoing) {
    Make();
    client->AddUser(User(1, "me", 5));
    client->AddUser(User(2, "bob", 5));
    client->SetServerSync(Sync(1));
    Step();
    manager.Clear();
    client->SetOurDeaf(true);
    client->ReceiveEncodedVoice(2, {1, 2, 3}, 0, false);
    Step();
    EXPECT_FALSE(manager.Has("ShowUserTalking 2 on"));
    client->SetOurDeaf(false);
    client->ReceiveEncodedVoice(2, {1, 2, 3}, 0, false);
    client->ReceiveEncodedVoice(77, {1, 2, 3}, 0, false);  // nobody we hear
    Step();
    // One report, although two packets for session 2 were passed in: the one received while deaf
    // is discarded, not kept and played once hearing is back.
    EXPECT_EQ(manager.Count("ShowUserTalking 2 on"), 1);
    EXPECT_FALSE(manager.Has("ShowUserTalking 77 on"));
    EXPECT_FALSE(client->OurUserState()->deaf());

    // The server's own update of us overwrites the local switches when it carries them.
    client->SetOurMute(true);
    EXPECT_TRUE(client->OurUserState()->mute());
    MumbleProto::UserState unmute;
    unmute.set_session(1);
    // The explicit false is what undoes the local switch; an update without the field would leave
    // our mute as it was.
    unmute.set_mute(false);
    client->AddUser(unmute);
    EXPECT_FALSE(client->OurUserState()->mute());
}

// The reader thread adds, feeds and removes a speaker while the audio thread pulls its voice
// and the main thread asks about it: the tables and the pooled buffers stay consistent (the
// sanitized builds check the memory and the locking).
TEST_F(MumbleClientTest, TablesHoldUpWhileTheReaderTheAudioThreadAndTheMainThreadMeet) {
    // ALL keeps the channel rules out of the picture, so each AddUser in the loop makes session 2
    // audible again.
    Make(SpeakerCreationMode::ALL);
    client->AddUser(User(1, "me", 5));
    client->SetServerSync(Sync(1));
    client->SetConnectionSetupFinished();
    std::atomic<bool> done{false};
    std::thread reader([&] {
        OpusEncoder encoder(16000, 1);
        // At 16000 Hz the 320 samples are one 20 ms frame. It is encoded once and reused, so the
        // loop spends its time on the tables rather than on encoding.
        std::vector<float> tone(320);
        for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * static_cast<float>(std::sin(0.2 * static_cast<double>(i)));
        auto encoded = encoder.Encode(tone);
        const std::vector<uint8_t> frame(encoded.begin(), encoded.end());
        for (int round = 0; round < 300; ++round) {
            client->AddUser(User(2, "bob", 5));
            // The sequence goes 0, 2, 4, 6 with the last packet marked as the end. RemoveUser
            // follows at once, often while the audio thread is still reading the same speaker's
            // buffer.
            for (int i = 0; i < 4; ++i) client->ReceiveEncodedVoice(2, frame, 2 * i, i == 3);
            client->RemoveUser(2);
        }
        // Set only after the last RemoveUser, so the other two loops overlap with all the rounds.
        done = true;
    });
    std::thread audio([&] {
        // This thread does not wait for the speaker to exist, so it also pulls for session 2
        // before it is added and between rounds.
        std::vector<float> block(960);
        while (!done) client->LoadArrayWithVoiceData(2, block.data(), 0, 960);
    });
    Platform::LogCapture quiet;
    // Step() belongs in this loop because outputs are created and destroyed there, on the main
    // thread, while the reader keeps changing the table underneath.
    while (!done) {
        client->HasPlayableAudio(2);
        client->NumUDPPacketsLost();
        Step();
    }
    reader.join();
    audio.join();
    // The loop may end before a Step() has handled the final removal. This one, run after both
    // threads are joined, carries it out, so the output checked below is gone for certain.
    Step();
    EXPECT_FALSE(client->HasDecodingBuffer(2));
    EXPECT_FALSE(client->GetAudioPlayer(2));
}

TEST_F(MumbleClientTest, OutputFormatComesFromTheDeviceWithinWhatVoiceSupports) {
    struct Case {
        int rate;
        Platform::Audio::SpeakerMode mode;
        int usedRate, usedChannels;
        const char* error;
    } cases[] = {
        {48000, Platform::Audio::SpeakerMode::Stereo, 48000, 2, nullptr},
        {16000, Platform::Audio::SpeakerMode::Mono, 16000, 1, nullptr},
        {44100, Platform::Audio::SpeakerMode::Stereo, 48000, 2, "44100 is not supported"},
        {48000, Platform::Audio::SpeakerMode::Quad, 48000, 2, "Unsupported speaker mode Quad"},
    };
    for (const auto& c : cases) {
        Platform::Audio::FileAudioDevice::Options o;
        o.realtime = false;
        o.outputSampleRate = c.rate;
        o.speakerMode = c.mode;
        // Must be in place before Make(), as the client takes its output format from the device
        // when it is created. The log capture is also set up first, to catch the errors logged
        // during that creation.
        device = std::make_shared<Platform::Audio::FileAudioDevice>(o);
        LogCapture log;
        Make();
        EXPECT_EQ(client->OutputSampleRate(), c.usedRate);
        EXPECT_EQ(client->OutputChannelCount(), c.usedChannels);
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error)) << log.Joined();
        } else {
            EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0u);
        }
    }
    // 44100 is 3900 away from 48000 and goes up. 14000 lies 2000 from both 12000 and 16000, and
    // the tie goes to the lower rate. Values outside the range, such as 0 and 100000, end at the
    // nearest limit.
    struct Nearest {
        int in, out;
    } nearest[] = {{44100, 48000}, {20000, 16000}, {8000, 8000}, {0, 8000}, {100000, 48000}, {14000, 12000}};
    for (auto n : nearest) EXPECT_EQ(MumbleClient::GetNearestSupportedSampleRate(n.in), n.out) << n.in;
}

TEST_F(MumbleClientTest, AnUnresolvableHostNeverBecomesReadyAndConnectOnlyLogs) {
    LogCapture log;
    // The .invalid top-level domain is reserved and does not resolve, so the lookup fails whatever
    // network the test runs on.
    client = MakeClient("no-such-host.invalid", 64738);
    EXPECT_FALSE(client->ReadyToConnect());
    EXPECT_TRUE(log.Contains("Failed to get addresses!"));
    client->Connect("me", "pw", "{}");
    EXPECT_TRUE(log.Contains("We're not ready to connect yet!"));
    // A client created without a host has nothing to resolve; it stays unready, and closing it in
    // that state must work.
    auto idle = MumbleClient::Create();
    EXPECT_FALSE(idle->ReadyToConnect());
    idle->Close();

    // In the background the client becomes ready on the resolver's thread.
    auto async = MumbleClient::Create("localhost", 9, nullptr, nullptr, true, SpeakerCreationMode::ALL, std::nullopt, &manager, ClientOptions());
    // Waits in real time, because readiness comes from another thread and stepping the test's own
    // clock would not bring it about.
    EXPECT_TRUE(RunUntilReal([&] { return async->ReadyToConnect(); }));
    async->Close();
}

}  // namespace
}  // namespace Voice

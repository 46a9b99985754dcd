// One-to-one calls between two real managers over the sandbox voice peer, on the manual clock.

#include <gtest/gtest.h>

#include <functional>

#include "voice/chat/VChatTestSupport.h"

namespace VChatTest {
namespace {

using State = VChatManager::CallState;
using Status = VChatManager::CallStatus;

class VChatCallsTest : public VChatFixture {
protected:
    void SetUp() override {
        VChatFixture::SetUp();
        a = &MakePlayer(7, 1, "an.x");
        b = &MakePlayer(9, 1, "bo.y");
        Connect(*a);
        Connect(*b);
        Settle();
    }
    // The peer answers over real sockets while the clock moves a frame's worth a frame, as in the
    // program: a call's duration and each side's own ring time come from it.
    bool WaitForPeer(const std::function<bool()>& condition) { return RunUntilReal(condition, 10, 1.0 / 60); }
    // A calls B and waits until B rings.
    void Ring() {
        a->manager->CallSend(b->UserName());
        ASSERT_EQ(a->manager->GetCallState(), State::Calling);
        ASSERT_TRUE(WaitForPeer([&] { return b->manager->GetCallState() == State::Ringing; }));
    }
    // Ring, then B accepts and both are in the private channel.
    void Answer() {
        Ring();
        b->manager->OnClickAnswerYes();
        ASSERT_TRUE(WaitForPeer([&] {
            return a->manager->GetCallState() == State::InCall && b->manager->GetCallState() == State::InCall &&
                   peer.ChannelOf(SessionOf(*a)) == peer.ChannelOf(SessionOf(*b)) && peer.ChannelOf(SessionOf(*a)) != 0u;
        }));
    }
    std::vector<uint32_t> StatusesFrom(const Player& p) {
        std::vector<uint32_t> out;
        for (auto& c : peer.Calls())
            if (c.from == SessionOf(p)) out.push_back(c.status);
        return out;
    }
    std::vector<std::string> Voice(const Player& p) {
        std::vector<std::string> out;
        for (auto& e : p.manager->CommunicationsData)
            if (e.Type == 2) out.push_back(e.Messages.value_or("") + (e.BeginDate == e.EndDate ? " same" : " span"));
        return out;
    }
    void ExpectIdle(const Player& p) {
        EXPECT_EQ(p.manager->GetCallState(), State::Idle);
        EXPECT_FALSE(p.manager->IsCall());
        EXPECT_FALSE(p.manager->HasCall());
    }

    Player* a = nullptr;
    Player* b = nullptr;
};

TEST_F(VChatCallsTest, AcceptedCallRunsInAPrivateChannelAndEndsFromEitherSide) {
    for (bool callerHangsUp : {true, false}) {
        SCOPED_TRACE(callerHangsUp ? "caller hangs up" : "callee hangs up");
        a->manager->CommunicationsData.clear();
        b->manager->CommunicationsData.clear();
        Answer();
        const uint32_t channel = *peer.ChannelOf(SessionOf(*a));
        EXPECT_TRUE(a->window->Has("ShowCalling " + b->UserName()));
        EXPECT_TRUE(b->window->Has("ShowCalling " + a->UserName()));
        EXPECT_TRUE(b->manager->HasCall());
        EXPECT_FALSE(a->manager->HasCall());
        RunFor(3);  // talk; the 20 s waits are over
        Player* ender = callerHangsUp ? a : b;
        Player* other = callerHangsUp ? b : a;
        ender->manager->CallingStop();
        ASSERT_TRUE(WaitForPeer([&] { return other->manager->GetCallState() == State::Idle; }));
        ASSERT_TRUE(WaitForPeer([&] { return peer.ChannelOf(SessionOf(*a)) == 0u && peer.ChannelOf(SessionOf(*b)) == 0u; }));
        ExpectIdle(*a);
        ExpectIdle(*b);
        EXPECT_EQ(Voice(*a), (std::vector<std::string>{"Success span"}));
        EXPECT_EQ(Voice(*b), (std::vector<std::string>{"Success span"}));
        EXPECT_EQ(peer.ChannelOf(SessionOf(*a)), 0u);
        // The receiving side shows the call stopped; the waits stay stopped.
        EXPECT_TRUE(other->window->Has("ShowCallStoped"));
        const size_t shown = ender->window->Matching("ShowCallStoped").size();
        RunFor(21);
        EXPECT_EQ(ender->window->Matching("ShowCallStoped").size(), shown);
        (void)channel;
        a->window->Clear();
        b->window->Clear();
    }
}

TEST_F(VChatCallsTest, PrivateChannelIsNamedAfterBothUsersWithDashes) {
    Answer();
    ASSERT_TRUE(a->manager->Client());
    MumbleProto::ChannelState channel;
    const std::string name = "CHANNEL_CSKH_" + std::string("1|bo-y") + "_" + "1|an-x";
    ASSERT_TRUE(WaitForPeer([&] { return a->manager->Client()->TryGetChannelByName(name, channel); }));
    EXPECT_EQ(channel.description(), "CREATE_PRIVATE_CHAT");
    EXPECT_EQ(channel.max_users(), 2u);
}

TEST_F(VChatCallsTest, DeclinedCallLogsNotSuccessWithEqualTimes) {
    Ring();
    b->manager->CallAnswerNo();
    ASSERT_TRUE(WaitForPeer([&] { return a->manager->GetCallState() == State::Idle; }));
    ExpectIdle(*a);
    ExpectIdle(*b);
    EXPECT_EQ(Voice(*a), (std::vector<std::string>{"NotSuccess same"}));
    EXPECT_EQ(Voice(*b), (std::vector<std::string>{"NotSuccess same"}));
    EXPECT_TRUE(a->window->Has("ShowCallStoped"));
}

TEST_F(VChatCallsTest, ThirdCallerGetsBusyAndTheRunningCallGoesOn) {
    Player& c = MakePlayer(11, 1, "cy");
    Connect(c);
    Settle();
    Answer();
    c.manager->CallSend(b->UserName());
    ASSERT_TRUE(WaitForPeer([&] { return c.manager->GetCallState() == State::Idle; }));
    EXPECT_TRUE(c.window->Has("ShowCallStoped"));
    EXPECT_EQ(a->manager->GetCallState(), State::InCall);
    EXPECT_EQ(b->manager->GetCallState(), State::InCall);
    EXPECT_EQ(StatusesFrom(*b).back(), static_cast<uint32_t>(Status::CALL_BUSY));
    // The busy answer stopped the third caller's timer: nothing happens 20 s later.
    c.window->Clear();
    RunFor(21);
    EXPECT_TRUE(c.window->Lines().empty());
    EXPECT_EQ(a->manager->GetCallState(), State::InCall);
}

TEST_F(VChatCallsTest, CancelledCallStopsBothSides) {
    Ring();
    a->manager->CallCancel();
    ASSERT_TRUE(WaitForPeer([&] { return b->manager->GetCallState() == State::Idle; }));
    ExpectIdle(*a);
    ExpectIdle(*b);
    EXPECT_TRUE(b->window->Has("ShowCallStoped"));
}

TEST_F(VChatCallsTest, UnansweredCallEndsOnBothSidesAfterTwentySecondsWithoutMessages) {
    const double placed = engine.Time();
    Ring();
    const double rang = engine.Time();  // waiting for the peer moved the clock on
    const size_t before = peer.Calls().size();
    RunFor(placed + 19.5 - engine.Time());
    EXPECT_EQ(a->manager->GetCallState(), State::Calling);
    EXPECT_EQ(b->manager->GetCallState(), State::Ringing);
    RunFor(1);
    ExpectIdle(*a);
    EXPECT_TRUE(a->window->Has("ShowCallStoped"));
    RunFor(rang + 19.5 - engine.Time());
    EXPECT_EQ(b->manager->GetCallState(), State::Ringing);
    RunFor(1.1);
    ExpectIdle(*b);
    EXPECT_TRUE(b->window->Has("ShowCallStoped"));
    EXPECT_EQ(peer.Calls().size(), before);
}

TEST_F(VChatCallsTest, UnregisteredCalleeSendsNothingAndBothSidesEndByTheirTimers) {
    Player& c = MakePlayer(11, 1, "cy.z");
    peer.SetUnregistered(c.UserName());
    Connect(c);
    Settle();
    const double placed = engine.Time();
    a->manager->CallSend(c.UserName());
    ASSERT_TRUE(WaitForPeer([&] { return c.manager->GetCallState() == State::Ringing; }));
    const double rang = engine.Time();
    c.manager->OnClickAnswerYes();
    EXPECT_EQ(c.manager->NotifyText(), std::optional<std::string>("You have not register"));
    EXPECT_TRUE(c.window->Has("ShowFlashMessage You have not register"));
    EXPECT_EQ(c.manager->GetCallState(), State::Ringing);
    RunFor(placed + 20.5 - engine.Time());
    ExpectIdle(*a);
    RunFor(rang + 20.5 - engine.Time());
    ExpectIdle(c);
    EXPECT_TRUE(StatusesFrom(c).empty());
    EXPECT_EQ(StatusesFrom(*a), (std::vector<uint32_t>{static_cast<uint32_t>(Status::CALL)}));
    EXPECT_EQ(peer.ChannelOf(SessionOf(c)), std::optional<uint32_t>(0));
}

TEST_F(VChatCallsTest, PartnerGoneEndsTheCallWithOneMessage) {
    Answer();
    const size_t before = peer.Calls().size();
    peer.RemoveUser(SessionOf(*b));
    // The call ends here at once; its end message reaches the peer over the socket after.
    ASSERT_TRUE(WaitForPeer([&] {
        return a->manager->GetCallState() == State::Idle && peer.Calls().size() > before;
    }));
    ExpectIdle(*a);
    auto calls = peer.Calls();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().status, static_cast<uint32_t>(Status::CALL_STOP));
    EXPECT_EQ(Voice(*a), (std::vector<std::string>{"Success span"}));
}

TEST_F(VChatCallsTest, ForeignCallYesIsIgnored) {
    Player& c = MakePlayer(11, 1, "cy");
    Connect(c);
    Settle();
    Ring();
    const uint32_t room = peer.AddChannel("elsewhere");
    c.manager->Client()->CallRequest(static_cast<uint32_t>(Status::CALL_YES), SessionOf(*a), room, 1, "{}");
    SettleReal(0.3);
    EXPECT_EQ(a->manager->GetCallState(), State::Calling);
    EXPECT_EQ(peer.ChannelOf(SessionOf(*a)), 0u);
}

TEST_F(VChatCallsTest, StoppingTheConversationSendsOneEndMessageByState) {
    struct Case {
        const char* name;
        int stage;  // 0 calling, 1 ringing, 2 in call
        bool callerStops;
        Status expected;
    };
    for (const Case& k : {Case{"calling", 0, true, Status::CALL_CANCEL}, Case{"ringing", 1, false, Status::CALL_NO},
                          Case{"in call", 2, true, Status::CALL_STOP}}) {
        SCOPED_TRACE(k.name);
        if (k.stage == 2) Answer();
        else Ring();
        Player* stopper = k.callerStops ? a : b;
        const size_t before = peer.Calls().size();
        stopper->manager->StopCommunication();
        ExpectIdle(*stopper);
        ASSERT_TRUE(WaitForPeer([&] { return a->manager->GetCallState() == State::Idle && b->manager->GetCallState() == State::Idle; }));
        auto calls = peer.Calls();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_EQ(calls.back().status, static_cast<uint32_t>(k.expected));
        EXPECT_EQ(calls.back().to, SessionOf(k.callerStops ? *b : *a));
        ASSERT_TRUE(WaitForPeer([&] { return peer.ChannelOf(SessionOf(*a)) == 0u && peer.ChannelOf(SessionOf(*b)) == 0u; }));
    }
}

TEST_F(VChatCallsTest, SecondCallAfterAReceivedEndRingsAgainAndCarriesTheCurrentConversation) {
    Answer();
    a->manager->CallingStop();  // B receives the end
    ASSERT_TRUE(WaitForPeer([&] { return b->manager->GetCallState() == State::Idle; }));
    ExpectIdle(*b);
    UserSupportData second;
    second.CommunicationID = 77;
    a->manager->CurrentCommunication = second;
    b->window->Clear();
    Ring();
    // Named from the server's record of the caller: the payload carries no name.
    EXPECT_TRUE(b->window->Has("ShowCallFrom 0 77 1|an.x an.x"));
    b->manager->OnClickAnswerYes();
    ASSERT_TRUE(WaitForPeer([&] { return a->manager->GetCallState() == State::InCall; }));
}

// Call messages that cross: each order ends with both sides idle in the root channel, the end
// shown on the side that received it, and no call wait left running.
TEST_F(VChatCallsTest, CrossingCallMessagesEndTheCallOnBothSides) {
    const auto send = [&](Player& from, Status status, Player& to) {
        from.manager->Client()->CallRequest(static_cast<uint32_t>(status), SessionOf(to), 0, 1, "{}");
    };
    struct Case {
        const char* name;
        std::function<void()> play;
        bool callerTold, calleeTold;
        std::vector<std::string> logA;
        std::optional<std::vector<std::string>> logB;  // none: depends on which message came first
    };
    const Case cases[] = {
        {"the caller cancels while the callee's yes is under way",
         [&] {
             Ring();
             b->manager->OnClickAnswerYes();
             a->manager->CallCancel();
         },
         false, true, {}, std::nullopt},
        {"the caller's cancel reaches a running call",
         [&] {
             Answer();
             RunFor(2);
             send(*a, Status::CALL_CANCEL, *b);
             ASSERT_TRUE(WaitForPeer([&] { return b->manager->GetCallState() == State::Idle; }));
             a->manager->CallingStop();
         },
         false, true, {"Success span"}, std::vector<std::string>{"Success span"}},
        {"the callee's stop reaches a ringing caller",
         [&] {
             Ring();
             send(*b, Status::CALL_STOP, *a);
             ASSERT_TRUE(WaitForPeer([&] { return a->manager->GetCallState() == State::Idle; }));
             b->manager->CallAnswerNo();
         },
         true, true, {}, std::vector<std::string>{"NotSuccess same"}},
        {"a yes after the caller's wait ran out",
         [&] {
             Ring();
             a->manager->CallStopTimeOut();  // the caller's wait ends first
             ASSERT_EQ(b->manager->GetCallState(), State::Ringing);
             b->manager->OnClickAnswerYes();  // the late yes is answered with a stop
         },
         true, true, {}, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (Player* p : {a, b}) {
            p->manager->CommunicationsData.clear();
            p->window->Clear();
        }
        k.play();
        ASSERT_TRUE(WaitForPeer([&] {
            return a->manager->GetCallState() == State::Idle && b->manager->GetCallState() == State::Idle &&
                   peer.ChannelOf(SessionOf(*a)) == 0u && peer.ChannelOf(SessionOf(*b)) == 0u;
        }));
        SettleReal(0.5);  // every message under way is in
        ExpectIdle(*a);
        ExpectIdle(*b);
        EXPECT_EQ(peer.ChannelOf(SessionOf(*b)), 0u);
        if (k.callerTold) EXPECT_TRUE(a->window->Has("ShowCallStoped"));
        if (k.calleeTold) EXPECT_TRUE(b->window->Has("ShowCallStoped"));
        EXPECT_EQ(Voice(*a), k.logA);
        if (k.logB) EXPECT_EQ(Voice(*b), *k.logB);
        for (Player* p : {a, b}) p->window->Clear();
        RunFor(21);  // no wait left running
        EXPECT_TRUE(a->window->Matching("ShowCall").empty());
        EXPECT_TRUE(b->window->Matching("ShowCall").empty());
    }
}

TEST_F(VChatCallsTest, ARepeatedCallIsTheSameCallAndAThirdCallerIsBusy) {
    Player& c = MakePlayer(11, 1, "cy");
    Connect(c);
    Settle();
    Ring();
    // The caller's call again (as a second message): no busy answer, the ring goes on.
    a->manager->Client()->CallRequest(static_cast<uint32_t>(Status::CALL), SessionOf(*b), 0, 1, "{}");
    c.manager->CallSend(b->UserName());
    ASSERT_TRUE(WaitForPeer([&] { return c.manager->GetCallState() == State::Idle; }));
    RunFor(0.3);
    EXPECT_EQ(StatusesFrom(*b), (std::vector<uint32_t>{static_cast<uint32_t>(Status::CALL_BUSY)}));
    EXPECT_EQ(peer.Calls().back().to, SessionOf(c));
    EXPECT_EQ(b->window->Matching("ShowCallFrom").size(), 1u);
    EXPECT_EQ(b->manager->GetCallState(), State::Ringing);
    b->manager->OnClickAnswerYes();
    ASSERT_TRUE(WaitForPeer([&] { return a->manager->GetCallState() == State::InCall; }));
    EXPECT_EQ(b->manager->GetCallState(), State::InCall);
}

// The voice server's held rule keeps a call message until the next message of any name to that
// player, as the hubs' does: a text written at once lets the held "no" go, and the call ends.
TEST_F(VChatCallsTest, AHeldAnswerGoesWithTheNextMessageToThePlayer) {
    ASSERT_TRUE(peer.SetTiming("CALL_NO", "held"));
    const uint32_t bob = peer.AddScriptedUser("1|bob");
    peer.DeclineCalls(bob);
    ASSERT_TRUE(RunUntilReal([&] { return a->manager->Client()->GetUserSession("1|bob") != 0; }));
    ASSERT_TRUE(a->manager->CallSend("1|bob"));
    auto declined = [&] {
        for (auto& c : peer.Calls())
            if (c.from == bob && c.status == static_cast<uint32_t>(Status::CALL_NO)) return true;
        return false;
    };
    // The clock stands still throughout: no wait of the call can end it.
    ASSERT_TRUE(RunUntilReal(declined));
    SettleReal(0.3);
    EXPECT_EQ(a->manager->GetCallState(), State::Calling) << "the no is held";
    ASSERT_TRUE(b->manager->Client()->SendPrivateTextMessage(SessionOf(*a), "hello"));
    // Only the released no can end the call.
    ASSERT_TRUE(RunUntilReal([&] { return a->manager->GetCallState() == State::Idle; }));
    EXPECT_TRUE(a->window->Has("ShowCallStoped"));
}

}  // namespace
}  // namespace VChatTest

namespace VChatTest {
namespace {

// A call's answers name the call: one naming another call changes nothing, one naming none is
// taken as before (a peer that sends no ids).
TEST_F(VChatCallsTest, AnAnswerNamingAnotherCallIsIgnoredAndOneWithoutAnIdIsTaken) {
    struct Case {
        const char* name;
        Status status;
        std::string data;
        State after;
    };
    const Case cases[] = {
        {"a no of another call", Status::CALL_NO, R"({"callID":12345})", State::Calling},
        {"a busy of another call", Status::CALL_BUSY, R"({"callID":12345})", State::Calling},
        {"a cancel of another call", Status::CALL_CANCEL, R"({"callID":12345})", State::Calling},
        {"a no without an id", Status::CALL_NO, "{}", State::Idle},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ring();
        const size_t before = peer.Calls().size();
        b->manager->Client()->CallRequest(static_cast<uint32_t>(k.status), SessionOf(*a), 0, 1, k.data);
        ASSERT_TRUE(WaitForPeer([&] { return peer.Calls().size() > before; }));
        SettleReal(0.3);  // relayed to the caller
        EXPECT_EQ(a->manager->GetCallState(), k.after);
        a->manager->StopCommunication();
        b->manager->StopCommunication();
        ASSERT_TRUE(WaitForPeer([&] { return a->manager->GetCallState() == State::Idle && b->manager->GetCallState() == State::Idle; }));
        SettleReal(0.3);
    }
}

// The callee's late "no" to a call the caller cancelled comes while the caller's next call rings:
// it names the first call, so the next one rings on and the callee's "yes" to it starts it.
TEST_F(VChatCallsTest, ALateNoToACancelledCallLeavesTheNextCallRinging) {
    const uint32_t bob = peer.AddScriptedUser("1|bob");
    peer.AnswerCalls(bob, {"no", "yes"}, 0.5);
    ASSERT_TRUE(WaitForPeer([&] { return a->manager->Client()->GetUserSession("1|bob") != 0; }));
    ASSERT_TRUE(a->manager->CallSend("1|bob"));
    a->manager->CallCancel();
    ASSERT_TRUE(a->manager->CallSend("1|bob"));
    // The clock stands still: only the answers can end the ringing.
    ASSERT_TRUE(RunUntilReal([&] { return a->manager->GetCallState() != State::Calling; }));
    EXPECT_EQ(a->manager->GetCallState(), State::InCall);
    EXPECT_TRUE(a->window->Has("ShowCalling 1|bob"));
    EXPECT_FALSE(a->window->Has("ShowCallStoped"));
    // No stop answered the yes: the statuses the player sent are its two calls and the cancel.
    EXPECT_EQ(StatusesFrom(*a), (std::vector<uint32_t>{1, 2, 1}));
}

// One call at a time, and none without a voice connection: CallSend says it placed nothing.
TEST_F(VChatCallsTest, ASecondCallOrOneWithoutAConnectionIsNotPlaced) {
    Ring();
    const size_t sent = peer.Calls().size();
    EXPECT_FALSE(a->manager->CallSend(b->UserName()));
    EXPECT_FALSE(b->manager->CallSend(a->UserName()));
    EXPECT_EQ(a->manager->GetCallState(), State::Calling);
    EXPECT_EQ(b->manager->GetCallState(), State::Ringing);
    a->manager->CallCancel();
    ASSERT_TRUE(WaitForPeer([&] { return b->manager->GetCallState() == State::Idle; }));
    a->manager->HandleDisConnectByNetWork();
    EXPECT_FALSE(a->manager->CallSend(b->UserName()));
    EXPECT_EQ(a->manager->GetCallState(), State::Idle);
    SettleReal(0.3);
    EXPECT_EQ(peer.Calls().size(), sent + 1);  // only the cancel
}

// A partner who leaves the server ends the call at once on the other side, shown ended, whether
// it was ringing or running, and whichever side left; no wait is left to run out.
TEST_F(VChatCallsTest, APartnerWhoLeavesEndsTheCallAtOnceInEveryState) {
    struct Case {
        const char* name;
        bool answered;
        bool callerLeaves;
    };
    for (const Case& k : {Case{"the callee leaves while ringing", false, false},
                          Case{"the caller leaves while ringing", false, true},
                          Case{"the callee leaves during the call", true, false}}) {
        SCOPED_TRACE(k.name);
        if (k.answered) Answer();
        else Ring();
        Player* leaver = k.callerLeaves ? a : b;
        Player* stays = k.callerLeaves ? b : a;
        stays->window->Clear();
        peer.RemoveUser(SessionOf(*leaver));
        // The clock stands still: no wait can end the call meanwhile.
        ASSERT_TRUE(RunUntilReal([&] { return stays->manager->GetCallState() == State::Idle; }));
        ExpectIdle(*stays);
        EXPECT_TRUE(stays->window->Has("ShowCallStoped"));
        // The one who left comes back for the next case.
        const AccountModel account = leaver->account;
        Platform::Destroy(leaver->manager->GetGameObject());
        engine.ProcessDestroys();
        std::erase_if(players, [&](const auto& p) { return p.get() == leaver; });
        Player& back = MakePlayer(account.AccountID, account.PortalID, *account.Nickname);
        Connect(back);
        (k.callerLeaves ? a : b) = &back;
        Settle();
    }
}

}  // namespace
}  // namespace VChatTest

#pragma once
// VoicePeer: a small voice server for tests and the demo. It listens with TLS on 127.0.0.1 (a
// fresh test certificate), speaks the control connection's framing (16-bit type, 32-bit length,
// protocol-buffers body) and does what the voice chat needs of a server: every user is
// registered (non-zero user id) and named "portalID|nickname" from its authentication; text
// messages and call messages are relayed with the sender's session filled in by the server; a
// temporary channel is created on request with its creator moved in and removed once empty;
// scripted users (without a connection) can be added and removed by the test, answer private
// texts and follow players into channels. Voice is not carried: with OfferVoice the players get
// key material for voice datagrams (never answered, so they tunnel their voice) and the tunnelled
// voice packets are counted by sender.
// One thread owns every socket.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

class VoicePeer {
public:
    // One call message the peer saw.
    struct CallRecord {
        uint32_t from = 0, to = 0, status = 0, channel = 0;
        bool delivered = false;
    };

    VoicePeer();
    ~VoicePeer();
    VoicePeer(const VoicePeer&) = delete;
    VoicePeer& operator=(const VoicePeer&) = delete;

    bool Start(uint16_t port = 0);
    void Stop();
    uint16_t Port() const;
    // The certificate in PEM, the trust anchor for clients.
    std::string CertificatePem() const;

    // Users that authenticate under this name ("portalID|nickname") from now on are not
    // registered: their state carries no user id.
    void SetUnregistered(const std::string& name);
    // A user without a connection, in `channel`; its session.
    uint32_t AddScriptedUser(const std::string& name, uint32_t channel = 0);
    // Removes a user (scripted or connected: then its connection is closed).
    void RemoveUser(uint32_t session);
    // A permanent channel under the root; its id.
    uint32_t AddChannel(const std::string& name);
    // A text from `from` (a scripted user) to the user `to`.
    void SendText(uint32_t from, uint32_t to, const std::string& text);
    // The scripted user `session` answers every private text sent to it with `text`.
    void SetAnswer(uint32_t session, const std::string& text);
    // The scripted user `session` moves into `channel` right after a connected user enters it.
    void JoinWhenEntered(uint32_t session, uint32_t channel);
    // Calls: the scripted user `session` calls every player `seconds` after the player signs in
    // (once each); when a player answers yes it joins the call's channel and hangs up `hangUp`
    // seconds later; a player's call to it is declined.
    void CallWhenConnected(uint32_t session, double seconds);
    // The scripted user `session` calls each player who enters `channel`, as they enter it: a
    // call that comes while the player has another view open, whatever the program's speed.
    void CallWhenEntered(uint32_t session, uint32_t channel);
    // The scripted user `session` calls every connected player now, as the call after sign-in
    // does: for a test that rings once its player is ready rather than after a time.
    void CallPlayers(uint32_t session);
    void HangUpAfter(uint32_t session, double hangUp);
    void DeclineCalls(uint32_t session);
    // The scripted user `session` answers the players' calls in turn with `answers` ("no", or
    // "yes" from a private channel it creates), each `seconds` after the call; the last answer
    // repeats. Every answer names the call it answers (the id the call carried).
    void AnswerCalls(uint32_t session, std::vector<std::string> answers, double seconds);

    // Timing rules, as the hubs have them, on the messages written to players by name (a call
    // message by its status name, "CALL_NO"; "text" for texts): "late" (1 s), "twice" (0.3 s
    // apart), "held" (until the next message to that player), "dropped"; and "leaves": a
    // scripted user leaves instead of sending that call message. False for an unknown rule.
    bool SetTiming(const std::string& name, const std::string& rule);
    // Each message name written is logged once on the error stream ("message voice NAME"), and
    // each held message's release as it happens: "released voice NAME next" (a later message to
    // its player let it go) or "released voice NAME settle" (only the settling did).
    void LogMessages();
    // Lets go of every held message (the end of a perturbed run).
    void Settle();

    // From now on: key material at sign-in, and tunnelled voice counted.
    void OfferVoice();
    // The tunnelled voice packets received, by sender name (kept after the sender left).
    std::map<std::string, size_t> VoicePackets() const;

    // Sets up the cast from command-line style arguments: --voice (OfferVoice), --channel NAME (ids count from 1),
    // --user NAME, and after a user --answer TEXT, --join CHANNEL-ID, --call-after SECONDS, --call-on-join CHANNEL-ID,
    // --hang-up-after SECONDS, --decline, --answers yes,no[,...] [--answer-after SECONDS]; and
    // --timing NAME RULE, --unregistered NAME. False with the reason for an unknown or incomplete one.
    bool ApplyCast(const std::vector<std::string>& args, std::string* error);
    // The arguments of a cast file: one a line, blank lines and "#" comments skipped.
    static std::vector<std::string> ReadCastFile(const std::string& path);

    std::optional<uint32_t> SessionOf(const std::string& name) const;
    std::optional<uint32_t> ChannelOf(uint32_t session) const;
    std::vector<CallRecord> Calls() const;
    size_t ConnectedUsers() const;

private:
    struct Impl;
    // Changes the scripted user `session` (not a connected one) under the lock.
    template <class F>
    void Script(uint32_t session, F change);
    std::unique_ptr<Impl> impl_;
};

}  // namespace Sandbox

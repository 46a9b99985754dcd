/*
 * Runs a small voice server that speaks Mumble's framed protobuf messages over TLS on loopback,
 * with scripted users who answer, call, follow and hang up. One socket thread accepts connections,
 * runs due timers and the send schedule, and pumps each connection: received bytes are cut into
 * frames for Handle, and replies gather in an output buffer until they are flushed. Methods called
 * from other threads change the same users, channels and rules under one mutex, and what they
 * queue goes out on a later turn of that thread. Stop joins the thread before it releases the
 * socket and the TLS context.
 */
#include "sandbox/voice/VoicePeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "sandbox/hubs/TestCertificate.h"
#include "sandbox/timing/SendSchedule.h"
#include "voice/CallMessages.pb.h"
#include "voice/Mumble.pb.h"

namespace Sandbox {

namespace {

// The numbers are what travels in the first two bytes of a frame, so they must not be renumbered.
enum Type : uint16_t {
    Version = 0, UDPTunnel = 1, Authenticate = 2, Ping = 3, ServerSync = 5, ChannelRemove = 6, ChannelState = 7, UserRemove = 8,
    UserState = 9, TextMessage = 11, PermissionDenied = 12, CryptSetup = 15, CodecVersion = 21, ServerConfig = 24, UserCall = 26,
};
// The largest body a client may announce, 1 MiB. Pump ends the connection above it, so a false
// length cannot make the input buffer grow towards 4 GiB.
constexpr size_t kMaxFrame = 1 << 20;

// A call message's name by its status, as timing rules and the message log name it.
std::string CallName(uint32_t status) {
    static const char* names[] = {"CALL", "CALL_CANCEL", "CALL_YES", "CALL_NO", "CALL_BUSY", "CALL_STOP", "STOP_COMMUNICATION"};
    // Status 1 to 7 maps to entries 0 to 6: status 3 gives "CALL_YES", while 9 has no entry and
    // gives "CALL_9".
    return status >= 1 && status <= 7 ? names[status - 1] : "CALL_" + std::to_string(status);
}

// The call id a call message's payload names; 0 when none.
uint32_t CallIdOf(const std::string& data) {
    // Parsing without exceptions turns broken text into a discarded value, which is not an object
    // and so ends as 0. A negative or quoted id also counts as none.
    auto j = nlohmann::json::parse(data, nullptr, false);
    if (!j.is_object() || !j.contains("callID") || !j["callID"].is_number_unsigned()) return 0;
    return j["callID"].get<uint32_t>();
}

// The one clock for all calls to the schedule. Due times are compared with later readings, so each
// call must take its time from here.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Builds a frame as two bytes of type, four bytes of body length and the body, with the high byte
// first. Type 26 with a 300-byte body starts 00 1A 00 00 01 2C. Pump reads the same layout back.
std::string Frame(uint16_t type, const google::protobuf::Message& m) {
    std::string body = m.SerializeAsString();
    std::string out(6, '\0');
    out[0] = static_cast<char>(type >> 8), out[1] = static_cast<char>(type);
    const uint32_t n = static_cast<uint32_t>(body.size());
    out[2] = static_cast<char>(n >> 24), out[3] = static_cast<char>(n >> 16), out[4] = static_cast<char>(n >> 8),
    out[5] = static_cast<char>(n);
    return out + body;
}

}  // namespace

// Holds the server's state and the logic of the socket thread. Apart from Run, which locks for
// itself, the methods that touch shared state expect the caller to hold the mutex. The mutex is
// not recursive, so nothing in here may call a VoicePeer method that locks it.
struct VoicePeer::Impl {
    // One TLS connection. Each is held by a unique_ptr in conns, so its address stays the same
    // when that vector grows and User::conn can point to it. The buffer "in" keeps bytes that do
    // not yet make a whole frame, and "out" keeps frames not yet written.
    struct Conn {
        int fd = -1;
        SSL* ssl = nullptr;
        bool handshaken = false;
        // Set when the user is removed. Flush first writes what is still queued and then reports
        // that the connection is to go.
        bool closing = false;
        uint32_t session = 0;  // 0 until authenticated
        std::string in, out;
    };
    // A signed-in player when conn is set, otherwise a scripted user. The fields marked as
    // scripted are set through Script, which leaves players alone.
    struct User {
        std::string name;
        uint32_t userId = 0;
        uint32_t channel = 0;
        Conn* conn = nullptr;  // none: scripted
        std::string answer;           // scripted: the answer to a private text
        std::optional<uint32_t> follows;  // scripted: the channel it joins after a player
        std::optional<double> callAfter;  // scripted: calls each player this long after sign-in
        std::optional<uint32_t> callsOnEntry;  // scripted: calls each player who enters this channel
        std::optional<double> hangUpAfter;  // scripted: hangs up this long after a yes
        std::vector<std::string> answers;  // scripted: "no" or "yes" to the players' calls, in turn (the last repeats)
        // Runs on past the end of the list; ScriptedAnswer caps it at the last entry.
        size_t answered = 0;
        double answerAfter = 1;           // scripted: seconds before each answer
        uint32_t lastCallId = 0;          // scripted: the id of its own last call
    };
    // A limit of 0 means no limit. A temporary channel goes as soon as DropEmptyTemporary finds
    // nobody in it.
    struct Channel {
        uint32_t parent = 0;
        std::string name, description;
        bool temporary = false;
        uint32_t maxUsers = 0;
    };

    SSL_CTX* ctx = nullptr;
    std::string certPem;
    int listenFd = -1;
    uint16_t port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
    mutable std::mutex mutex;  // everything below
    std::vector<std::unique_ptr<Conn>> conns;
    std::map<uint32_t, User> users;
    // The root exists from the start because players sign in to channel 0 and added channels have
    // it as parent. It is not temporary, so it stays when empty.
    std::map<uint32_t, Channel> channels{{0, Channel{0, "Root", "", false, 0}}};
    // Sessions start at 1 because 0 marks a connection that has not signed in. Players and
    // scripted users draw from the same counter.
    uint32_t nextSession = 1, nextChannel = 1;
    std::vector<CallRecord> calls;
    std::set<std::string> unregistered;
    bool offersVoice = false;             // CryptSetup at sign-in; tunnelled voice counted
    std::map<std::string, size_t> voiceFrom;  // tunnelled voice packets by sender name
    // Scripted actions due at a time (run on the socket thread under the lock).
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::function<void()>>> timers;
    // Timing rules on the messages written to players, by message name; "leaves" names the
    // scripted users' messages that are replaced by their user leaving.
    std::map<std::string, Sandbox::MessageTiming> rules;
    std::set<std::string> leaves;
    SendSchedule schedule;
    bool logMessages = false;
    std::set<std::string> logged;

    // Writes `frame` (a message named `name`) to the user `to` as its timing rule says. One
    // written at once is the next message of that player's stream: it lets go of what is held for it.
    void Deliver(uint32_t to, const std::string& name, const std::string& frame) {
        if (logMessages && logged.insert(name).second) std::fprintf(stderr, "message voice %s\n", name.c_str());
        auto rule = rules.find(name);
        if (rule == rules.end()) {
            SendTo(to, frame);
            // The frame is queued before the schedule hears of it, so the messages it releases
            // land behind it in the player's stream.
            if (schedule.Pending() > 0) schedule.Wrote(NowMs(), to, name);
            return;
        }
        // The write keeps the session number, not the connection. If the player has left by the
        // time the message is due, SendTo finds no one and nothing is written.
        schedule.Add(NowMs(), to, name, rule->second, [this, to, frame] { SendTo(to, frame); });
    }

    // Actions run later on the socket thread with the mutex held. Users may have left by then, so
    // an action should carry session numbers and look them up again, not keep references.
    void After(double seconds, std::function<void()> action) {
        timers.emplace_back(std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                   std::chrono::duration<double>(seconds)),
                            std::move(action));
    }
    void RunDueTimers() {
        const auto now = std::chrono::steady_clock::now();
        // Due actions are taken out before the first one runs, because an action may call After
        // and so grow the list being walked. One added that way waits for the next turn, even with
        // a delay of 0.
        std::vector<std::function<void()>> due;
        for (auto it = timers.begin(); it != timers.end();) {
            if (it->first <= now) {
                due.push_back(std::move(it->second));
                it = timers.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& action : due) action();
    }
    // A call message from the scripted user `from` to the user `to`.
    // `callId` is the call it belongs to (echoed from the player's call, or the user's own).
    void ScriptedCall(uint32_t from, uint32_t to, uint32_t status, uint32_t callId = 0, uint32_t channel = 0) {
        auto sender = users.find(from);
        if (sender == users.end()) return;
        const std::string message = CallName(status);
        // With such a rule the call is neither sent nor recorded in calls. Remove erases the
        // sender from users, so a caller must not use a reference to that user after this method
        // returns.
        if (leaves.count(message)) {
            if (logMessages && logged.insert(message).second) std::fprintf(stderr, "message voice %s\n", message.c_str());
            Remove(from);  // instead of this message, its sender goes
            return;
        }
        MumbleProto::UserCall call;
        call.set_status(status);
        call.set_actor(from);
        call.set_session(to);
        if (channel) call.set_channel_id(channel);
        const std::string& name = sender->second.name;
        // The part before the bar is the portal number: "3|guest" gives 3, and a name without a
        // bar gives 0.
        const size_t bar = name.find('|');
        const std::string portal = bar == std::string::npos ? "0" : name.substr(0, bar);
        call.set_portal_id(static_cast<uint32_t>(std::atoi(portal.c_str())));
        // The payload this client sends: the receiver names the caller from the server's record.
        nlohmann::json data = {{"portal_id", std::atoi(portal.c_str())}, {"account_type", 0}, {"communicationID", 0}};
        // The id is left out when it is 0, which is also what CallIdOf returns for a payload
        // without one.
        if (callId) data["callID"] = callId;
        call.set_data(data.dump());
        // The last field says whether the receiver is a connected player at this moment. A timing
        // rule may still hold or drop the message after that.
        calls.push_back({from, to, status, channel, users.count(to) && users.at(to).conn});
        Deliver(to, message, Frame(UserCall, call));
    }
    // The scripted user `self` calls the player `to` under a new id of its own.
    void ScriptedRing(uint32_t self, uint32_t to) {
        auto it = users.find(self);
        if (it == users.end() || !users.count(to)) return;
        // Each user counts its own calls: its first has id 5001, its second 5002.
        ScriptedCall(self, to, 1, ++it->second.lastCallId + 5000);
    }
    // The scripted user `self` answers the player's call `callId` as its turn says: no, or yes
    // from a private channel it creates and enters (hanging up later when it does).
    void ScriptedAnswer(uint32_t self, uint32_t player, uint32_t callId) {
        auto it = users.find(self);
        if (it == users.end() || !users.count(player)) return;
        User& u = it->second;
        // With the answers "no" and "yes", the first call is declined and the second and later
        // ones are accepted. The list must not be empty, or size() - 1 would wrap round; Handle
        // schedules an answer only for a user who has some.
        const std::string answer = u.answers[std::min(u.answered++, u.answers.size() - 1)];
        // Whatever is not "yes" declines, with status 4 (CALL_NO).
        if (answer != "yes") return ScriptedCall(self, player, 4, callId);
        auto dashed = [](std::string n) {
            for (char& ch : n)
                if (ch == '.') ch = '-';
            return n;
        };
        // The order matters to the clients: they must know the channel before a user moves into it
        // and before the yes names its id. The scripted user enters before the yes goes out, so
        // the temporary channel is not empty while the player is on the way.
        const uint32_t id = nextChannel++;
        Channel ch{0, "CHANNEL_CSKH_" + dashed(u.name) + "_" + dashed(users.at(player).name), "CREATE_PRIVATE_CHAT", true, 2};
        channels[id] = ch;
        Broadcast(Frame(ChannelState, StateOf(id, ch)));
        // Copied now because u refers into users, and the yes below may erase that entry.
        const std::optional<double> hangUp = u.hangUpAfter;
        Move(self, id, self);
        ScriptedCall(self, player, 3, callId, id);  // may remove the user (a rule "leaves")
        if (hangUp)
            After(*hangUp, [this, self, player, callId] {
                if (users.count(self) && users.count(player)) ScriptedCall(self, player, 6, callId);
            });
    }

    // The session must exist, since at() throws otherwise. An unregistered user has id 0, and the
    // field is then left unset, not sent as 0.
    MumbleProto::UserState StateOf(uint32_t session) const {
        const User& u = users.at(session);
        MumbleProto::UserState s;
        s.set_session(session);
        s.set_name(u.name);
        if (u.userId) s.set_user_id(u.userId);
        s.set_channel_id(u.channel);
        return s;
    }
    MumbleProto::ChannelState StateOf(uint32_t id, const Channel& c) const {
        MumbleProto::ChannelState s;
        s.set_channel_id(id);
        // The root is sent without a parent, as it has none.
        if (id != 0) s.set_parent(c.parent);
        s.set_name(c.name);
        if (!c.description.empty()) s.set_description(c.description);
        s.set_temporary(c.temporary);
        if (c.maxUsers) s.set_max_users(c.maxUsers);
        return s;
    }
    // Only queues the frame; Flush writes it on the socket thread. Scripted users and sessions
    // that have left have no connection, so frames for them vanish here.
    void SendTo(uint32_t session, const std::string& frame) {
        auto it = users.find(session);
        if (it != users.end() && it->second.conn) it->second.conn->out += frame;
    }
    // Connections still before sign-in, or already removed, have session 0 and get nothing.
    void Broadcast(const std::string& frame) {
        for (auto& c : conns)
            if (c->session) c->out += frame;
    }
    // Counts players and scripted users alike, so a scripted user takes a place in a limited
    // channel and keeps a temporary one alive.
    size_t CountIn(uint32_t channel) const {
        size_t n = 0;
        for (auto& [s, u] : users) n += u.channel == channel;
        return n;
    }
    // Removes temporary channels nobody is in.
    void DropEmptyTemporary() {
        for (auto it = channels.begin(); it != channels.end();) {
            if (it->second.temporary && CountIn(it->first) == 0) {
                MumbleProto::ChannelRemove r;
                r.set_channel_id(it->first);
                Broadcast(Frame(ChannelRemove, r));
                it = channels.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The session must exist, because the index operator would otherwise create an empty user. The
    // new channel is stored before the clean-up, so the channel entered counts as occupied and the
    // one left can go. Clients hear of the move first and of the channel's removal after it.
    void Move(uint32_t session, uint32_t channel, uint32_t actor) {
        users[session].channel = channel;
        MumbleProto::UserState s;
        s.set_session(session);
        s.set_actor(actor);
        s.set_channel_id(channel);
        Broadcast(Frame(UserState, s));
        DropEmptyTemporary();
    }
    // Takes a user out and tells the others. An unknown session does nothing. For a player, the
    // connection's session is cleared first: the broadcast then skips it, and Close does not
    // remove the user a second time. The connection itself stays open until Flush has emptied its
    // buffer.
    void Remove(uint32_t session) {
        auto it = users.find(session);
        if (it == users.end()) return;
        if (it->second.conn) {
            it->second.conn->session = 0;
            it->second.conn->closing = true;
        }
        users.erase(it);
        MumbleProto::UserRemove r;
        r.set_session(session);
        Broadcast(Frame(UserRemove, r));
        DropEmptyTemporary();
    }
    void Deny(Conn& c, const std::string& reason) {
        MumbleProto::PermissionDenied d;
        d.set_reason(reason);
        c.out += Frame(PermissionDenied, d);
    }

    // Answers one frame from a client. The first switch takes the messages allowed before sign-in,
    // and the second those that need a session. A body that does not parse is ignored without a
    // reply, and the connection stays.
    void Handle(Conn& c, uint16_t type, const std::string& body) {
        switch (type) {
            case Version: {
                MumbleProto::Version v;
                // Major, minor and patch are packed one byte each below the top byte: 1.2.8
                // becomes 0x010208.
                v.set_version(1 << 16 | 2 << 8 | 8);
                v.set_release("Sandbox voice peer");
                c.out += Frame(Version, v);
                return;
            }
            case Authenticate: {
                MumbleProto::Authenticate a;
                // A connection signs in once; a second attempt is ignored, so it cannot leave a
                // first user behind without a connection.
                if (c.session || !a.ParseFromString(body)) return;
                const uint32_t session = nextSession++;
                User u;
                // Portal 3 and user name "guest" give "3|guest". SetUnregistered and SessionOf
                // must be given this joined form to match a player.
                u.name = std::to_string(a.portal_id()) + "|" + a.username();
                // Session 4 gets user id 1004. An id of 0 means unregistered, and StateOf then
                // leaves it out.
                u.userId = unregistered.count(u.name) ? 0 : 1000 + session;
                u.conn = &c;
                // Channels go first because the user states refer to them by id. The newcomer is
                // not in users yet, so this list holds only the others; its own state follows
                // through the broadcast, which reaches it because c.session is set by then.
                for (auto& [id, ch] : channels) c.out += Frame(ChannelState, StateOf(id, ch));
                for (auto& [s, other] : users) c.out += Frame(UserState, StateOf(s));
                users[session] = u;
                c.session = session;
                Broadcast(Frame(UserState, StateOf(session)));
                // Each scripted caller gets its own timer for this player. ScriptedRing checks
                // both sessions when it fires, so a caller or player who has left by then causes
                // no call.
                for (auto& [caller, scripted] : users)
                    if (!scripted.conn && scripted.callAfter)
                        After(*scripted.callAfter, [this, from = caller, to = session] { ScriptedRing(from, to); });
                // In Mumble's sign-in the sync closes the initial listing, so it has to follow the
                // channel and user states.
                MumbleProto::ServerSync sync;
                sync.set_session(session);
                sync.set_max_bandwidth(72000);
                sync.set_welcome_text("Sandbox voice peer");
                c.out += Frame(ServerSync, sync);
                MumbleProto::CodecVersion codec;
                codec.set_alpha(0);
                codec.set_beta(0);
                codec.set_prefer_alpha(true);
                codec.set_opus(true);
                c.out += Frame(CodecVersion, codec);
                c.out += Frame(ServerConfig, MumbleProto::ServerConfig());
                if (offersVoice) {
                    // Key material for the voice datagrams, which nothing here answers: the client
                    // falls back to tunnelling its voice through this connection.
                    auto bytes = [] {
                        std::string b(16, '\0');
                        for (auto& ch : b) ch = static_cast<char>(std::rand());
                        return b;
                    };
                    MumbleProto::CryptSetup crypt;
                    crypt.set_key(bytes());
                    crypt.set_client_nonce(bytes());
                    crypt.set_server_nonce(bytes());
                    c.out += Frame(CryptSetup, crypt);
                }
                return;
            }
            // Sent back with the client's own fields, so that the client can work out the round
            // trip from its timestamp.
            case Ping: {
                MumbleProto::Ping p;
                if (p.ParseFromString(body)) c.out += Frame(Ping, p);
                return;
            }
            default: break;
        }
        if (!c.session) return;  // the rest needs an authenticated user
        switch (type) {
            // A first byte of 0x80 shifted right by five gives 4 and counts; a packet with another
            // type is passed over. The count goes by name, so it carries on when the same user
            // signs in again.
            case UDPTunnel:
                // Voice (an Opus packet's header byte: type 4 in the top three bits), counted.
                if (!body.empty() && (static_cast<unsigned char>(body[0]) >> 5) == 4) ++voiceFrom[users[c.session].name];
                return;
            // Only a change of channel is carried out; a state without a channel id is ignored. A
            // missing session means the sender.
            case UserState: {
                MumbleProto::UserState s;
                if (!s.ParseFromString(body) || !s.has_channel_id()) return;
                if (s.has_session() && s.session() != c.session) return Deny(c, "only yourself");
                auto ch = channels.find(s.channel_id());
                if (ch == channels.end()) return Deny(c, "no such channel");
                // The count is taken before the move: with a limit of 2, a player enters while one
                // user is inside and is refused when two are.
                if (ch->second.maxUsers && CountIn(s.channel_id()) >= ch->second.maxUsers) return Deny(c, "channel full");
                Move(c.session, s.channel_id(), c.session);
                // Followers come after the player, and those already there are skipped. They are
                // not held to the channel's limit. Move changes existing users without adding or
                // erasing any, so walking the map meanwhile is allowed.
                for (auto& [session, u] : users)
                    if (!u.conn && u.follows == s.channel_id() && u.channel != s.channel_id())
                        Move(session, s.channel_id(), session);
                // Collected before the first ring, because ScriptedRing may remove its caller from
                // users under a "leaves" rule, which would break a walk over that map.
                std::vector<uint32_t> callers;
                for (auto& [session, u] : users)
                    if (!u.conn && u.callsOnEntry == s.channel_id()) callers.push_back(session);
                for (uint32_t caller : callers) ScriptedRing(caller, c.session);
                return;
            }
            case ChannelState: {
                MumbleProto::ChannelState s;
                // A message that names a channel id would change an existing channel; only the
                // creation of new ones is served.
                if (!s.ParseFromString(body) || s.has_channel_id() || s.name().empty()) return;
                if (!channels.count(s.parent())) return Deny(c, "no such parent");
                const uint32_t id = nextChannel++;
                Channel ch{s.parent(), s.name(), s.description(), s.temporary(), s.max_users()};
                channels[id] = ch;
                Broadcast(Frame(ChannelState, StateOf(id, ch)));
                // The creator enters at once. A temporary channel left empty would go with the
                // next move or departure of anyone.
                if (ch.temporary) Move(c.session, id, c.session);
                return;
            }
            case TextMessage: {
                MumbleProto::TextMessage t;
                if (!t.ParseFromString(body)) return;
                // Overwrites whatever sender the client put in, so receivers see the session it
                // really came from.
                t.set_actor(c.session);
                const std::string frame = Frame(TextMessage, t);
                for (uint32_t to : t.session()) {
                    if (to != c.session) Deliver(to, "text", frame);
                    auto user = users.find(to);
                    // Only a scripted user with an answer set goes on from here. The answer passes
                    // through Deliver under the name "text", so a timing rule for texts applies to
                    // it as well.
                    if (user == users.end() || user->second.conn || user->second.answer.empty()) continue;
                    MumbleProto::TextMessage answer;
                    answer.set_actor(to);
                    answer.add_session(c.session);
                    answer.set_message(user->second.answer);
                    Deliver(c.session, "text", Frame(TextMessage, answer));
                }
                // A text to a channel goes to its other occupants. Scripted users do not answer
                // these, only private texts.
                for (uint32_t channel : t.channel_id())
                    for (auto& [s, u] : users)
                        if (u.channel == channel && s != c.session) Deliver(s, "text", frame);
                return;
            }
            case UserCall: {
                MumbleProto::UserCall call;
                if (!call.ParseFromString(body)) return;
                call.set_actor(c.session);  // the server names the sender
                // The record starts as undelivered and is kept in either case, so a call to an
                // unknown session, to oneself or to a scripted user also shows up in Calls.
                CallRecord r{c.session, call.session(), call.status(), call.channel_id(), false};
                auto to = users.find(call.session());
                if (to != users.end() && to->second.conn && call.session() != c.session) {
                    Deliver(call.session(), CallName(call.status()), Frame(UserCall, call));
                    r.delivered = true;
                }
                calls.push_back(r);
                if (to != users.end() && !to->second.conn) {
                    User& scripted = to->second;
                    const uint32_t from = call.session(), player = c.session;
                    const uint32_t callId = CallIdOf(call.data());  // echoed in every answer
                    // Status 1 (CALL) starts the scripted answer. The timer carries only numbers,
                    // since either side may leave during the wait. Without answers the call just
                    // goes unanswered.
                    if (call.status() == 1 && !scripted.answers.empty())
                        After(scripted.answerAfter, [this, from, player, callId] { ScriptedAnswer(from, player, callId); });
                    // The player said yes (status 3) to a scripted user's call and named an
                    // existing channel. The scripted user joins the player there and sends status
                    // 6 (CALL_STOP) after its hang-up time. One without a hang-up time does not
                    // move.
                    if (call.status() == 3 && scripted.hangUpAfter && call.channel_id() && channels.count(call.channel_id())) {
                        Move(from, call.channel_id(), from);
                        After(*scripted.hangUpAfter, [this, from, player, callId] { ScriptedCall(from, player, 6, callId); });
                    }
                }
                return;
            }
            default: return;  // tunnelled voice and the rest are not carried
        }
    }

    // ---- the socket thread ----
    void Accept() {
        // Non-blocking, because one thread serves all connections and a slow client must not stop
        // the others.
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        auto c = std::make_unique<Conn>();
        c->fd = fd;
        c->ssl = SSL_new(ctx);
        SSL_set_fd(c->ssl, fd);
        SSL_set_accept_state(c->ssl);
        // Partial writes let a large buffer go out in pieces. The moving buffer is needed because
        // out is a string: frames added between two attempts may move its storage, and OpenSSL
        // would otherwise refuse the retry.
        SSL_set_mode(c->ssl, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        conns.push_back(std::move(c));
    }
    // False when the connection is to go.
    bool Pump(Conn& c) {
        // The handshake is taken up again on each turn. Wanting to read or write only means that
        // the client's next bytes are not here yet; other results end the connection.
        if (!c.handshaken) {
            int rc = SSL_do_handshake(c.ssl);
            if (rc != 1) {
                int e = SSL_get_error(c.ssl, rc);
                return e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE;
            }
            c.handshaken = true;
        }
        char buffer[16384];
        // Reads until OpenSSL has nothing more, since decrypted bytes waiting inside it would not
        // show up in a poll of the socket.
        for (;;) {
            size_t n = 0;
            int rc = SSL_read_ex(c.ssl, buffer, sizeof buffer, &n);
            if (rc == 1) {
                c.in.append(buffer, n);
                continue;
            }
            int e = SSL_get_error(c.ssl, rc);
            if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) break;
            return false;
        }
        while (c.in.size() >= 6) {
            // Unsigned bytes keep a length byte above 127 from being extended with its sign and
            // spoiling the sum.
            const auto* h = reinterpret_cast<const unsigned char*>(c.in.data());
            const uint16_t type = static_cast<uint16_t>(h[0] << 8 | h[1]);
            const uint32_t n = uint32_t(h[2]) << 24 | uint32_t(h[3]) << 16 | uint32_t(h[4]) << 8 | h[5];
            if (n > kMaxFrame) return false;
            // An incomplete frame stays in the buffer for a later turn: with an announced length
            // of 20, nothing is handled before 26 bytes are there.
            if (c.in.size() < 6 + n) break;
            std::string body = c.in.substr(6, n);
            c.in.erase(0, 6 + n);
            Handle(c, type, body);
        }
        // Reached even when nothing was read, so frames queued by timers, other connections or
        // other threads go out here too.
        return Flush(c);
    }
    // Writes as much as the socket takes and returns false when the connection is to go. With a
    // full socket the rest stays queued and the connection is kept, even one marked as closing;
    // that mark counts only once the buffer is empty.
    bool Flush(Conn& c) {
        while (c.handshaken && !c.out.empty()) {
            size_t n = 0;
            int rc = SSL_write_ex(c.ssl, c.out.data(), c.out.size(), &n);
            if (rc == 1) {
                c.out.erase(0, n);
                continue;
            }
            int e = SSL_get_error(c.ssl, rc);
            return e == SSL_ERROR_WANT_WRITE || e == SSL_ERROR_WANT_READ;
        }
        return !c.closing;
    }
    // The user goes first, while the connection it points to still exists. SSL_set_fd leaves the
    // descriptor with its caller, so SSL_free does not close it and that is done separately.
    void Close(Conn& c) {
        if (c.session) Remove(c.session);
        SSL_free(c.ssl);
        ::close(c.fd);
    }
    void Run() {
        while (!stop) {
            // The list is built anew on each turn, and the wait itself holds no lock, so other
            // threads can get in. It lasts at most 5 ms, which is also about how late a timer or a
            // held message may run. Only the listener's result is looked at; each connection is
            // pumped in any case.
            std::vector<pollfd> fds{{listenFd, POLLIN, 0}};
            {
                std::lock_guard lock(mutex);
                for (auto& c : conns) fds.push_back({c->fd, POLLIN, 0});
            }
            ::poll(fds.data(), fds.size(), 5);
            std::lock_guard lock(mutex);
            if (fds[0].revents & POLLIN) Accept();
            // Timers and schedule come before the pumping, so what they queue can go out on this
            // same turn.
            RunDueTimers();
            schedule.Run(NowMs());
            for (size_t i = 0; i < conns.size();) {
                if (!Pump(*conns[i])) {
                    // Taken out of conns before Close, so that the broadcast about the departure
                    // goes only to the connections that remain.
                    auto gone = std::move(conns[i]);
                    conns.erase(conns.begin() + static_cast<long>(i));
                    Close(*gone);
                    i = 0;  // a removal may have queued frames for the others
                    continue;
                }
                ++i;
            }
        }
        // On stopping, the connections are closed as they are, without a last flush or word to the
        // others.
        std::lock_guard lock(mutex);
        for (auto& c : conns) {
            SSL_free(c->ssl);
            ::close(c->fd);
        }
        conns.clear();
    }
};

VoicePeer::VoicePeer() : impl_(std::make_unique<Impl>()) {}

// Applies a change to a scripted user under the lock. An unknown session or a connected player is
// silently left as it is. The change itself must not call a method that locks again.
template <class F>
void VoicePeer::Script(uint32_t session, F change) {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->users.find(session);
    if (it != impl_->users.end() && !it->second.conn) change(it->second);
}
// The thread works on impl_, so it has to be joined before that is destroyed.
VoicePeer::~VoicePeer() { Stop(); }

// Prepares TLS and the listener and then starts the thread. On false, the context and socket
// opened so far stay in impl_ until Stop releases them. Making the certificate may throw instead.
bool VoicePeer::Start(uint16_t port) {
    auto cert = TestCertificate::Generate();
    impl_->certPem = cert.certificatePem;
    impl_->ctx = SSL_CTX_new(TLS_server_method());
    BIO* cb = BIO_new_mem_buf(cert.certificatePem.data(), static_cast<int>(cert.certificatePem.size()));
    X509* x = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    BIO_free(cb);
    BIO* kb = BIO_new_mem_buf(cert.privateKeyPem.data(), static_cast<int>(cert.privateKeyPem.size()));
    EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    BIO_free(kb);
    // The context takes its own references to both objects, so they are freed below whether or not
    // this works; OpenSSL's free functions accept null.
    const bool ok = x && key && SSL_CTX_use_certificate(impl_->ctx, x) == 1 && SSL_CTX_use_PrivateKey(impl_->ctx, key) == 1;
    X509_free(x);
    EVP_PKEY_free(key);
    if (!ok) return false;
    impl_->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    int one = 1;
    setsockopt(impl_->listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::bind(impl_->listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(impl_->listenFd, 16) != 0)
        return false;
    socklen_t len = sizeof addr;
    // With port 0 the system picks a free one, so the real number is read back for Port.
    getsockname(impl_->listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    impl_->port = ntohs(addr.sin_port);
    // Started last, because the thread reads the socket and the context without waiting for them
    // to be set.
    impl_->thread = std::thread([this] { impl_->Run(); });
    return true;
}

// The thread sees the flag after its current turn, and joining it first keeps it from using a
// closed socket or a freed context. A second call, such as the destructor's after an explicit one,
// finds nothing left to do.
void VoicePeer::Stop() {
    impl_->stop = true;
    if (impl_->thread.joinable()) impl_->thread.join();
    if (impl_->listenFd >= 0) ::close(impl_->listenFd);
    impl_->listenFd = -1;
    if (impl_->ctx) SSL_CTX_free(impl_->ctx);
    impl_->ctx = nullptr;
}

uint16_t VoicePeer::Port() const { return impl_->port; }
std::string VoicePeer::CertificatePem() const { return impl_->certPem; }

// Looked up at sign-in, so it must be set before the player connects, in the form "portal|name".
// It does not change a user who is already there.
void VoicePeer::SetUnregistered(const std::string& name) {
    std::lock_guard lock(impl_->mutex);
    impl_->unregistered.insert(name);
}

uint32_t VoicePeer::AddScriptedUser(const std::string& name, uint32_t channel) {
    std::lock_guard lock(impl_->mutex);
    const uint32_t session = impl_->nextSession++;
    // The values are matched by position to the first four fields of User, so new fields belong
    // after those. The user appears at once to players already connected, and later ones get it in
    // their sign-in list.
    impl_->users[session] = Impl::User{name, 1000 + session, channel, nullptr};
    impl_->Broadcast(Frame(UserState, impl_->StateOf(session)));
    return session;
}

void VoicePeer::RemoveUser(uint32_t session) {
    std::lock_guard lock(impl_->mutex);
    impl_->Remove(session);
}

// The channel is permanent and lies under the root. Ids count up from 1 and are shared with the
// channels players create, so those added before anyone connects have predictable numbers.
uint32_t VoicePeer::AddChannel(const std::string& name) {
    std::lock_guard lock(impl_->mutex);
    const uint32_t id = impl_->nextChannel++;
    impl_->channels[id] = Impl::Channel{0, name, "", false, 0};
    impl_->Broadcast(Frame(ChannelState, impl_->StateOf(id, impl_->channels[id])));
    return id;
}

void VoicePeer::SendText(uint32_t from, uint32_t to, const std::string& text) {
    std::lock_guard lock(impl_->mutex);
    MumbleProto::TextMessage t;
    t.set_actor(from);
    t.add_session(to);
    t.set_message(text);
    // Goes straight to the player's buffer and not through Deliver, so a timing rule for "text"
    // does not touch it and it releases nothing that is held.
    impl_->SendTo(to, Frame(TextMessage, t));
}

void VoicePeer::SetAnswer(uint32_t session, const std::string& text) {
    Script(session, [&](Impl::User& u) { u.answer = text; });
}

void VoicePeer::JoinWhenEntered(uint32_t session, uint32_t channel) {
    Script(session, [&](Impl::User& u) { u.follows = channel; });
}

void VoicePeer::CallWhenEntered(uint32_t session, uint32_t channel) {
    Script(session, [&](Impl::User& u) { u.callsOnEntry = channel; });
}

void VoicePeer::CallWhenConnected(uint32_t session, double seconds) {
    Script(session, [&](Impl::User& u) { u.callAfter = seconds; });
}

void VoicePeer::CallPlayers(uint32_t session) {
    std::lock_guard lock(impl_->mutex);
    auto caller = impl_->users.find(session);
    if (caller == impl_->users.end() || caller->second.conn) return;
    // Collected first because a "leaves" rule may remove the caller during a ring. The rings after
    // that find no caller and do nothing.
    std::vector<uint32_t> players;
    for (const auto& [s, u] : impl_->users)
        if (u.conn) players.push_back(s);
    for (uint32_t player : players) impl_->ScriptedRing(session, player);
}

// The time counts from a yes in either direction: the user's own yes to a player, or a player's
// yes to the user's call.
void VoicePeer::HangUpAfter(uint32_t session, double hangUp) {
    Script(session, [&](Impl::User& u) { u.hangUpAfter = hangUp; });
}

// A single "no" is also the last entry, so it repeats for each later call.
void VoicePeer::DeclineCalls(uint32_t session) { AnswerCalls(session, {"no"}, 1); }

void VoicePeer::AnswerCalls(uint32_t session, std::vector<std::string> answers, double seconds) {
    Script(session, [&](Impl::User& u) {
        u.answers = std::move(answers);
        // A new list starts from its first entry, however many calls were answered before.
        u.answered = 0;
        u.answerAfter = seconds;
    });
}

// Sets the rule for messages of one name, which is "text" or a name CallName gives. A later timing
// rule for the same name replaces the earlier one. False means an unknown rule word, and nothing
// has changed.
bool VoicePeer::SetTiming(const std::string& name, const std::string& rule) {
    std::lock_guard lock(impl_->mutex);
    MessageTiming t;
    if (rule == "late") t.delayMs = 1000;
    else if (rule == "twice") t.twiceGapMs = 300;
    else if (rule == "held") t.after = "*";
    else if (rule == "dropped") t.drop = true;
    else if (rule == "leaves") {
        // Kept apart from the timing rules because it acts on the sender: ScriptedCall checks it
        // before a message is even built.
        impl_->leaves.insert(name);
        return true;
    } else {
        return false;
    }
    impl_->rules[name] = t;
    return true;
}

void VoicePeer::LogMessages() {
    std::lock_guard lock(impl_->mutex);
    impl_->logMessages = true;
    // Runs inside the schedule with the mutex held, so it must not call back into this class.
    impl_->schedule.onRelease = [](const SendSchedule::Released& r) {
        std::fprintf(stderr, "released voice %s %s\n", r.name.c_str(), r.atSettle ? "settle" : "next");
    };
}

void VoicePeer::Settle() {
    std::lock_guard lock(impl_->mutex);
    // What is released and already due is queued right here, on the calling thread. A message
    // whose own delay ends later still waits for that time.
    impl_->schedule.ReleaseAll(NowMs());
}

void VoicePeer::OfferVoice() {
    std::lock_guard lock(impl_->mutex);
    impl_->offersVoice = true;
}

std::map<std::string, size_t> VoicePeer::VoicePackets() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->voiceFrom;
}

// Carries out a list of options in order, each as soon as it is read. On an error the options
// before it stay in force. An option about a user applies to the latest --user before it.
bool VoicePeer::ApplyCast(const std::vector<std::string>& args, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // 0 means no --user yet, as sessions start at 1.
    uint32_t user = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--decline") {
            if (!user) return fail("--decline needs a --user before it");
            DeclineCalls(user);
            continue;
        }
        if (flag == "--voice") {
            OfferVoice();
            continue;
        }
        if (i + 1 >= args.size()) return fail(flag + " needs a value");
        // From here i stands on the value, so the loop's own step moves on to the next option.
        const std::string& value = args[++i];
        if (flag == "--timing") {
            if (i + 1 >= args.size()) return fail("--timing needs a message name and a rule");
            if (!SetTiming(value, args[++i])) return fail("unknown timing rule " + args[i]);
        } else if (flag == "--unregistered") {
            SetUnregistered(value);
        } else if (flag == "--answers") {
            if (!user) return fail("--answers needs a --user before it");
            std::vector<std::string> answers;
            for (size_t at = 0; at <= value.size();) {
                // A missing comma counts as the end of the text. "no,yes" is cut at 2 and 6, and
                // the start then moves to 7, past the size of 6. An empty entry, as in "no,", is
                // refused below.
                const size_t comma = std::min(value.find(',', at), value.size());
                answers.push_back(value.substr(at, comma - at));
                if (answers.back() != "yes" && answers.back() != "no") return fail("--answers takes yes and no");
                at = comma + 1;
            }
            double after = 1;
            // Recognised only directly after the value of --answers; without it the wait is one
            // second.
            if (i + 2 < args.size() && args[i + 1] == "--answer-after") after = std::atof(args[i += 2].c_str());
            AnswerCalls(user, answers, after);
        } else if (flag == "--channel") {
            AddChannel(value);
        } else if (flag == "--user") {
            user = AddScriptedUser(value);
        } else if (flag == "--answer" || flag == "--join" || flag == "--call-after" || flag == "--hang-up-after" ||
                   flag == "--call-on-join") {
            if (!user) return fail(flag + " needs a --user before it");
            if (flag == "--answer") SetAnswer(user, value);
            else if (flag == "--join") JoinWhenEntered(user, static_cast<uint32_t>(std::atoi(value.c_str())));
            else if (flag == "--call-after") CallWhenConnected(user, std::atof(value.c_str()));
            else if (flag == "--call-on-join") CallWhenEntered(user, static_cast<uint32_t>(std::atoi(value.c_str())));
            else HangUpAfter(user, std::atof(value.c_str()));
        } else {
            // A value has been taken by now, so an unknown option at the very end of the list is
            // reported as needing a value instead.
            return fail("unknown option " + flag);
        }
    }
    return true;
}

// Each line becomes one whole argument, spaces included, so an option and its value stand on
// separate lines. Empty lines and those starting with # are skipped. A file that cannot be opened
// gives an empty list.
std::vector<std::string> VoicePeer::ReadCastFile(const std::string& path) {
    std::vector<std::string> args;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        args.push_back(line);
    }
    return args;
}

std::optional<uint32_t> VoicePeer::SessionOf(const std::string& name) const {
    std::lock_guard lock(impl_->mutex);
    // Goes by session number, so of two users with the same name the one who came first is found.
    for (auto& [s, u] : impl_->users)
        if (u.name == name) return s;
    return std::nullopt;
}

std::optional<uint32_t> VoicePeer::ChannelOf(uint32_t session) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->users.find(session);
    if (it == impl_->users.end()) return std::nullopt;
    return it->second.channel;
}

std::vector<VoicePeer::CallRecord> VoicePeer::Calls() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy made under the lock, as the socket thread may add records at any moment.
    return impl_->calls;
}

size_t VoicePeer::ConnectedUsers() const {
    std::lock_guard lock(impl_->mutex);
    size_t n = 0;
    // Counts signed-in players only; scripted users have no connection.
    for (auto& [s, u] : impl_->users) n += u.conn != nullptr;
    return n;
}

}  // namespace Sandbox

#pragma once
// The one discipline for server messages that change money, a turn, a phase, a round, a spin or
// the open view. The network reorders what the servers meant in order (an answer after the next
// push, a push twice, a result in the next round, a reply after signing out), so a handler states
// what its message belongs to and what identifies it, and these classes decide what it may still
// change:
//
//   MessageContext  a session, a table's hand/round/session, a spin or step, a call or
//                   conversation: Begin(id) makes it current and ends the one before; a message of
//                   another context is ignored (logged once, never shown); a late message of a
//                   context that was followed by another begins nothing (Arrive); a record is
//                   applied once, keyed by its id; the routines, timers, effects and waits started
//                   through it belong to it and stop when it ends.
//   RecordOnce      records applied once by their key, however often they come, in bounded memory
//                   (a round's result keyed by its session id). Records without an id that may
//                   rightly repeat (a second chip on the same gate) are never passed through it.
//   EarlyMessage    a message that came before the context it belongs to could begin (a hand's
//                   start before the seat at its table): the latest is kept and handed over when
//                   the context begins, where the handler applies it if it is newer.
//   RequestGate     the generations of one kind of request: only the answer to the latest one of
//                   the signed-in session is current; an answer superseded by a newer request or
//                   a closed form is told apart from one of an earlier session, so a money result
//                   still reaches the player as a notice while a stale answer is dropped.
//                   Every REST answer is tied to the session it was asked in (the connector
//                   drops one of an earlier session before its handler runs).
//   SpinAnswers     spins whose results name the spin but not the request (a mini game's spin
//                   push): results answer the spins sent in order; one already shown (by its id)
//                   or one that comes when no spin is awaited is a repeat and dropped. A spin
//                   sent with a Deadline keeps a wait until no spin is awaited.
//   NewestAnswer    a value the answers of many requests carry (the account's balance): an
//                   answer replaces it only when its request was asked after the one whose value
//                   stands, so an older answer that comes later never overwrites a newer one.
//                   A credit a push adds to it (a prize) whose push is late is added unless an
//                   answer asked after its deadline stands already (that value holds it).
//
// Every wait a player sees (a spinner, a masked panel, a disabled button) goes through Wait with a
// Deadline: when it passes the player gets its message and the screen its way on.
//
// Main thread only. Nothing here allocates per message: keys are integers (MessageKeyOf turns a
// text id into one).

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Routine.h"

using MessageKey = int64_t;

// A text id (a session or conversation id sent as text) as a key.
MessageKey MessageKeyOf(std::string_view text);
// One key of two (a record named by several fields).
constexpr MessageKey CombineKeys(MessageKey a, MessageKey b) {
    const uint64_t x = static_cast<uint64_t>(a), y = static_cast<uint64_t>(b);
    return static_cast<MessageKey>(x ^ (y + 0x9e3779b97f4a7c15ull + (x << 6) + (x >> 2)));
}

class RecordOnce {
public:
    // How many keys are remembered; the oldest is forgotten first.
    static constexpr size_t Capacity = 64;

    // True the first time `key` comes (within `scope`, a context's id when the key is only unique
    // there); false for a repeat, which is logged.
    bool First(MessageKey key, MessageKey scope = 0);
    bool Seen(MessageKey key, MessageKey scope = 0) const;
    void Forget() { count_ = next_ = 0; }

private:
    std::array<std::pair<MessageKey, MessageKey>, Capacity> keys_{};
    size_t count_ = 0;
    size_t next_ = 0;
};

class MessageContext {
public:
    // When a wait a player sees has lasted `seconds` the player gets `message` (by default "me12",
    // the server did not answer in time; none when empty after translation) and `wayOn` runs: the
    // state asked again, or back to where the player came from.
    struct Deadline {
        double seconds = 20;
        std::function<void()> wayOn;
        std::string messageKey = "me12";
    };

    // How a deadline's message reaches the player (the app core's toast); until one is installed
    // the message is only logged.
    using Notice = std::function<void(const std::string& text)>;
    static void SetNotice(Notice notice);

    // `what` names the context in the log ("Tai Xiu session").
    explicit MessageContext(std::string what);
    ~MessageContext();
    // A copy (a component copied from a template) starts idle, owning nothing.
    MessageContext(const MessageContext& other) : MessageContext(other.what_) {}
    MessageContext& operator=(const MessageContext&) = delete;

    // Makes `id` current and ends the context before, even when it had the same id (a rejoin).
    void Begin(MessageKey id);
    // Begin unless `id` is already current (a start push that comes twice); true when it began.
    bool Enter(MessageKey id);
    // Nothing is current any more (leaving, signing out): whatever the context owned stops.
    void End();
    bool Active() const { return active_; }
    MessageKey Id() const { return id_; }
    const std::string& What() const { return what_; }

    // Whether a message of context `id` may still change anything: only the current one may.
    // Another is logged once (per id) and must be ignored by the caller.
    bool Accepts(MessageKey id);
    // True the first time record `key` comes in the current context; a repeat is logged.
    bool Once(MessageKey key);
    // Accepts(id) and Once(key): a record of context `id`, applied once.
    bool Apply(MessageKey id, MessageKey key) { return Accepts(id) && Once(key); }
    // Whether record `key` was applied in the current context (a request for it is not needed).
    bool Applied(MessageKey key) const { return records_.Seen(key, active_ ? id_ : 0); }
    // Forgets the records applied (a window opened again shows its context's records again).
    void Forget() { records_.Forget(); }

    // For contexts that follow one another and never come back (a table's rounds), each message
    // naming its context and its step there (the round's phase), a step that only moves on:
    enum class Arrival {
        Began,    // a context not seen before: it is current now and the one before has ended
        Current,  // the current context, at its step or a later one
        Past,     // a context that has ended, or an earlier step of the current one: ignored
    };
    // What a message of context `id` at `step` is; a past one is logged once (per id). The ids
    // ended are remembered in bounded memory (RecordOnce::Capacity).
    Arrival Arrive(MessageKey id, int64_t step = 0);

    // A routine of the current context, stopped when it ends. Starting one in a named `slot`
    // stops the one before in the same slot (a dealer chat restarted within the round).
    Platform::RoutineHandle Start(Platform::Component& owner, Platform::Routine routine, std::string_view slot = {});
    // Stops the routine in `slot` (the dealer chat stopped, the round going on).
    void Stop(Platform::Component& owner, std::string_view slot);
    // A named timer of `owner` that belongs to the current context.
    void Invoke(Platform::Component& owner, std::string name, double seconds, std::function<void()> action);
    // An effect's undo, run when the current context ends.
    void OnEnd(std::function<void()> undo);

    // A wait the player sees, named `name` (a timer of `owner` by that name). It ends with
    // Done(name), with the context, or at its deadline.
    void Wait(Platform::Component& owner, std::string name, Deadline deadline);
    void Done(std::string_view name);
    bool Waiting(std::string_view name) const;

private:
    struct Owned {
        Platform::Handle<Platform::Component> owner;
        Platform::RoutineHandle routine;  // a routine, or
        std::string name;                 // a timer's name (a wait's too)
        bool wait = false;
    };
    void Release(Owned& owned);
    // Forgets what ended by itself (a routine that finished, a timer that fired).
    void Prune();

    std::string what_;
    MessageKey id_ = 0;
    bool active_ = false;
    MessageKey lastStale_ = 0;
    bool staleLogged_ = false;
    int64_t step_ = 0;
    RecordOnce records_;
    RecordOnce ended_;  // the ids of contexts that ended (Arrive)
    std::vector<Owned> owned_;
    std::vector<std::function<void()>> undo_;
};

template <class Message>
class EarlyMessage {
public:
    // Keeps `message`, replacing one kept before (only the latest state counts).
    void Keep(Message message) { kept_ = std::move(message); }
    // What was kept, once; nothing after.
    std::optional<Message> Take() { return std::exchange(kept_, std::nullopt); }
    void Forget() { kept_.reset(); }
    bool Holds() const { return kept_.has_value(); }

private:
    std::optional<Message> kept_;
};

class RequestGate {
public:
    // Which request an answer belongs to: the signed-in session and the request's number.
    struct Ticket {
        uint64_t session = 0;
        uint64_t number = 0;
    };
    enum class Fate {
        Current,     // the answer the form waits for: apply it
        Superseded,  // same session, but a newer request was sent or the form closed: only a money
                     // or purchase result still counts, shown as a notice
        Stale,       // another session (signed out since), or an answer that came again: dropped
    };

    explicit RequestGate(std::string what) : context_(std::move(what)) {}

    // A new request of this kind: every earlier one is superseded (its wait ends). Every ticket's
    // number comes from one sequence, so tickets of any kinds compare by when they were asked.
    Ticket Send();
    // The same, with a wait the player sees until the answer (a timer of `owner`).
    Ticket Send(Platform::Component& owner, MessageContext::Deadline deadline);
    // The form closed: no answer is current any more; its wait ends.
    void Close() { context_.End(); }
    bool Pending() const { return context_.Active(); }
    const std::string& What() const { return context_.What(); }

    // What the answer to `ticket` may still do; `gate` is null when the form that asked is gone.
    // Each answer counts once: the current one ends the gate's wait (nothing is pending after
    // it), and the same answer again is stale.
    static Fate Arrived(RequestGate* gate, Ticket ticket);
    // Arrived(...) == Current.
    static bool IsCurrent(RequestGate* gate, Ticket ticket) { return Arrived(gate, ticket) == Fate::Current; }

    // The signed-in account's session. Signing in or out ends it: every answer asked before is
    // stale from then on, whichever gate sent it.
    static uint64_t AccountSession();
    static void EndAccountSession();
    // A ticket that names only the session, for an answer that no newer request replaces.
    static Ticket OfSession() { return {AccountSession(), 0}; }
    static bool SameSession(Ticket ticket) { return ticket.session == AccountSession(); }
    // A ticket of the session with the next number of the shared sequence, for a request of no
    // gate (every REST operation gets one).
    static Ticket Issue();

    // The request whose answer is being handled, for as long as its handler runs (the connector
    // marks every REST answer so); outside one, a ticket of number 0 (of no request).
    class Answering {
    public:
        explicit Answering(Ticket ticket);
        ~Answering();
        Answering(const Answering&) = delete;
        Answering& operator=(const Answering&) = delete;

    private:
        Ticket before_;
    };
    static Ticket AnsweredNow();

private:
    MessageContext context_;
    RecordOnce answered_;
    uint64_t sent_ = 0;
};

class SpinAnswers {
public:
    explicit SpinAnswers(std::string what) : gate_(what), wait_(std::move(what)) {}

    // A spin sent: its result is awaited after those of the spins before.
    void Send();
    // The same, with a wait the player sees (a timer of `owner`, restarted at each send) that
    // lasts while any spin is awaited; at its deadline the spins are given up (Close: a result
    // that still comes brings only its balance), the player gets its message and `wayOn` runs
    // (the balance asked again: a spin charged without a result must not leave it wrong).
    void Send(Platform::Component& owner, MessageContext::Deadline deadline);
    // What result `id` (0 when it names none) may still do: Current for the result of the spin
    // the player waits for, Superseded for one of a spin given up or followed by a later one
    // (only its balance counts), Stale for a repeat or a result when no spin is awaited.
    RequestGate::Fate Arrived(MessageKey id);
    // The oldest spin awaited was refused without a result: none follows for it.
    void Refused();
    // The spins sent are given up (the window reset, a deadline): their results bring only
    // their balance.
    void Close() { gate_.Close(); }
    // Nothing awaited and nothing remembered (the window closed: a new game starts); the wait
    // ends.
    void Forget();
    bool Awaiting() const { return !awaited_.empty(); }
    bool Waiting() const { return wait_.Waiting(gate_.What()); }

private:
    // Ends the wait once no spin is awaited any more.
    void Settle();

    RequestGate gate_;
    MessageContext wait_;
    std::deque<RequestGate::Ticket> awaited_;
    RecordOnce shown_;
};

class NewestAnswer {
public:
    explicit NewestAnswer(std::string what) : what_(std::move(what)) {}

    // Whether the answer being handled now may replace the value; when it may, its request
    // becomes the one whose value stands. A value of no request (a push, a local change) always
    // may and leaves the mark; an answer of an earlier session never may.
    bool Take() { return Take(RequestGate::AnsweredNow()); }
    bool Take(RequestGate::Ticket ticket);

    // Credits a push adds to the value (a prize onto the balance), for a credit whose push is late:
    // at its deadline Overdue(credit) is told just before the value is asked again, and from then
    // on an answer to a request asked after it holds that credit. When the credit comes, Adds says
    // whether it is still to be added: not when such an answer stands already (adding would count
    // it twice); when it comes first it is added and the answer, when it comes, replaces the sum.
    // `scope` keeps the credits of different games apart (a session id is only unique in its game).
    void Overdue(MessageKey credit, MessageKey scope);
    // Whether credit `credit` that came now is to be added to the value; the credit is forgotten.
    bool Adds(MessageKey credit, MessageKey scope);
    // Whether the value stands by an answer to a request asked after `mark` (a ticket issued when
    // something else that carries the value was asked): then that other's value is the older.
    bool StandsAfter(RequestGate::Ticket mark) const;
    // A push set the value (a slot result's balance): it is newer than anything asked before now.
    void Pushed() { pushed_ = RequestGate::Issue(); }
    // StandsAfter(mark), or a push set the value since `mark`.
    bool ChangedAfter(RequestGate::Ticket mark) const;

private:
    struct Credit {
        MessageKey key = 0, scope = 0;
        RequestGate::Ticket mark;  // the sequence's point when it was overdue
    };
    static constexpr size_t OverdueCapacity = 16;

    std::string what_;
    RequestGate::Ticket shown_;
    RequestGate::Ticket pushed_;
    std::array<Credit, OverdueCapacity> overdue_{};
    size_t nextOverdue_ = 0;
};

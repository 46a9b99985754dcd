/*
 * Decides which server messages still count by comparing ids and tickets, not arrival times.
 * MessageContext holds one current id and the routines, timers and waits started under it, which
 * End stops before it runs the undo effects. RequestGate opens such a context per request with the
 * ticket's number as id, so a new Send also ends the wait before it. SpinAnswers pairs results
 * with a queue of these tickets, and NewestAnswer orders values by the same numbers. The session,
 * the number sequence, the ticket being answered and the notice are process-wide statics without
 * locks.
 */
#include "core/MessageContext.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/VerrinLocalization.h"
#include "core/WaitNotice.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

MessageKey MessageKeyOf(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return static_cast<MessageKey>(hash);
}

// ---- RecordOnce ----

bool RecordOnce::Seen(MessageKey key, MessageKey scope) const {
    // Only the filled slots are compared, so an unused zeroed slot is not taken for key 0 in scope
    // 0.
    for (size_t i = 0; i < count_; ++i)
        if (keys_[i].first == key && keys_[i].second == scope) return true;
    return false;
}

bool RecordOnce::First(MessageKey key, MessageKey scope) {
    if (Seen(key, scope)) {
        Platform::Log::Debug("a record that came again is not applied again: " + std::to_string(key));
        return false;
    }
    keys_[next_] = {key, scope};
    // The array is a ring: the 65th key overwrites the first, and that first key would then count
    // as new again.
    next_ = (next_ + 1) % Capacity;
    count_ = std::min(count_ + 1, Capacity);
    return true;
}

// ---- MessageContext ----

namespace {
MessageContext::Notice& InstalledNotice() {
    static MessageContext::Notice notice;  // main thread only
    return notice;
}
}  // namespace

void MessageContext::SetNotice(Notice notice) { InstalledNotice() = std::move(notice); }

MessageContext::MessageContext(std::string what) : what_(std::move(what)) {}

MessageContext::~MessageContext() {
    // Only what the context owned stops; its undo effects belong to objects that may be going
    // away with it, so they are not run here.
    for (Owned& owned : owned_) Release(owned);
}

void MessageContext::Begin(MessageKey id) {
    // End runs while id_ still holds the old id, so that id is the one remembered as ended and the
    // one an undo effect reads.
    End();
    id_ = id;
    active_ = true;
    staleLogged_ = false;
    // The lowest value lets any first step pass the test in Arrive.
    step_ = std::numeric_limits<int64_t>::min();
}

bool MessageContext::Enter(MessageKey id) {
    if (active_ && id_ == id) return false;
    Begin(id);
    return true;
}

void MessageContext::End() {
    // Seen is asked first because First would log a repeat when the same id ends a second time.
    if (active_ && !ended_.Seen(id_)) ended_.First(id_);
    active_ = false;
    // The lists are moved out before anything runs, so an undo effect that starts a routine or
    // adds an undo fills the fresh lists and not the one being walked. Routines and timers stop
    // first, so they cannot redo what is then undone.
    std::vector<Owned> owned = std::move(owned_);
    owned_.clear();
    for (Owned& o : owned) Release(o);
    std::vector<std::function<void()>> undo = std::move(undo_);
    undo_.clear();
    for (auto& effect : undo)
        if (effect) effect();
}

bool MessageContext::Accepts(MessageKey id) {
    if (active_ && id == id_) return true;
    // Only the last ignored id is remembered, so two stale ids that alternate are logged each
    // time.
    if (!staleLogged_ || lastStale_ != id) {
        staleLogged_ = true;
        lastStale_ = id;
        Platform::Log::Debug(what_ + ": a message of " + std::to_string(id) + " is ignored, " +
                             (active_ ? std::to_string(id_) + " is current" : std::string("none is current")));
    }
    return false;
}

MessageContext::Arrival MessageContext::Arrive(MessageKey id, int64_t step) {
    if (active_ && id == id_) {
        // An equal step is accepted: after step 3, another 3 is Current and a 2 is Past.
        if (step >= step_) {
            step_ = step;
            return Arrival::Current;
        }
        Platform::Log::Debug(what_ + ": a message of step " + std::to_string(step) + " of " + std::to_string(id) +
                             " is ignored, step " + std::to_string(step_) + " is current");
        return Arrival::Past;
    }
    if (ended_.Seen(id)) {
        Accepts(id);  // logs it once
        return Arrival::Past;
    }
    Begin(id);
    // This has to follow Begin, which resets the step.
    step_ = step;
    return Arrival::Began;
}

// The current id is the scope, so key 5 in context 7 and key 5 in context 8 are two records.
bool MessageContext::Once(MessageKey key) { return records_.First(key, active_ ? id_ : 0); }

void MessageContext::Release(Owned& owned) {
    Platform::Component* owner = owned.owner.Get();
    if (!owner) return;
    if (owned.routine)
        owner->StopCoroutine(owned.routine);
    else if (owner->IsInvoking(owned.name))
        owner->CancelInvoke(owned.name);
}

void MessageContext::Prune() {
    // Short lists are not swept, which spares the common case the walk; ended entries may
    // therefore linger.
    if (owned_.size() < 16) return;
    std::erase_if(owned_, [](const Owned& o) {
        Platform::Component* owner = o.owner.Get();
        if (!owner) return true;
        if (o.routine) return !owner->GetEngine().Routines().IsRunning(o.routine);
        return !owner->IsInvoking(o.name);
    });
}

Platform::RoutineHandle MessageContext::Start(Platform::Component& owner, Platform::Routine routine,
                                              std::string_view slot) {
    // The slot's old routine is stopped before the new one is recorded, as Stop takes the first
    // match and could not tell them apart.
    if (!slot.empty()) Stop(owner, slot);
    Prune();
    const Platform::RoutineHandle handle = owner.StartCoroutine(std::move(routine));
    if (handle) owned_.push_back({&owner, handle, std::string(slot), false});
    return handle;
}

void MessageContext::Stop(Platform::Component& owner, std::string_view slot) {
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->routine && it->name == slot && it->owner.Get() == &owner) {
            Release(*it);
            owned_.erase(it);
            return;
        }
    }
}

void MessageContext::Invoke(Platform::Component& owner, std::string name, double seconds,
                            std::function<void()> action) {
    Prune();
    // Recorded after Prune, which would drop an entry whose timer is not running yet, and before
    // the next line moves the name away.
    owned_.push_back({&owner, {}, name, false});
    owner.Invoke(std::move(name), seconds, std::move(action));
}

void MessageContext::OnEnd(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

void MessageContext::Wait(Platform::Component& owner, std::string name, Deadline deadline) {
    // An earlier wait of this name is cancelled first, so the deadline counts afresh from here.
    Done(name);
    Prune();
    owned_.push_back({&owner, {}, name, true});
    // The timer's action captures copies and not this context, which may be gone once the way on
    // has run.
    const std::string what = what_;
    owner.Invoke(name, deadline.seconds, [what, name, deadline = std::move(deadline)] {
        // Copies: the way on may end the owner, and this timer with it.
        TellOverdue(std::string(what), std::string(name), deadline.seconds, std::string(deadline.messageKey),
                    std::function<void()>(deadline.wayOn));
    });
}

namespace {
// Where a running way on's telling is noted (none outside one).
bool* toldOnTheWayOn = nullptr;
}  // namespace

void ToldOnTheWayOn() {
    if (toldOnTheWayOn) *toldOnTheWayOn = true;
}

// The notice comes first, then the way on, and the log line last, because a way on that calls
// ToldOnTheWayOn can still set told.
void TellOverdue(const std::string& what, std::string_view name, double seconds, const std::string& messageKey,
                 const std::function<void()>& wayOn) {
    const std::string text = messageKey.empty() ? std::string() : VerrinLocalization::GetTranslationText(messageKey);
    bool told = !text.empty() && InstalledNotice();
    if (told) InstalledNotice()(text);
    if (wayOn) {
        // The destructor puts the outer pointer back even if wayOn throws. Without that the
        // pointer would outlive told, and a nested call would lose the outer one.
        struct Noting {
            bool* outer;
            ~Noting() { toldOnTheWayOn = outer; }
        } noting{std::exchange(toldOnTheWayOn, &told)};
        wayOn();
    }
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", seconds);
    Platform::Log::Warning(what + ": no answer within " + shown + " s (" + std::string(name) + ")" +
                           (told ? "; the player is told" : ""));
}

void MessageContext::Done(std::string_view name) {
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->wait && it->name == name) {
            Release(*it);
            owned_.erase(it);
            return;
        }
    }
}

bool MessageContext::Waiting(std::string_view name) const {
    for (const Owned& o : owned_) {
        if (!o.wait || o.name != name) continue;
        const Platform::Component* owner = o.owner.Get();
        // The entry of a timer that fired stays in the list until it is pruned, so the owner is
        // asked whether the timer still runs.
        return owner && owner->IsInvoking(name);
    }
    return false;
}

// ---- RequestGate ----

namespace {
uint64_t& SessionNumber() {
    // Starting at 1 keeps a default ticket, whose session is 0, from matching a real session.
    static uint64_t session = 1;  // main thread only
    return session;
}
uint64_t& RequestNumber() {
    static uint64_t number = 0;  // main thread only; shared by every gate and REST operation
    return number;
}
RequestGate::Ticket& AnsweredTicket() {
    static RequestGate::Ticket ticket;  // main thread only
    return ticket;
}
}  // namespace

uint64_t RequestGate::AccountSession() { return SessionNumber(); }
void RequestGate::EndAccountSession() { ++SessionNumber(); }

// The number is raised before use, so the first ticket has 1 and 0 stays free to mean no request.
RequestGate::Ticket RequestGate::Issue() { return {AccountSession(), ++RequestNumber()}; }

// The previous ticket is kept and put back, so handlers may nest as long as the scopes end in
// reverse order.
RequestGate::Answering::Answering(Ticket ticket) : before_(AnsweredTicket()) { AnsweredTicket() = ticket; }
RequestGate::Answering::~Answering() { AnsweredTicket() = before_; }
RequestGate::Ticket RequestGate::AnsweredNow() { return AnsweredTicket(); }

RequestGate::Ticket RequestGate::Send() {
    const Ticket ticket = Issue();
    sent_ = ticket.number;
    context_.Begin(static_cast<MessageKey>(sent_));
    return ticket;
}

RequestGate::Ticket RequestGate::Send(Platform::Component& owner, MessageContext::Deadline deadline) {
    const Ticket ticket = Send();
    // The wait has to come after Send, whose Begin would otherwise cancel it.
    context_.Wait(owner, context_.What(), std::move(deadline));
    return ticket;
}

// The order of the tests matters. With tickets 5 and 6 sent, answer 5 is Superseded and, coming
// again, Stale; answer 6 is Current and closes the gate. The session is tested before the gate, so
// an old session's answer is Stale even when the form is gone.
RequestGate::Fate RequestGate::Arrived(RequestGate* gate, Ticket ticket) {
    if (ticket.session != AccountSession()) {
        Platform::Log::Debug((gate ? gate->context_.What() : std::string("a request")) +
                             ": an answer of an earlier session is dropped");
        return Fate::Stale;
    }
    if (!gate) return Fate::Superseded;
    const auto number = static_cast<MessageKey>(ticket.number);
    if (!gate->answered_.First(number)) return Fate::Stale;  // the same answer again
    if (!gate->context_.Accepts(number)) return Fate::Superseded;
    gate->context_.End();  // answered: nothing of this kind is pending now
    return Fate::Current;
}

// ---- SpinAnswers ----

void SpinAnswers::Send() {
    // A spin unanswered while this many were sent after it is not awaited any more.
    if (awaited_.size() >= RecordOnce::Capacity) awaited_.pop_front();
    // With tickets 7 and 8 queued, the first result takes 7 and is Superseded, the second takes 8
    // and is Current.
    awaited_.push_back(gate_.Send());
}

void SpinAnswers::Send(Platform::Component& owner, MessageContext::Deadline deadline) {
    Send();
    // Past the deadline the player was told the server did not answer: the spins are given up,
    // so a result that still comes brings only its balance. The timer is the wait's, cancelled
    // with it, so it never outlives this.
    deadline.wayOn = [this, wayOn = std::move(deadline.wayOn)] {
        // Close leaves awaited_ filled, so a late result still finds its ticket and comes out
        // Superseded rather than Stale.
        Close();
        if (wayOn) wayOn();
    };
    wait_.Wait(owner, gate_.What(), std::move(deadline));
}

void SpinAnswers::Settle() {
    if (awaited_.empty()) wait_.Done(gate_.What());
}

RequestGate::Fate SpinAnswers::Arrived(MessageKey id) {
    // Every id is remembered, a dropped one's too: coming again later it is still no new spin's.
    const bool again = id != 0 && !shown_.First(id);
    if (again || awaited_.empty()) {
        Platform::Log::Debug(gate_.What() + ": a result for no spin awaited was dropped: #" + std::to_string(id));
        return RequestGate::Fate::Stale;
    }
    const RequestGate::Ticket ticket = awaited_.front();
    awaited_.pop_front();
    Settle();
    return RequestGate::Arrived(&gate_, ticket);
}

void SpinAnswers::Refused() {
    if (awaited_.empty()) return;
    // The ticket goes through the gate as if answered, so refusing the newest spin leaves nothing
    // pending there.
    RequestGate::Arrived(&gate_, awaited_.front());
    awaited_.pop_front();
    Settle();
}

void SpinAnswers::Forget() {
    gate_.Close();
    awaited_.clear();
    shown_.Forget();
    // The queue is already empty here, which is what makes Settle end the wait.
    Settle();
}

// ---- NewestAnswer ----

bool NewestAnswer::Take(RequestGate::Ticket ticket) {
    if (ticket.number == 0) return true;
    if (!RequestGate::SameSession(ticket)) {
        Platform::Log::Debug(what_ + ": an answer of an earlier session is not taken");
        return false;
    }
    // An equal number is refused too, so a second Take with one ticket returns false. If 9 stands,
    // 7 is refused and 10 is taken.
    if (shown_.session == ticket.session && ticket.number <= shown_.number) {
        Platform::Log::Debug(what_ + ": an answer to an older request is not taken, a newer one stands");
        return false;
    }
    shown_ = ticket;
    return true;
}

void NewestAnswer::Overdue(MessageKey credit, MessageKey scope) {
    for (const Credit& c : overdue_)
        if (c.mark.number != 0 && c.key == credit && c.scope == scope) return;  // the first ask holds it
    // The mark uses up a number of the shared sequence. If it is 20 and the value is then asked
    // with 21, that answer standing makes Adds return false. The 17th entry overwrites the oldest
    // slot.
    overdue_[nextOverdue_] = {credit, scope, RequestGate::Issue()};
    nextOverdue_ = (nextOverdue_ + 1) % overdue_.size();
}

bool NewestAnswer::StandsAfter(RequestGate::Ticket mark) const {
    return mark.number != 0 && RequestGate::SameSession(mark) && shown_.session == mark.session && shown_.number > mark.number;
}

// Pushes draw from the same sequence, so their numbers compare directly with a request's mark.
bool NewestAnswer::ChangedAfter(RequestGate::Ticket mark) const {
    return StandsAfter(mark) || (mark.number != 0 && pushed_.session == mark.session && pushed_.number > mark.number &&
                                 RequestGate::SameSession(mark));
}

bool NewestAnswer::Adds(MessageKey credit, MessageKey scope) {
    for (Credit& c : overdue_) {
        if (c.mark.number == 0 || c.key != credit || c.scope != scope) continue;
        // The slot is emptied whatever the result, so one Overdue can hold back one credit at
        // most.
        const RequestGate::Ticket mark = std::exchange(c, Credit{}).mark;
        if (StandsAfter(mark)) {
            Platform::Log::Debug(what_ + ": a credit past its deadline is held by the answer asked since, not added again");
            return false;
        }
        return true;
    }
    // A credit that was never overdue has no mark and is simply added.
    return true;
}

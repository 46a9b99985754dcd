// The message discipline as tables: what a message of a context may still change, records applied
// once, answers by request, spin results in order, what a phase owns stopping with it, and waits
// past their deadline, on the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PhraseFixture.h"
#include "core/MessageContext.h"
#include "core/WaitNotice.h"
#include "platform/engine/core/Log.h"

namespace {

using Platform::GameObject;

class ContextOwner : public Platform::Component {};

class Discipline : public PhraseFixture {
protected:
    Discipline() {
        English({{"me12", "The server did not answer in time. Please try again."}});
        MessageContext::SetNotice([this](const std::string& text) { shown.push_back(text); });
    }
    ~Discipline() override { MessageContext::SetNotice({}); }
    int Shown() const { return static_cast<int>(shown.size()); }
    std::vector<std::string> shown;
    ContextOwner* host = GameObject::Create("ContextOwner")->AddComponent<ContextOwner>();
    MessageContext round{"test round"};
};

Platform::Routine CountFrames(int* frames) {
    for (;;) {
        co_await Platform::NextFrame();
        ++*frames;
    }
}

// Each row sends messages to a context; `applied` is how many of the row's messages were taken.
TEST_F(Discipline, AMessageCountsOnlyInItsContextAndOnce) {
    struct Row {
        const char* name;
        std::function<int(MessageContext&)> messages;
        int applied;
        size_t logged;  // lines naming the context as ignoring something
    } rows[] = {
        {"the current round's record", [](MessageContext& c) { c.Begin(7); return int(c.Apply(7, 1)); }, 1, 0},
        {"a record of the round before, three times",
         [](MessageContext& c) {
             c.Begin(7);
             c.Begin(8);
             return c.Apply(7, 1) + c.Apply(7, 2) + c.Apply(7, 3);
         },
         0, 1},
        {"nothing current (left the table)",
         [](MessageContext& c) {
             c.Begin(7);
             c.End();
             return int(c.Apply(7, 1));
         },
         0, 1},
        {"a record twice, then a second record",
         [](MessageContext& c) {
             c.Begin(7);
             return c.Apply(7, 1) + c.Apply(7, 1) + c.Apply(7, 2);
         },
         2, 0},
        {"the same record key in the next round is that round's own",
         [](MessageContext& c) {
             c.Begin(7);
             int n = c.Apply(7, 1);
             c.Begin(8);
             return n + c.Apply(8, 1);
         },
         2, 0},
        {"a start push twice keeps the round and its records",
         [](MessageContext& c) {
             int n = int(c.Enter(7)) + int(c.Enter(7));  // began once
             return n + c.Apply(7, 1) + c.Apply(7, 1);
         },
         2, 0},
        {"a text id as the key",
         [](MessageContext& c) {
             c.Begin(MessageKeyOf("conv-a"));
             return int(c.Accepts(MessageKeyOf("conv-a"))) + int(c.Accepts(MessageKeyOf("conv-b")));
         },
         1, 1},
    };
    for (const Row& row : rows) {
        MessageContext c("test round");
        Platform::LogCapture log;
        EXPECT_EQ(row.messages(c), row.applied) << row.name;
        size_t ignored = 0;
        for (const auto& line : log.Lines()) ignored += line.text.find("test round: a message of") != std::string::npos;
        EXPECT_EQ(ignored, row.logged) << row.name;
    }
}

// Rounds follow one another and never come back; each message names its round and its phase.
// Each row: the messages after round 7 began at phase 1, what the last one is, and the round
// current after it.
TEST_F(Discipline, ARoundsMessagesOnlyMoveOn) {
    using Arrival = MessageContext::Arrival;
    struct Row {
        const char* name;
        std::function<Arrival(MessageContext&)> messages;
        Arrival last;
        MessageKey current;
        bool kept;  // what round 7 began still runs
    } rows[] = {
        {"the round's next phase", [](MessageContext& c) { return c.Arrive(7, 2); }, Arrival::Current, 7, true},
        {"the same phase again", [](MessageContext& c) { return c.Arrive(7, 1); }, Arrival::Current, 7, true},
        {"an earlier phase of the round", [](MessageContext& c) { c.Arrive(7, 3); return c.Arrive(7, 2); }, Arrival::Past, 7, true},
        {"the next round at its first phase", [](MessageContext& c) { return c.Arrive(8, 1); }, Arrival::Began, 8, false},
        {"the round before's result after the next round began",
         [](MessageContext& c) { c.Arrive(8, 1); return c.Arrive(7, 3); }, Arrival::Past, 8, false},
        {"a round first seen at its result", [](MessageContext& c) { return c.Arrive(9, 3); }, Arrival::Began, 9, false},
        {"the round left, then its result", [](MessageContext& c) { c.End(); return c.Arrive(7, 3); }, Arrival::Past, 7, false},
        {"the round left and entered again (a rejoin)",
         [](MessageContext& c) { c.End(); c.Begin(7); return c.Arrive(7, 1); }, Arrival::Current, 7, false},
        {"a rejoin keeps the rounds before past",
         [](MessageContext& c) { c.Arrive(8, 1); c.Begin(8); return c.Arrive(7, 3); }, Arrival::Past, 8, false},
    };
    for (const Row& row : rows) {
        MessageContext c("test round");
        c.Begin(7);
        c.Arrive(7, 1);
        int frames = 0;
        c.Start(*host, CountFrames(&frames));
        EXPECT_EQ(row.messages(c), row.last) << row.name;
        EXPECT_EQ(c.Id(), row.current) << row.name;
        Step();
        Step();
        EXPECT_EQ(frames > 0, row.kept) << row.name;
        c.End();
    }
}

TEST_F(Discipline, RecordsAreRememberedInBoundedMemory) {
    RecordOnce results;
    EXPECT_TRUE(results.First(100));
    EXPECT_FALSE(results.First(100));
    for (MessageKey k = 1; k <= static_cast<MessageKey>(RecordOnce::Capacity) - 1; ++k) EXPECT_TRUE(results.First(k));
    EXPECT_FALSE(results.First(100));  // still among the last Capacity
    EXPECT_TRUE(results.First(1000));  // pushes the oldest (100) out
    EXPECT_TRUE(results.First(100));
}

// A message before its context began: only the latest is kept, and handed over once.
TEST_F(Discipline, AnEarlyMessageIsKeptUntilItsContextBegins) {
    EarlyMessage<int> start;
    EXPECT_FALSE(start.Take());
    start.Keep(1);
    start.Keep(2);
    EXPECT_TRUE(start.Holds());
    EXPECT_EQ(start.Take(), 2);
    EXPECT_FALSE(start.Take());
    start.Keep(3);
    start.Forget();
    EXPECT_FALSE(start.Take());
}

TEST_F(Discipline, AnAnswerCountsOnlyForTheLatestRequestOfItsSession) {
    using Fate = RequestGate::Fate;
    struct Row {
        const char* name;
        std::function<Fate(RequestGate&)> answer;
        Fate fate;
    } rows[] = {
        {"the answer to the latest request", [](RequestGate& g) { return RequestGate::Arrived(&g, g.Send()); },
         Fate::Current},
        {"an answer after a newer request of the same kind",
         [](RequestGate& g) {
             const auto old = g.Send();
             g.Send();
             return RequestGate::Arrived(&g, old);
         },
         Fate::Superseded},
        {"the latest answer twice",
         [](RequestGate& g) {
             const auto t = g.Send();
             RequestGate::Arrived(&g, t);
             return RequestGate::Arrived(&g, t);
         },
         Fate::Stale},
        {"the answer after the form closed (the gate is gone)",
         [](RequestGate& g) { return RequestGate::Arrived(nullptr, g.Send()); }, Fate::Superseded},
        {"the answer after the form was shut (the gate stays)",
         [](RequestGate& g) {
             const auto t = g.Send();
             g.Close();
             return RequestGate::Arrived(&g, t);
         },
         Fate::Superseded},
        {"the answer after signing out",
         [](RequestGate& g) {
             const auto t = g.Send();
             RequestGate::EndAccountSession();
             return RequestGate::Arrived(&g, t);
         },
         Fate::Stale},
        {"a closed form's answer after signing out",
         [](RequestGate& g) {
             const auto t = g.Send();
             RequestGate::EndAccountSession();
             return RequestGate::Arrived(nullptr, t);
         },
         Fate::Stale},
    };
    for (const Row& row : rows) {
        RequestGate gate("test request");
        EXPECT_EQ(row.answer(gate), row.fate) << row.name;
    }
}

// Each row sends spins and then one last result; the fate is that result's.
TEST_F(Discipline, ASpinResultAnswersTheOldestSpinAwaitedOnce) {
    using Fate = RequestGate::Fate;
    struct Row {
        const char* name;
        std::function<Fate(SpinAnswers&)> result;
        Fate fate;
    } rows[] = {
        {"the result of the spin sent", [](SpinAnswers& s) { s.Send(); return s.Arrived(11); }, Fate::Current},
        {"a result when no spin was sent", [](SpinAnswers& s) { return s.Arrived(11); }, Fate::Stale},
        {"a result already shown, during the next spin",
         [](SpinAnswers& s) {
             s.Send();
             s.Arrived(11);
             s.Send();
             return s.Arrived(11);
         },
         Fate::Stale},
        {"the next spin's own result after that repeat",
         [](SpinAnswers& s) {
             s.Send();
             s.Arrived(11);
             s.Send();
             s.Arrived(11);
             return s.Arrived(12);
         },
         Fate::Current},
        {"the first of two spins in flight: only its balance",
         [](SpinAnswers& s) {
             s.Send();
             s.Send();
             return s.Arrived(11);
         },
         Fate::Superseded},
        {"the second of two spins in flight",
         [](SpinAnswers& s) {
             s.Send();
             s.Send();
             s.Arrived(11);
             return s.Arrived(12);
         },
         Fate::Current},
        {"a result that came when no spin was awaited, again during a spin",
         [](SpinAnswers& s) {
             s.Arrived(11);
             s.Send();
             return s.Arrived(11);
         },
         Fate::Stale},
        {"a result after its spin was refused", [](SpinAnswers& s) { s.Send(); s.Refused(); return s.Arrived(11); },
         Fate::Stale},
        {"a result after the spins were given up", [](SpinAnswers& s) { s.Send(); s.Close(); return s.Arrived(11); },
         Fate::Superseded},
        {"a result after the window closed and a spin was sent again: the new spin's",
         [](SpinAnswers& s) {
             s.Send();
             s.Forget();
             s.Send();
             return s.Arrived(11);
         },
         Fate::Current},
        {"a result after the window closed", [](SpinAnswers& s) { s.Send(); s.Forget(); return s.Arrived(11); },
         Fate::Stale},
        {"results without ids answer a spin each",
         [](SpinAnswers& s) {
             s.Send();
             s.Arrived(0);
             s.Send();
             return s.Arrived(0);
         },
         Fate::Current},
        {"a result after signing out",
         [](SpinAnswers& s) {
             s.Send();
             RequestGate::EndAccountSession();
             return s.Arrived(11);
         },
         Fate::Stale},
    };
    for (const Row& row : rows) {
        SpinAnswers spins("test spin");
        EXPECT_EQ(row.result(spins), row.fate) << row.name;
    }
}

// Each row lets answers to two requests asked in order (a, then b) come in its own order, with
// pushes (p), a sign-out (o) and a request of the next session (n) between; a capital letter is
// the answer as the connector marks it (being handled now). `taken` lists what replaced the value.
TEST_F(Discipline, AValueManyAnswersCarryIsTheNewestRequestsWhateverTheOrderTheyCome) {
    using Ticket = RequestGate::Ticket;
    struct Row {
        const char* name;
        const char* order;
        const char* taken;
    } rows[] = {
        {"in order", "ab", "ab"},
        {"crossed: the older comes last", "ba", "b"},
        {"one answer twice", "aa", "a"},
        {"a push between them always stands and leaves the mark", "bpa", "bp"},
        {"answers of the session before a sign-out", "oab", ""},
        {"the next session's first answer after the last one of the session before", "bon", "bn"},
        {"the answers being handled now, as the connector marks them", "BA", "B"},
    };
    for (const Row& row : rows) {
        NewestAnswer value("test balance");
        RequestGate gate("test request");
        const Ticket a = RequestGate::Issue();
        const Ticket b = gate.Send();  // a gate's tickets and the connector's share one order
        std::string taken;
        for (const char* step = row.order; *step; ++step) {
            switch (*step) {
            case 'o': RequestGate::EndAccountSession(); continue;
            case 'a': taken += value.Take(a) ? "a" : ""; break;
            case 'b': taken += value.Take(b) ? "b" : ""; break;
            case 'p': taken += value.Take(Ticket{}) ? "p" : ""; break;
            case 'n': taken += value.Take(RequestGate::Issue()) ? "n" : ""; break;
            default: {
                RequestGate::Answering now(*step == 'A' ? a : b);
                if (value.Take()) taken += *step;
            }
            }
        }
        EXPECT_EQ(taken, row.taken) << row.name;
    }
    EXPECT_EQ(RequestGate::AnsweredNow().number, 0u);  // no answer is being handled outside one
}

// A credit a push adds to the value (a prize onto the balance), its deadline passed (d: overdue,
// the value asked again just after): each row lets requests be asked (a before the deadline, k
// after it), their answers replace the value (A, K) and the credit come (c) in its own order;
// `adds` lists for each credit whether it was added (+) or was already held by the value (=).
TEST_F(Discipline, ALateCreditIsAddedUnlessAnAnswerAskedSinceItsDeadlineStands) {
    using Ticket = RequestGate::Ticket;
    constexpr MessageKey Credit = 41, Scope = 7;
    struct Row {
        const char* name;
        const char* order;
        const char* adds;
    } rows[] = {
        {"the credit before the answer asked at its deadline: added, that answer then replaces the sum", "dkcK", "+"},
        {"the answer asked at its deadline first: it holds the credit", "dkKc", "="},
        {"an answer asked before the deadline holds nothing of it", "adAc", "+"},
        {"a credit never overdue is added whatever stands", "kKc", "+"},
        {"the deadline told twice: the first ask after it still holds it", "dkdKc", "="},
        {"the same key overdue in another game's scope", "xkKc", "+"},
        {"an answer asked since, of the session before a sign-out", "dkKoc", "+"},
        {"counted once: a credit that comes again is added (its game drops the repeat)", "dkKcc", "=+"},
    };
    for (const Row& row : rows) {
        NewestAnswer value("test balance");
        const Ticket a = RequestGate::Issue();
        Ticket k;
        std::string adds;
        for (const char* step = row.order; *step; ++step) {
            switch (*step) {
            case 'd': value.Overdue(Credit, Scope); break;
            case 'x': value.Overdue(Credit, Scope + 1); break;
            case 'k': k = RequestGate::Issue(); break;
            case 'A': value.Take(a); break;
            case 'K': value.Take(k); break;
            case 'o': RequestGate::EndAccountSession(); break;
            case 'c': adds += value.Adds(Credit, Scope) ? "+" : "="; break;
            }
        }
        EXPECT_EQ(adds, row.adds) << row.name;
    }
}

// Each row ends (or keeps) the phase its own way; what the phase owned stops with it.
TEST_F(Discipline, WhatAPhaseOwnsStopsWhenItEnds) {
    struct Row {
        const char* name;
        std::function<void(MessageContext&)> then;
        bool stopped;
    } rows[] = {
        {"the next round begins", [](MessageContext& c) { c.Begin(2); }, true},
        {"the player leaves", [](MessageContext& c) { c.End(); }, true},
        {"a rejoin into the same round", [](MessageContext& c) { c.Begin(1); }, true},
        {"the round's start push again", [](MessageContext& c) { c.Enter(1); }, false},
        {"nothing happens", [](MessageContext&) {}, false},
    };
    for (const Row& row : rows) {
        auto phase = std::make_unique<MessageContext>("test phase");
        int frames = 0, fired = 0, undone = 0;
        phase->Begin(1);
        phase->Start(*host, CountFrames(&frames));
        phase->Invoke(*host, "Reveal", 1.0, [&] { ++fired; });
        phase->OnEnd([&] { ++undone; });
        Step();
        ASSERT_EQ(frames, 1) << row.name;
        row.then(*phase);
        RunFor(1.5);
        EXPECT_EQ(frames > 1, !row.stopped) << row.name;
        EXPECT_EQ(fired, row.stopped ? 0 : 1) << row.name;
        EXPECT_EQ(undone, row.stopped ? 1 : 0) << row.name;
        phase->End();
    }
}

TEST_F(Discipline, ARoutineInASlotReplacesTheOneBefore) {
    int first = 0, second = 0;
    round.Begin(1);
    round.Start(*host, CountFrames(&first), "dealer chat");
    Step();
    round.Start(*host, CountFrames(&second), "dealer chat");
    RunFor(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_GT(second, 1);
    round.Stop(*host, "dealer chat");  // stopped, the round going on
    const int stopped = second;
    RunFor(0.5);
    EXPECT_EQ(second, stopped);
    EXPECT_TRUE(round.Active());

    round.Start(*host, CountFrames(&second), "dealer chat");
    round.Begin(2);
    const int at = second;
    RunFor(0.5);
    EXPECT_EQ(second, at);
}

// Each row waits 5 s for an answer; the player is told and led on only when the deadline passes.
TEST_F(Discipline, AWaitPastItsDeadlineTellsThePlayerAndLeadsOn) {
    struct Row {
        const char* name;
        double before;                                 // seconds run before `then`
        std::function<void(MessageContext&)> then;     // the answer, the round ending, or nothing
        bool told;
    } rows[] = {
        {"no answer", 5.1, nullptr, true},
        {"not yet", 4.9, nullptr, false},
        {"the answer in time", 4.0, [](MessageContext& c) { c.Done("spin"); }, false},
        {"the round ended first", 4.0, [](MessageContext& c) { c.End(); }, false},
    };
    for (const Row& row : rows) {
        shown.clear();
        int ledOn = 0;
        round.Begin(1);
        round.Wait(*host, "spin", {.seconds = 5, .wayOn = [&] { ++ledOn; }});
        EXPECT_TRUE(round.Waiting("spin")) << row.name;
        RunFor(row.before);
        if (row.then) {
            row.then(round);
            RunFor(2);
        }
        EXPECT_EQ(Shown(), row.told ? 1 : 0) << row.name;
        EXPECT_EQ(ledOn, row.told ? 1 : 0) << row.name;
        if (row.told) {
            EXPECT_EQ(shown.back(), "The server did not answer in time. Please try again.") << row.name;
        }
        round.End();
        RunFor(6);
        EXPECT_EQ(ledOn, row.told ? 1 : 0) << row.name;  // nothing fires after the round
    }
}

// A deadline tells the player by its notice or by its way on (a popup of its own, the notice left
// empty); its one log line says the player is told exactly when one of them did.
TEST_F(Discipline, ADeadlinesLogSaysThePlayerIsToldWhenItsNoticeOrItsWayOnTold) {
    struct Row {
        const char* name;
        const char* messageKey;
        bool wayOnTells;
        int notices;
        bool logged;
    } rows[] = {
        {"its notice", "me12", false, 1, true},
        {"its notice and its way on", "me12", true, 1, true},
        {"no notice, a way on that tells", "", true, 0, true},
        {"no notice, a way on that tells nothing", "", false, 0, false},
    };
    for (const Row& row : rows) {
        shown.clear();
        ToldOnTheWayOn();  // told outside a way on counts for no deadline
        Platform::LogCapture log;
        round.Begin(1);
        round.Wait(*host, "start-up", {.seconds = 5, .wayOn = [&] {
                                           // The way on ends the wait's context, as a failure does.
                                           round.End();
                                           if (row.wayOnTells) ToldOnTheWayOn();
                                       }, .messageKey = row.messageKey});
        RunFor(5.1);
        EXPECT_EQ(Shown(), row.notices) << row.name;
        EXPECT_TRUE(log.Contains("test round: no answer within 5 s (start-up)")) << row.name;
        EXPECT_EQ(log.Contains("(start-up); the player is told"), row.logged) << row.name;
        // A deadline after it, whose way on tells nothing, is not told by the one before.
        log.Clear();
        round.Begin(2);
        round.Wait(*host, "next", {.seconds = 1, .wayOn = [] {}, .messageKey = ""});
        RunFor(1.1);
        EXPECT_TRUE(log.Contains("(next)")) << row.name;
        EXPECT_FALSE(log.Contains("(next); the player is told")) << row.name;
        round.End();
    }
}

TEST_F(Discipline, ARequestsWaitEndsWithItsAnswer) {
    RequestGate gate("test request");
    int ledOn = 0;
    const auto first = gate.Send(*host, {.seconds = 5, .wayOn = [&] { ++ledOn; }});
    RunFor(3);
    const auto second = gate.Send(*host, {.seconds = 5, .wayOn = [&] { ++ledOn; }});
    RunFor(3);  // the first request's deadline would have passed
    EXPECT_EQ(ledOn, 0);
    EXPECT_EQ(RequestGate::Arrived(&gate, first), RequestGate::Fate::Superseded);
    EXPECT_TRUE(gate.Pending());
    EXPECT_EQ(RequestGate::Arrived(&gate, second), RequestGate::Fate::Current);
    EXPECT_FALSE(gate.Pending());
    RunFor(5);
    EXPECT_EQ(ledOn, 0);
    EXPECT_EQ(Shown(), 0);

    gate.Send(*host, {.seconds = 5, .wayOn = [&] { ++ledOn; }});
    RunFor(5.1);
    EXPECT_EQ(ledOn, 1);
    EXPECT_EQ(Shown(), 1);
}

// Each row sends spins with a 5 s wait, 3 s apart, and answers some; the player is told (and the
// balance asked) only when a spin is still awaited 5 s after the last send.
TEST_F(Discipline, ASpinsWaitLastsWhileAnySpinIsAwaited) {
    struct Row {
        const char* name;
        int spins;
        std::function<void(SpinAnswers&)> then;  // after the last send
        bool told;
    } rows[] = {
        {"no result", 1, nullptr, true},
        {"its result", 1, [](SpinAnswers& s) { s.Arrived(11); }, false},
        {"refused", 1, [](SpinAnswers& s) { s.Refused(); }, false},
        {"its result without an id", 1, [](SpinAnswers& s) { s.Arrived(0); }, false},
        {"two sent, only the first answered", 2, [](SpinAnswers& s) { s.Arrived(11); }, true},
        {"two sent, the first refused", 2, [](SpinAnswers& s) { s.Refused(); }, true},
        {"two sent, both answered", 2, [](SpinAnswers& s) { s.Arrived(11); s.Arrived(12); }, false},
        {"given up: its results still bring the balance", 1, [](SpinAnswers& s) { s.Close(); }, true},
        {"the window closed", 1, [](SpinAnswers& s) { s.Forget(); }, false},
    };
    for (const Row& row : rows) {
        shown.clear();
        int ledOn = 0;
        SpinAnswers spins("test spin");
        for (int i = 0; i < row.spins; ++i) {
            if (i > 0) RunFor(3);
            spins.Send(*host, {.seconds = 5, .wayOn = [&] { ++ledOn; }});
        }
        RunFor(3);  // the first send's deadline would have passed for two
        EXPECT_EQ(ledOn, 0) << row.name;
        if (row.then) row.then(spins);
        EXPECT_EQ(spins.Waiting(), row.told) << row.name;
        RunFor(2.1);
        EXPECT_EQ(ledOn, row.told ? 1 : 0) << row.name;
        EXPECT_EQ(Shown(), row.told ? 1 : 0) << row.name;
        // Past the deadline the spins are given up: a result that still comes brings only its
        // balance; one after a result in time has no spin to answer.
        EXPECT_EQ(spins.Arrived(21), row.told ? RequestGate::Fate::Superseded : RequestGate::Fate::Stale) << row.name;
        spins.Forget();
    }
}

}  // namespace

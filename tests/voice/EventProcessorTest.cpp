/*
 * Exercises a queue that brings actions from other threads to the engine's frame. QueueEvent and
 * the static Post only store an action, and the next frame, made here by Step, runs what was
 * waiting. Post goes to the current instance and returns false when there is none. The actions
 * append to ran, so its order is the order of execution.
 */
#include "voice/EventProcessor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Voice {
namespace {

class EventProcessorTest : public Platform::Testing::EngineTest {
protected:
    EventProcessor* Make(const char* name = "Events") {
        return Platform::GameObject::Create(name)->AddComponent<EventProcessor>();
    }
    std::vector<std::string> ran;
    // The text is copied into the action because the caller's string may be gone by the time a
    // frame runs it.
    std::function<void()> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(EventProcessorTest, RunsWhatTwoThreadsQueuedOnTheNextFrameInQueuingOrder) {
    auto* events = Make();
    ASSERT_EQ(EventProcessor::Instance(), events);
    std::mutex orderLock;
    std::vector<std::string> queued;  // the order in which QueueEvent calls happened
    auto producer = [&](const char* who) {
        for (int i = 0; i < 100; ++i) {
            // One lock covers both the record and the Post. Otherwise the other thread could get
            // in between, and the two orders could differ although the queue kept its own.
            std::lock_guard lock(orderLock);
            std::string what = who + std::to_string(i);
            queued.push_back(what);
            EXPECT_TRUE(EventProcessor::Post(Note(what)));
        }
    };
    std::thread a(producer, "a"), b(producer, "b");
    a.join();
    b.join();
    EXPECT_TRUE(ran.empty());
    Step();
    EXPECT_EQ(ran, queued);
    EXPECT_EQ(events->PendingCount(), 0u);
}

TEST_F(EventProcessorTest, AnActionQueuedByAnActionRunsOnTheFollowingFrame) {
    auto* events = Make();
    events->QueueEvent([&] {
        ran.push_back("first");
        // Queuing from inside a running action must neither block nor extend the current frame.
        events->QueueEvent(Note("second"));
    });
    Step();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventProcessorTest, AFailedActionEndsTheFrameAndTheRestRunFirstNextFrame) {
    Platform::LogCapture log;
    auto* events = Make();
    int failures = 0;
    events->QueueEvent(Note("1"));
    events->QueueEvent([&] {
        ++failures;
        throw std::runtime_error("boom");
    });
    events->QueueEvent(Note("3"));
    events->QueueEvent(Note("4"));
    Step();
    EXPECT_EQ(ran, std::vector<std::string>{"1"});
    EXPECT_TRUE(log.Contains("boom"));
    // Two, not three: the action that threw has already left the queue and is not tried again,
    // while 3 and 4 stay ahead of anything queued later.
    EXPECT_EQ(events->PendingCount(), 2u);

    events->QueueEvent(Note("later"));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "3", "4", "later"}));
    EXPECT_EQ(failures, 1);
}

TEST_F(EventProcessorTest, ANewerInstanceReplacesTheOlderAndItsQueueIsLost) {
    Platform::LogCapture log;
    auto* first = Make("First");
    // The raw pointer could not tell whether its object still exists, so the handle is asked after
    // the frame.
    Platform::Handle<EventProcessor> firstHandle(first);
    first->QueueEvent(Note("lost"));
    EventProcessor::Post(Note("lost too"));

    auto* second = Make("Second");
    EXPECT_TRUE(log.Contains("Destroying EventProcessor!"));
    EXPECT_EQ(EventProcessor::Instance(), second);
    EventProcessor::Post(Note("kept"));
    Step();
    EXPECT_FALSE(firstHandle.IsAlive());
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});

    Platform::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(EventProcessor::Instance(), nullptr);
    EXPECT_FALSE(EventProcessor::Post(Note("nobody")));
}

}  // namespace
}  // namespace Voice

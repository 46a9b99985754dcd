#pragma once
// EventProcessor: hands work from the voice client's threads to the main thread. Any thread
// queues an action; once a frame (the component's Update) the main thread runs every action
// queued so far, in the order of queuing. An action that fails (throws) ends that frame's run:
// it is logged and not run again, and the actions behind it run first thing next frame.
// An action that queues another one sees it run on the following frame.
//
// One instance serves at a time: a newer one replaces the older, which is destroyed together
// with what was still queued in it. Threads other than the main one post through the static
// Post, which finds the current instance under a lock, so a replaced or destroyed instance is
// never touched from another thread.
//
// Not for high-rate data such as audio samples: every action is a heap-allocated function.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/core/Component.h"

namespace Voice {

class EventProcessor : public Platform::Component {
public:
    EventProcessor();
    EventProcessor(const EventProcessor& other);
    ~EventProcessor() override;

    // The current instance, or null. Main thread only; other threads use Post.
    static EventProcessor* Instance();
    // Any thread: queues `action` on the current instance. False, and the action is dropped,
    // while no instance exists.
    static bool Post(std::function<void()> action);

    // Any thread, on an instance the caller knows to be alive.
    void QueueEvent(std::function<void()> action);
    // Actions queued or taken for running and not yet run.
    size_t PendingCount() const;

    std::string TypeName() const override { return "EventProcessor"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The part that producers touch; it outlives the component while a producer holds it.
    struct Queue {
        std::mutex m_queueLock;
        std::vector<std::function<void()>> m_queuedEvents;
        bool closed = false;
    };

    void MoveQueuedEventsToExecuting();
    void Retire();

    static std::mutex s_instanceLock;
    static EventProcessor* s_instance;
    static std::shared_ptr<Queue> s_queue;  // the current instance's queue, for other threads

    std::shared_ptr<Queue> queue_;
    std::deque<std::function<void()>> m_executingEvents;
};

}  // namespace Voice

/*
 * Keeps the producers' side of the queue in a shared block apart from the component, so a poster
 * can hold that block while the instance goes away. Post copies the shared pointer under the
 * static lock, lets go of it and then takes the queue's own lock; no method here holds both at
 * once, so their order cannot deadlock. Awake publishes an instance, and Retire withdraws it and
 * closes its queue. Update works from a second list that producers do not touch.
 */
#include "voice/EventProcessor.h"

#include <exception>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Voice {

std::mutex EventProcessor::s_instanceLock;
EventProcessor* EventProcessor::s_instance = nullptr;
std::shared_ptr<EventProcessor::Queue> EventProcessor::s_queue;

EventProcessor::EventProcessor() : queue_(std::make_shared<Queue>()) {}

// A copy made from a template starts with an empty queue of its own.
EventProcessor::EventProcessor(const EventProcessor& other) : Component(other), queue_(std::make_shared<Queue>()) {}

EventProcessor::~EventProcessor() { Retire(); }

EventProcessor* EventProcessor::Instance() {
    std::lock_guard lock(s_instanceLock);
    return s_instance;
}

bool EventProcessor::Post(std::function<void()> action) {
    std::shared_ptr<Queue> queue;
    {
        std::lock_guard lock(s_instanceLock);
        queue = s_queue;
    }
    if (!queue) return false;
    std::lock_guard lock(queue->m_queueLock);
    // The instance may have retired between the copy above and this lock; an action added now
    // would sit in a queue that nobody runs.
    if (queue->closed) return false;
    queue->m_queuedEvents.push_back(std::move(action));
    return true;
}

void EventProcessor::QueueEvent(std::function<void()> action) {
    std::lock_guard lock(queue_->m_queueLock);
    if (!queue_->closed) queue_->m_queuedEvents.push_back(std::move(action));
}

size_t EventProcessor::PendingCount() const {
    std::lock_guard lock(queue_->m_queueLock);
    return queue_->m_queuedEvents.size() + m_executingEvents.size();
}

void EventProcessor::Awake() {
    EventProcessor* previous = nullptr;
    {
        std::lock_guard lock(s_instanceLock);
        previous = s_instance;
        // The new instance registers before the old one retires, so Retire finds a pointer that is
        // not its own and leaves it.
        s_instance = this;
        s_queue = queue_;
    }
    if (previous && previous != this) {
        Platform::Log::Error("Destroying EventProcessor!");
        previous->Retire();
        Platform::Destroy(previous);
    }
}

void EventProcessor::Update() {
    MoveQueuedEventsToExecuting();
    while (!m_executingEvents.empty()) {
        // Taken out of the list before the call, so an action that throws is already gone when
        // Update returns.
        auto action = std::move(m_executingEvents.front());
        m_executingEvents.pop_front();
        try {
            action();
        } catch (const std::exception& e) {
            Platform::Log::Error(std::string("EventProcessor: an action failed: ") + e.what());
            return;
        } catch (...) {
            Platform::Log::Error("EventProcessor: an action failed");
            return;
        }
    }
}

void EventProcessor::OnDestroy() { Retire(); }

void EventProcessor::MoveQueuedEventsToExecuting() {
    // The lock covers the move and not the running, so an action may itself call Post or
    // QueueEvent without deadlock.
    std::lock_guard lock(queue_->m_queueLock);
    for (auto& action : queue_->m_queuedEvents) m_executingEvents.push_back(std::move(action));
    queue_->m_queuedEvents.clear();
}

// Stops serving: unregisters this instance and drops what was queued in it.
void EventProcessor::Retire() {
    {
        std::lock_guard lock(s_instanceLock);
        if (s_instance == this) {
            s_instance = nullptr;
            s_queue.reset();
        }
    }
    {
        std::lock_guard lock(queue_->m_queueLock);
        queue_->closed = true;
        queue_->m_queuedEvents.clear();
    }
    m_executingEvents.clear();
}

}  // namespace Voice

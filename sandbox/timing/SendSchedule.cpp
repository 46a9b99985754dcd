/*
 * Keeps scripted messages in one list until their rules let them go. Add and Wrote lead to Run,
 * which takes out one due message at a time, writes it and releases those held for it, so one
 * message can set off a chain within a single call. A held message has a non-empty "after"; once
 * that is cleared, only its due time counts.
 */
#include "sandbox/timing/SendSchedule.h"

#include <algorithm>

namespace Sandbox {

void SendSchedule::Add(int64_t nowMs, uint64_t client, std::string name, const MessageTiming& timing, Write write) {
    Item item;
    item.atMs = nowMs + std::max<int64_t>(timing.delayMs, 0);
    item.seq = nextSeq_++;
    item.client = client;
    item.name = std::move(name);
    item.after = timing.after;
    item.twiceGapMs = timing.twiceGapMs;
    item.drop = timing.drop;
    item.write = std::move(write);
    items_.push_back(std::move(item));
    Run(nowMs);
}

void SendSchedule::Wrote(int64_t nowMs, uint64_t client, const std::string& name) {
    if (items_.empty()) return;
    Release(nowMs, client, name);
    Run(nowMs);
}

void SendSchedule::Release(int64_t atMs, uint64_t client, const std::string& name) {
    for (Item& item : items_) {
        if (item.after.empty() || item.client != client || (item.after != name && item.after != "*")) continue;
        LetGo(item, atMs, false);
    }
}

void SendSchedule::LetGo(Item& item, int64_t atMs, bool atSettle) {
    item.after.clear();
    // A release never shortens a delay: due at 1000 and released at 400, it goes at 1000; released
    // at 1500, it goes at 1500.
    item.atMs = std::max(item.atMs, atMs);
    // The callers are walking items_ here, so the callback must not add messages.
    if (onRelease) onRelease({atMs, item.client, item.name, atSettle});
}

void SendSchedule::ReleaseAll(int64_t nowMs) {
    for (Item& item : items_)
        if (!item.after.empty()) LetGo(item, nowMs, true);
    Run(nowMs);
}

void SendSchedule::Note(int64_t atMs, const Item& item) {
    if (keepLog) log_.push_back({atMs, item.client, item.name, item.copy, item.drop});
}

std::optional<int64_t> SendSchedule::Run(int64_t nowMs) {
    for (;;) {
        // The earliest message that is due and not held; equal times in the order they were added.
        auto next = items_.end();
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (!it->after.empty() || it->atMs > nowMs) continue;
            if (next == items_.end() || std::pair(it->atMs, it->seq) < std::pair(next->atMs, next->seq)) next = it;
        }
        if (next == items_.end()) break;
        Item item = std::move(*next);
        items_.erase(next);
        Note(item.atMs, item);
        // A dropped message releases nothing held for its name.
        if (item.drop) continue;
        // Taken out first: the writer may add messages of its own.
        if (item.write) item.write();
        // Uses the due time, not nowMs, so a late Run does not shift the chain.
        Release(item.atMs, item.client, item.name);
        if (item.twiceGapMs && item.copy == 1) {
            Item second = item;
            // First copy due at 1000 with a gap of 300: the second is due at 1300, and copy 2
            // stops a third.
            second.copy = 2;
            second.seq = nextSeq_++;
            second.atMs = item.atMs + *item.twiceGapMs;
            items_.push_back(std::move(second));
        }
    }
    std::optional<int64_t> due;
    for (const Item& item : items_)
        if (item.after.empty() && (!due || item.atMs < *due)) due = item.atMs;
    return due;
}

}  // namespace Sandbox

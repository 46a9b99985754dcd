/*
 * Holds secrets in a map and wipes each value before it is replaced, erased or destroyed; Write
 * and Erase have no failure result.
 */
#include "platform/credentials/MemoryCredentialStore.h"

namespace Platform {

MemoryCredentialStore::~MemoryCredentialStore() {
    for (auto& [name, secret] : entries_) WipeSecret(secret);
}

std::optional<std::string> MemoryCredentialStore::Read(const std::string& entry) {
    auto it = entries_.find(entry);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

bool MemoryCredentialStore::Write(const std::string& entry, const std::string& secret) {
    auto& slot = entries_[entry];
    // Wiped before the assignment, since a longer value may move to new memory and release the old
    // bytes unwiped.
    WipeSecret(slot);
    slot = secret;
    return true;
}

bool MemoryCredentialStore::Erase(const std::string& entry) {
    auto it = entries_.find(entry);
    if (it != entries_.end()) {
        WipeSecret(it->second);
        entries_.erase(it);
    }
    return true;
}

}  // namespace Platform

#pragma once
// MemoryCredentialStore: secrets kept only for the life of the object (tests, and the default
// before the program installs its desktop store). Wiped when erased or replaced.

#include <map>

#include "platform/credentials/CredentialStore.h"

namespace Platform {

class MemoryCredentialStore final : public CredentialStore {
public:
    ~MemoryCredentialStore() override;
    std::optional<std::string> Read(const std::string& entry) override;
    bool Write(const std::string& entry, const std::string& secret) override;
    bool Erase(const std::string& entry) override;
    std::string Kind() const override { return "memory"; }

    size_t Count() const { return entries_.size(); }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace Platform

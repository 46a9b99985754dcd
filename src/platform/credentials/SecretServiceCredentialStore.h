#pragma once
// SecretServiceCredentialStore: secrets kept by the desktop's Secret Service (the session's
// keyring) through libsecret, one item per entry under a schema named after the program. The
// keyring encrypts and unlocks them with the user's session; the client never sees its key.

#include "platform/credentials/CredentialStore.h"

namespace Platform {

class SecretServiceCredentialStore final : public CredentialStore {
public:
    // `appId` names the schema ("<appId>.Credential") and labels the items.
    explicit SecretServiceCredentialStore(std::string appId);
    ~SecretServiceCredentialStore() override;

    std::optional<std::string> Read(const std::string& entry) override;
    bool Write(const std::string& entry, const std::string& secret) override;
    bool Erase(const std::string& entry) override;
    std::string Kind() const override { return "secret-service"; }

    // True when a session bus is configured and a Secret Service owns (or can be started for)
    // its well-known name. Never starts a bus of its own.
    static bool Available();

private:
    struct Schema;
    std::string appId_;
    std::string schemaName_;
    std::unique_ptr<Schema> schema_;
};

}  // namespace Platform

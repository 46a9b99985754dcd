#pragma once
// CredentialStore: protected storage for the few secrets the player asks the client to remember
// (the password of the login form). Entries are named texts; a secret never goes through the
// plain settings store or the log. Implementations: the desktop's Secret Service (libsecret), an
// encrypted file readable only by its user, and one in memory for tests.
//
// Calls run on the main thread and are quick; a store that cannot be used reports a failure
// (logged without the secret) and the caller carries on without the remembered value.

#include <memory>
#include <optional>
#include <string>

namespace Platform {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // The remembered secret, or none when there is none or the store cannot be read.
    virtual std::optional<std::string> Read(const std::string& entry) = 0;
    // Remembers `secret` under `entry`, replacing what was there; false when it could not be kept.
    virtual bool Write(const std::string& entry, const std::string& secret) = 0;
    // Forgets the entry; true when it is gone afterwards (also when it never existed).
    virtual bool Erase(const std::string& entry) = 0;
    // What kind of storage this is, for the start-up log ("secret-service", "encrypted-file",
    // "memory").
    virtual std::string Kind() const = 0;

    // The program's store (an in-memory one until the program installs its own).
    static CredentialStore& Shared();
    // Installs `store` as the shared one (none restores the in-memory default). The caller keeps
    // ownership.
    static void SetShared(CredentialStore* store);

    // The desktop store for `appId`: the Secret Service when it is reachable on the session bus,
    // otherwise an encrypted file under `dataDir` whose key lives in the user's own configuration
    // folder (see EncryptedFileCredentialStore).
    static std::unique_ptr<CredentialStore> OpenDesktop(const std::string& dataDir, const std::string& appId);
};

// Overwrites a buffer that held a secret before it is released.
void WipeSecret(std::string& secret);

}  // namespace Platform

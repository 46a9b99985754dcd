/*
 * Decides which credential store the program gets. Shared returns the installed pointer or else an
 * in-memory store built on first use, while OpenDesktop only builds a store: it becomes the shared
 * one through a separate SetShared call.
 */
#include "platform/credentials/CredentialStore.h"

#include <openssl/crypto.h>

#include "platform/credentials/EncryptedFileCredentialStore.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/credentials/SecretServiceCredentialStore.h"
#include "platform/engine/core/Log.h"

namespace Platform {

namespace {
CredentialStore* g_shared = nullptr;

CredentialStore& Fallback() {
    static MemoryCredentialStore store;
    return store;
}
}  // namespace

CredentialStore& CredentialStore::Shared() { return g_shared ? *g_shared : Fallback(); }

// Only the pointer is kept, so the caller must install another store, or null, before destroying
// this one.
void CredentialStore::SetShared(CredentialStore* store) { g_shared = store; }

std::unique_ptr<CredentialStore> CredentialStore::OpenDesktop(const std::string& dataDir, const std::string& appId) {
    if (SecretServiceCredentialStore::Available()) {
        Log::Info("remembered credentials: the desktop's secret service");
        return std::make_unique<SecretServiceCredentialStore>(appId);
    }
    std::string keyPath = EncryptedFileCredentialStore::DefaultKeyPath(appId);
    if (keyPath.empty()) keyPath = dataDir + "/credentials.key";
    Log::Info("remembered credentials: an encrypted file of this user");
    return std::make_unique<EncryptedFileCredentialStore>(dataDir + "/credentials.bin", keyPath);
}

void WipeSecret(std::string& secret) {
    // clear() alone leaves the bytes in memory, and a plain fill just before release may be
    // optimised away; OPENSSL_cleanse is not.
    if (!secret.empty()) OPENSSL_cleanse(secret.data(), secret.size());
    secret.clear();
}

}  // namespace Platform

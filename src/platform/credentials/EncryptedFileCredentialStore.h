#pragma once
// EncryptedFileCredentialStore: the fallback where no Secret Service runs. The entries are sealed
// with AES-256-GCM (a fresh nonce on every save) in one file; the 32-byte key is a random key of
// the user, kept in a file of its own in the user's configuration folder. Both files are created
// readable and writable by their owner only (0600, folders 0700), and a key file that is not the
// user's own or that others may read is refused rather than used. Saves replace the file
// atomically, so a crash leaves the previous entries or the new ones, never a torn file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/credentials/CredentialStore.h"

namespace Platform {

class EncryptedFileCredentialStore final : public CredentialStore {
public:
    EncryptedFileCredentialStore(std::string storePath, std::string keyPath);

    std::optional<std::string> Read(const std::string& entry) override;
    bool Write(const std::string& entry, const std::string& secret) override;
    bool Erase(const std::string& entry) override;
    std::string Kind() const override { return "encrypted-file"; }

    const std::string& StorePath() const { return storePath_; }
    const std::string& KeyPath() const { return keyPath_; }

    // "$XDG_CONFIG_HOME/<appId>/credentials.key", else "$HOME/.config/<appId>/credentials.key";
    // empty when neither variable names a folder.
    static std::string DefaultKeyPath(const std::string& appId);

    static constexpr size_t KeySize = 32;
    static constexpr size_t MaxFileSize = 1 << 20;

private:
    using Entries = std::map<std::string, std::string>;
    enum class LoadResult { Ok, Missing, Failed };

    LoadResult Load(Entries& out) const;
    bool Save(const Entries& entries) const;
    // The key, made on first use when `create`; none (logged) when it is unusable.
    std::optional<std::vector<uint8_t>> Key(bool create) const;

    std::string storePath_;
    std::string keyPath_;
};

}  // namespace Platform

/*
 * Keeps named secrets in one sealed file and its key in another. Read, Write and Erase each start
 * with Load, which decrypts and parses the whole file into a map; Write and Erase then change that
 * map and hand it to Save, which seals it under a new nonce and swaps the file in by rename. The
 * object holds only the two paths, so no decrypted entry stays in it between calls, and the maps
 * are wiped before each call returns. A missing key is created only on the way through Save.
 */
#include "platform/credentials/EncryptedFileCredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/crypto/AesGcm.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/engine/core/Log.h"

namespace Platform {

namespace {

// Starts the file and is also passed to the cipher as associated data, so it is authenticated
// although it is stored in the clear.
constexpr char kMagic[4] = {'P', 'C', 'S', '1'};
constexpr size_t kNonceSize = 12;

// Zeroes a byte buffer that held key or plain text before it is freed.
struct Wiped {
    std::vector<uint8_t> bytes;
    ~Wiped() {
        if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
    }
};

std::string Errno() { return std::strerror(errno); }

// Lowest byte first, whatever the machine's own order: 258 is written as 02 01 00 00. GetU32 reads
// the same order back.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Needs pos <= in.size(), or the unsigned subtraction would wrap; pos moves only on success, which
// keeps that true from call to call.
bool GetU32(const std::vector<uint8_t>& in, size_t& pos, uint32_t& v) {
    if (in.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[pos + i]) << (8 * i);
    pos += 4;
    return true;
}

bool GetText(const std::vector<uint8_t>& in, size_t& pos, std::string& out) {
    uint32_t n = 0;
    // The length is compared with the bytes left, not added to pos, so a huge stored value cannot
    // overflow the check. With 10 bytes left, a length of 11 fails and nothing is copied.
    if (!GetU32(in, pos, n) || in.size() - pos < n) return false;
    out.assign(reinterpret_cast<const char*>(in.data() + pos), n);
    pos += n;
    return true;
}

// Reads a whole file opened without following links; the file must belong to the user.
enum class FileRead { Ok, Missing, Failed };
FileRead ReadOwnFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& out, struct stat* info) {
    // O_NOFOLLOW covers the last part of the path only: a link there makes the open fail, while
    // links among the parent folders are still followed.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return FileRead::Missing;
        Log::Error("credential store: cannot open " + path + ": " + Errno());
        return FileRead::Failed;
    }
    struct stat st {};
    // The checks use the open descriptor rather than the path, so they describe the very file that
    // is read below, even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error("credential store: " + path + " is not a regular file");
        ::close(fd);
        return FileRead::Failed;
    }
    if (st.st_uid != ::geteuid()) {
        Log::Error("credential store: " + path + " belongs to another user; not used");
        ::close(fd);
        return FileRead::Failed;
    }
    // Checked before the buffer is sized, which bounds the allocation. For the key file the limit
    // is KeySize, so one of 33 bytes is refused here and one of 31 by the size check in Key.
    if (static_cast<uint64_t>(st.st_size) > maxSize) {
        Log::Error("credential store: " + path + " is too large");
        ::close(fd);
        return FileRead::Failed;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended before the size fstat gave; the comparison after the loop
        // turns that into a failure.
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got != out.size()) {
        Log::Error("credential store: short read of " + path);
        return FileRead::Failed;
    }
    if (info) *info = st;
    return FileRead::Ok;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    // write may accept fewer bytes than asked, so the loop advances by what was taken until
    // nothing is left.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the folder of `path` (and missing parents) readable by the user only.
bool MakeParent(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    if (std::filesystem::is_directory(parent, ec)) return true;
    // Builds the path one part at a time, for example /home, then /home/u, then /home/u/.config.
    // Folders that already exist keep their mode, and EEXIST is accepted because another process
    // may create the same folder between the check and mkdir.
    std::filesystem::path built;
    for (const auto& part : parent) {
        built /= part;
        if (std::filesystem::is_directory(built, ec)) continue;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            Log::Error("credential store: cannot make folder " + built.string() + ": " + Errno());
            return false;
        }
    }
    return true;
}

// A new or renamed directory entry is sure to survive a power loss only once the folder itself is
// synced. This is best effort: the file's contents are already synced, so a failure here is not
// reported.
void SyncFolder(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

EncryptedFileCredentialStore::EncryptedFileCredentialStore(std::string storePath, std::string keyPath)
    : storePath_(std::move(storePath)), keyPath_(std::move(keyPath)) {}

std::string EncryptedFileCredentialStore::DefaultKeyPath(const std::string& appId) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Relative values are passed over, since they would make the key's place depend on the working
    // directory.
    if (xdg && *xdg == '/') return std::string(xdg) + "/" + appId + "/credentials.key";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.config/" + appId + "/credentials.key";
    return {};
}

std::optional<std::vector<uint8_t>> EncryptedFileCredentialStore::Key(bool create) const {
    if (keyPath_.empty()) {
        Log::Error("credential store: no folder for the key");
        return std::nullopt;
    }
    Wiped key;
    struct stat st {};
    switch (ReadOwnFile(keyPath_, KeySize, key.bytes, &st)) {
    case FileRead::Ok:
        // 077 selects the group and other bits: mode 0600 gives 0 and passes, 0640 gives 040 and
        // is refused.
        if ((st.st_mode & 077) != 0) {
            Log::Error("credential store: the key file " + keyPath_ + " is open to other users; not used");
            return std::nullopt;
        }
        if (key.bytes.size() != KeySize) {
            Log::Error("credential store: the key file " + keyPath_ + " is damaged");
            return std::nullopt;
        }
        // Returns a copy, and the local buffer is wiped on the way out; Load and Save put their
        // copy into a Wiped of their own.
        return key.bytes;
    case FileRead::Failed:
        return std::nullopt;
    case FileRead::Missing:
        break;
    }
    // Load asks without creating, because a new random key could not open a file that is already
    // sealed.
    if (!create) return std::nullopt;
    key.bytes = Crypto::SecureRandom::Bytes(KeySize);
    if (key.bytes.size() != KeySize) {
        Log::Error("credential store: no secure random source for the key");
        return std::nullopt;
    }
    if (!MakeParent(keyPath_)) return std::nullopt;
    // O_EXCL lets only one process create the key; without it a second one could overwrite a key
    // that already seals a store.
    int fd = ::open(keyPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return Key(false);  // made by another process meanwhile
        Log::Error("credential store: cannot make the key file " + keyPath_ + ": " + Errno());
        return std::nullopt;
    }
    // The umask can remove bits from the mode given to open, so fchmod sets it exactly.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.bytes.data(), key.bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // A partly written key would be refused by every later call, so it is removed and the next
    // save can start afresh.
    if (!ok) {
        Log::Error("credential store: cannot write the key file " + keyPath_);
        ::unlink(keyPath_.c_str());
        return std::nullopt;
    }
    SyncFolder(keyPath_);
    return key.bytes;
}

EncryptedFileCredentialStore::LoadResult EncryptedFileCredentialStore::Load(Entries& out) const {
    out.clear();
    std::vector<uint8_t> file;
    switch (ReadOwnFile(storePath_, MaxFileSize, file, nullptr)) {
    case FileRead::Missing: return LoadResult::Missing;
    case FileRead::Failed: return LoadResult::Failed;
    case FileRead::Ok: break;
    }
    // The length check comes first: it keeps memcmp and the subspans below inside the buffer.
    if (file.size() < sizeof kMagic + kNonceSize + Crypto::kAesGcmTagSize ||
        std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) {
        Log::Error("credential store: " + storePath_ + " is not a credential file");
        return LoadResult::Failed;
    }
    auto key = Key(false);
    if (!key) {
        Log::Error("credential store: the key of " + storePath_ + " is missing or unusable");
        return LoadResult::Failed;
    }
    Wiped keyBytes{std::move(*key)};
    std::span<const uint8_t> all(file);
    auto plain = Crypto::AesGcmDecrypt(keyBytes.bytes, all.subspan(sizeof kMagic, kNonceSize),
                                       all.first(sizeof kMagic), all.subspan(sizeof kMagic + kNonceSize));
    if (!plain) {
        Log::Error("credential store: " + storePath_ + " does not open with the user's key (altered or another key)");
        return LoadResult::Failed;
    }
    Wiped text{std::move(*plain)};
    size_t pos = 0;
    uint32_t count = 0;
    bool ok = GetU32(text.bytes, pos, count);
    // The count is not trusted for any allocation; if it is too large, GetText runs out of bytes
    // and ends the loop.
    for (uint32_t i = 0; ok && i < count; ++i) {
        std::string name, secret;
        ok = GetText(text.bytes, pos, name) && GetText(text.bytes, pos, secret);
        if (ok) out[name] = std::move(secret);
        WipeSecret(secret);
    }
    // Bytes left over count as damage too. The result is all or nothing, so a caller never sees
    // part of the entries.
    if (!ok || pos != text.bytes.size()) {
        for (auto& [n, s] : out) WipeSecret(s);
        out.clear();
        Log::Error("credential store: " + storePath_ + " is damaged");
        return LoadResult::Failed;
    }
    return LoadResult::Ok;
}

bool EncryptedFileCredentialStore::Save(const Entries& entries) const {
    Wiped text;
    // The plain text is a count, then a length and bytes for each name and secret. One entry "pw"
    // with secret "abc" takes 4 + 4 + 2 + 4 + 3 = 17 bytes.
    PutU32(text.bytes, static_cast<uint32_t>(entries.size()));
    for (const auto& [name, secret] : entries) {
        PutU32(text.bytes, static_cast<uint32_t>(name.size()));
        text.bytes.insert(text.bytes.end(), name.begin(), name.end());
        PutU32(text.bytes, static_cast<uint32_t>(secret.size()));
        text.bytes.insert(text.bytes.end(), secret.begin(), secret.end());
    }
    // The 64 bytes leave room for the mark, nonce and tag, so Load does not refuse as too large a
    // file written here. Plain text of up to 1048576 - 64 = 1048512 bytes is accepted.
    if (text.bytes.size() + 64 > MaxFileSize) {
        Log::Error("credential store: too much to keep");
        return false;
    }
    auto key = Key(true);
    if (!key) return false;
    Wiped keyBytes{std::move(*key)};
    // GCM loses its protection if a nonce is used twice with one key, so each save must draw a new
    // one.
    std::vector<uint8_t> nonce = Crypto::SecureRandom::Bytes(kNonceSize);
    if (nonce.size() != kNonceSize) {
        Log::Error("credential store: no secure random source for the nonce");
        return false;
    }
    std::span<const uint8_t> magic(reinterpret_cast<const uint8_t*>(kMagic), sizeof kMagic);
    auto sealed = Crypto::AesGcmEncrypt(keyBytes.bytes, nonce, magic, text.bytes);
    if (!sealed) {
        Log::Error("credential store: sealing failed");
        return false;
    }
    std::vector<uint8_t> file(magic.begin(), magic.end());
    file.insert(file.end(), nonce.begin(), nonce.end());
    file.insert(file.end(), sealed->begin(), sealed->end());

    if (!MakeParent(storePath_)) return false;
    // The temporary file sits beside the real one because rename is atomic only within one file
    // system. A leftover from an interrupted save is unlinked first, or O_EXCL would make every
    // later save fail.
    const std::string tmp = storePath_ + ".tmp";
    ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("credential store: cannot write " + tmp + ": " + Errno());
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, file.data(), file.size()) && ::fsync(fd) == 0;
    // close stands on the left of && so that it runs even after a failed write; it can also report
    // a late write error.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), storePath_.c_str()) != 0) {
        Log::Error("credential store: cannot replace " + storePath_ + ": " + Errno());
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(storePath_);
    return true;
}

std::optional<std::string> EncryptedFileCredentialStore::Read(const std::string& entry) {
    Entries entries;
    if (Load(entries) != LoadResult::Ok) return std::nullopt;
    std::optional<std::string> found;
    if (auto it = entries.find(entry); it != entries.end()) found = it->second;
    for (auto& [n, s] : entries) WipeSecret(s);
    return found;
}

bool EncryptedFileCredentialStore::Write(const std::string& entry, const std::string& secret) {
    Entries entries;
    // A missing file starts an empty store silently. After a failed load the map is empty too, so
    // a successful Save replaces the old file and its other entries; if the key file exists but is
    // refused, Save fails and the old file stays.
    if (Load(entries) == LoadResult::Failed)
        Log::Warning("credential store: starting a new store in place of the unreadable one");
    auto& slot = entries[entry];
    WipeSecret(slot);
    slot = secret;
    bool ok = Save(entries);
    for (auto& [n, s] : entries) WipeSecret(s);
    return ok;
}

bool EncryptedFileCredentialStore::Erase(const std::string& entry) {
    Entries entries;
    switch (Load(entries)) {
    case LoadResult::Missing: return true;
    // Unlike Write, this does not replace an unreadable file: whether the entry is in it cannot be
    // known, so it cannot be reported as gone.
    case LoadResult::Failed: return false;
    case LoadResult::Ok: break;
    }
    auto it = entries.find(entry);
    bool ok = true;
    // An unknown entry needs no save. Erasing the last one still writes a file, with a count of 0.
    if (it != entries.end()) {
        WipeSecret(it->second);
        entries.erase(it);
        ok = Save(entries);
    }
    for (auto& [n, s] : entries) WipeSecret(s);
    return ok;
}

}  // namespace Platform

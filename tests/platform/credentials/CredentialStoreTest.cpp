// The credential stores: the same contract for every kind, and the encrypted file's protection
// (owner-only files, sealed content, refusal of foreign or open keys, atomic replacement).

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "platform/credentials/EncryptedFileCredentialStore.h"
#include "platform/credentials/MemoryCredentialStore.h"
#include "platform/engine/core/Log.h"

namespace fs = std::filesystem;
using Platform::CredentialStore;
using Platform::EncryptedFileCredentialStore;

namespace {

// Gives an empty folder inside the build tree. The same name in one process gives the same path,
// so a second call wipes what the first one held; the cases that share "spoiled" rely on this to
// start clean.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::path(PORTAL_BINARY_DIR) / "test-data" / "credentials" /
                   (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Reads the file byte for byte, with no newline or whitespace handling. A file that cannot be
// opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps just the permission bits, without the file type. The struct starts zeroed, so a missing
// file gives 0, which matches none of the expected modes.
unsigned Mode(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// A kind of store with a function that builds it in a given folder, so that one contract test can
// run on every kind.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<CredentialStore>(const fs::path&)> make;
};

// googletest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const StoreKind& k, std::ostream* os) { *os << k.name; }

class CredentialStoreContract : public ::testing::TestWithParam<StoreKind> {};

}  // namespace

TEST_P(CredentialStoreContract, RemembersReplacesAndForgets) {
    fs::path dir = FreshDir(GetParam().name);
    auto store = GetParam().make(dir);
    EXPECT_FALSE(store->Read("login").has_value());
    EXPECT_TRUE(store->Erase("login"));  // forgetting nothing is fine

    EXPECT_TRUE(store->Write("login", "s3cr\xc3\xa9t pw"));
    // The length is given because a plain literal would end at the nul byte and store "with"; 4 +
    // 1 + 3 makes 8.
    EXPECT_TRUE(store->Write("other", std::string("with\0nul", 8)));
    // Read returns an optional, and an empty one is unequal to any string, so this also checks
    // that the entry exists.
    EXPECT_EQ(store->Read("login"), "s3cr\xc3\xa9t pw");
    EXPECT_EQ(store->Read("other"), std::string("with\0nul", 8));

    EXPECT_TRUE(store->Write("login", ""));  // an empty password is a value, not "none"
    EXPECT_EQ(store->Read("login"), "");

    EXPECT_TRUE(store->Erase("login"));
    EXPECT_FALSE(store->Read("login").has_value());
    // Erasing one entry leaves the others alone.
    EXPECT_EQ(store->Read("other"), std::string("with\0nul", 8));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CredentialStoreContract,
    ::testing::Values(StoreKind{"memory", [](const fs::path&) { return std::make_unique<Platform::MemoryCredentialStore>(); }},
                      StoreKind{"file", [](const fs::path& d) {
                                    // The folder "keys" does not exist yet, so the store has to
                                    // create it.
                                    return std::make_unique<EncryptedFileCredentialStore>((d / "store.bin").string(),
                                                                                          (d / "keys/user.key").string());
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncryptedFileCredentialStore, FilesAreTheUsersOwnAndSealed) {
    fs::path dir = FreshDir("sealed");
    // Neither data nor cfg/app exists, so the modes checked below are those the store itself
    // chose.
    const fs::path storePath = dir / "data/store.bin", keyPath = dir / "cfg/app/user.key";
    {
        EncryptedFileCredentialStore store(storePath.string(), keyPath.string());
        ASSERT_TRUE(store.Write("login", "hunter2-unique-marker"));
    }
    EXPECT_EQ(Mode(storePath), 0600u);
    EXPECT_EQ(Mode(keyPath), 0600u);
    EXPECT_EQ(Mode(keyPath.parent_path()), 0700u);
    EXPECT_EQ(fs::file_size(keyPath), EncryptedFileCredentialStore::KeySize);
    // A save leaves no temporary file beside the store.
    EXPECT_FALSE(fs::exists(storePath.string() + ".tmp"));
    const std::string bytes = Slurp(storePath);
    EXPECT_EQ(bytes.find("hunter2"), std::string::npos);
    EXPECT_EQ(bytes.find("login"), std::string::npos);  // entry names are sealed too

    // A new instance (the next run) reads it back.
    EncryptedFileCredentialStore again(storePath.string(), keyPath.string());
    EXPECT_EQ(again.Read("login"), "hunter2-unique-marker");

    // Each save takes a fresh nonce: the same content seals differently.
    ASSERT_TRUE(again.Write("login", "hunter2-unique-marker"));
    EXPECT_NE(Slurp(storePath), bytes);
}

TEST(EncryptedFileCredentialStore, UnusableFilesAreRefusedWithoutLeakingTheSecret) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& store, const fs::path& key)> spoil;
        bool writeStillWorks;  // a damaged store is replaced; a bad key is never used
    };
    const Case cases[] = {
        {"altered byte", [](const fs::path& s, const fs::path&) {
             // Flips one bit in the middle and keeps the length, so the change can be noticed only
             // by checking the content.
             std::string b = Slurp(s);
             b[b.size() / 2] ^= 0x01;
             std::ofstream(s, std::ios::binary | std::ios::trunc) << b;
         }, true},
        {"truncated", [](const fs::path& s, const fs::path&) { fs::resize_file(s, 10); }, true},
        {"another key", [](const fs::path&, const fs::path& k) {
             // Overwriting in place keeps the mode at 0600, so the key is not refused for being
             // open to others; it simply does not fit the sealed file.
             std::ofstream(k, std::ios::binary | std::ios::trunc) << std::string(32, 'k');
         }, true},
        {"key open to others", [](const fs::path&, const fs::path& k) { ::chmod(k.c_str(), 0644); }, false},
        {"key is a link", [](const fs::path&, const fs::path& k) {
             // The link leads to the right key with the right mode, so the link alone is the
             // reason for the refusal.
             fs::path real = k.string() + ".real";
             fs::rename(k, real);
             fs::create_symlink(real, k);
         }, false},
        {"key missing", [](const fs::path&, const fs::path& k) { fs::remove(k); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = FreshDir("spoiled");
        const fs::path storePath = dir / "store.bin", keyPath = dir / "user.key";
        EncryptedFileCredentialStore store(storePath.string(), keyPath.string());
        ASSERT_TRUE(store.Write("login", "hunter2-unique-marker"));
        c.spoil(storePath, keyPath);

        Platform::LogCapture log;
        // The same store object wrote the entry a moment ago, so this also shows that Read goes
        // back to the files and does not answer from memory.
        EXPECT_FALSE(store.Read("login").has_value());
        EXPECT_GE(log.Count(Platform::LogLevel::Error), 1u);
        // With a damaged store or a changed or missing key the write starts a new store. With an
        // open or linked key it must fail, since sealing under that key would go against the
        // refusal.
        EXPECT_EQ(store.Write("login", "next-marker"), c.writeStillWorks);
        if (c.writeStillWorks) {
            EXPECT_EQ(store.Read("login"), "next-marker");
        }
        // Neither the old secret nor the new one may appear in the log, even when reading or
        // writing fails.
        EXPECT_FALSE(log.Contains("hunter2"));
        EXPECT_FALSE(log.Contains("next-marker"));
    }
}

// The Secret Service store against a real keyring daemon on a private session bus: the test runs
// itself again inside a fresh bus with an unlocked keyring in a throw-away home folder.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/credentials/CredentialStore.h"
#include "platform/credentials/SecretServiceCredentialStore.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kChildFlag = "PORTAL_SECRET_SERVICE_CHILD";

bool OnPath(const char* tool) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string all(path);
    size_t start = 0;
    while (start <= all.size()) {
        size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        if (::access((all.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

TEST(SecretServiceCredentialStore, KeepsEntriesInTheSessionKeyring) {
    if (std::getenv(kChildFlag)) {
        // Inside the private session: the real service.
        ASSERT_TRUE(Platform::SecretServiceCredentialStore::Available());
        auto store = Platform::CredentialStore::OpenDesktop(std::getenv("HOME"), "portal-test");
        ASSERT_EQ(store->Kind(), "secret-service");
        EXPECT_FALSE(store->Read("login").has_value());
        EXPECT_TRUE(store->Write("login", "first"));
        EXPECT_TRUE(store->Write("login", "s3cr\xc3\xa9t"));
        EXPECT_TRUE(store->Write("other", "kept"));
        EXPECT_EQ(store->Read("login"), "s3cr\xc3\xa9t");
        Platform::SecretServiceCredentialStore again("portal-test");
        EXPECT_EQ(again.Read("login"), "s3cr\xc3\xa9t");
        EXPECT_TRUE(again.Erase("login"));
        EXPECT_FALSE(store->Read("login").has_value());
        EXPECT_EQ(store->Read("other"), "kept");
        Platform::SecretServiceCredentialStore foreign("another-app");
        EXPECT_FALSE(foreign.Read("other").has_value());  // the schema separates programs
        return;
    }
    if (!OnPath("dbus-run-session") || !OnPath("gnome-keyring-daemon"))
        GTEST_SKIP() << "no session bus tools or keyring daemon on this machine";

    fs::path home = fs::path(PORTAL_BINARY_DIR) / "test-data" / "keyring" / std::to_string(::getpid());
    fs::remove_all(home);
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);
    char self[4096] = {};
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const std::string script =
        "export HOME='" + home.string() + "' XDG_RUNTIME_DIR='" + (home / "run").string() + "' XDG_DATA_HOME='" +
        (home / "data").string() + "' XDG_CONFIG_HOME='" + (home / "config").string() + "' " + kChildFlag +
        "=1; printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 || exit 3; "
        "exec '" + std::string(self) + "' --gtest_filter=SecretServiceCredentialStore.KeepsEntriesInTheSessionKeyring";
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::execlp("timeout", "timeout", "60", "dbus-run-session", "--", "sh", "-c", script.c_str(), (char*)nullptr);
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run inside the private session failed";
    // The keyring daemon leaves on its own once the bus has ended and removes its sockets as it
    // goes, so a file can vanish under the clean-up: it goes on until the folder is gone.
    std::error_code ec;
    for (int tries = 0; tries < 100 && fs::exists(home, ec); ++tries) fs::remove_all(home, ec);
}

TEST(SecretServiceCredentialStore, NotAvailableWithoutASessionBus) {
    const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string keep = saved ? saved : "";
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(Platform::SecretServiceCredentialStore::Available());
    fs::path dir = fs::path(PORTAL_BINARY_DIR) / "test-data" / "desktop" / std::to_string(::getpid());
    EXPECT_EQ(Platform::CredentialStore::OpenDesktop(dir.string(), "portal-test")->Kind(), "encrypted-file");
    if (saved) ::setenv("DBUS_SESSION_BUS_ADDRESS", keep.c_str(), 1);
}

/*
 * Validates an address, then starts xdg-open on it without waiting; the child's pid is kept so
 * that a later Open() or the destructor can collect its exit status.
 */
#include "platform/engine/device/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "platform/engine/core/Log.h"

extern char** environ;

namespace Platform {

bool DesktopUrlOpener::IsOpenable(const std::string& url) {
    if (url.size() > 8192) return false;
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool http = lower.rfind("http://", 0) == 0, https = lower.rfind("https://", 0) == 0;
    if (!http && !https) return false;
    if (url.size() <= (http ? 7u : 8u)) return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fail the test.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool DesktopUrlOpener::Open(const std::string& url) {
    Reap();
    if (!IsOpenable(url)) {
        Log::Error("refused to open an address that is not http or https");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string prog = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    // Success means the process started, not that a page opened.
    const int rc = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Error("cannot start xdg-open to open an address");
        return false;
    }
    children_.push_back(pid);
    return true;
}

void DesktopUrlOpener::Reap() {
    // waitpid gives 0 while the child runs; its pid or -1 drops the entry.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

DesktopUrlOpener::~DesktopUrlOpener() { Reap(); }

}  // namespace Platform

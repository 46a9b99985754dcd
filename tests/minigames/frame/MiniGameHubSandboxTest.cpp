// The real mini-game hub client against the sandbox hub program serving "/miniGameHub" with the
// demo's mini-game scenario: connect, an enter call, the pushes that answer it, a close on request.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "MiniGameHubFixture.h"
#include "core/VerrinLocalization.h"

#ifndef PORTAL_HUB_SERVER
#define PORTAL_HUB_SERVER ""
#endif

namespace MiniGameTest {
namespace {

// The sandbox hub program as a child: it prints its addresses on one line and serves until its
// standard input closes.
class HubServerProcess {
public:
    bool Start(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return false;
        std::string program = PORTAL_HUB_SERVER;
        std::vector<std::string> copy = args;
        std::vector<char*> argv{program.data()};
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        // The first line, within 20 s.
        std::string line;
        pollfd fd{out[0], POLLIN, 0};
        for (int waited = 0; waited < 20000 && line.find('\n') == std::string::npos; waited += 100) {
            if (poll(&fd, 1, 100) <= 0) continue;
            char buffer[1024];
            ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0) break;
            line.append(buffer, static_cast<size_t>(n));
        }
        close(out[0]);
        auto json = nlohmann::json::parse(line.substr(0, line.find('\n')), nullptr, false);
        if (!json.is_object() || !json.contains("core")) return false;
        url = json["core"].get<std::string>();
        return true;
    }
    ~HubServerProcess() {
        if (stdin_ >= 0) close(stdin_);
        if (pid_ > 0) {
            for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(100000);
            if (waitpid(pid_, nullptr, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
    }
    std::string url;

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
};

class MiniGameHubSandboxTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        Platform::Testing::FakeHubPeer::Uninstall();  // the real network, to the real program
    }
};

TEST_F(MiniGameHubSandboxTest, EnterCallPushesAndACloseOnRequestFromTheSandboxProgram) {
    if (std::string(PORTAL_HUB_SERVER).empty()) GTEST_SKIP() << "the sandbox hub program is not built";
    HubServerProcess server;
    ASSERT_TRUE(server.Start({"--core", PORTAL_SOURCE_DIR "/sandbox/scenarios/demo/minigames.json", "--core-path",
                              "/miniGameHub"}));
    ASSERT_TRUE(server.url.ends_with("/miniGameHub")) << server.url;
    LoadedConfig::Domain()->MiniGameHubUrl = server.url;
    AllWindows();

    // Tai Xiu opened first: once connected its enter call brings the rooms, the session and the
    // history, each read as its record.
    hub->InitHub(103);
    ASSERT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 3; }));
    EXPECT_EQ(journal.Take(), (Strings{"taixiu rooms 1 2500000", "taixiu session 41207 1", "taixiu history 2"}));
    EXPECT_TRUE(hub->IsInit);
    EXPECT_FALSE(loading->ActiveSelf());

    // Lucky Wild opened on the live connection: its jackpot comes back at once.
    hub->InitHub(121);
    ASSERT_TRUE(RunUntilReal([&] { return !journal.lines.empty(); }));
    EXPECT_EQ(journal.Take(), (Strings{"luckywild jackpot {\"JackpotFund\":640000}"}));

    // A bet, then the bet the scenario answers with a close: the lost-connection road.
    hub->InitHub(103);
    ASSERT_TRUE(RunUntilReal([&] { return journal.lines.size() >= 3; }));
    journal.Take();
    hub->SetBet(1, 1, 2, 10000);
    ASSERT_TRUE(RunUntilReal([&] { return !journal.lines.empty(); }));
    EXPECT_EQ(journal.Take(), (Strings{"taixiu bets 1 990000"}));
    hub->SetBet(1, 1, 1, 13);
    ASSERT_TRUE(RunUntilReal([&] { return !hub->IsInit; }));
    EXPECT_EQ(ToastText(taiXiu), VerrinLocalization::GetTranslationText("me11"));
    RunFor(4.1);
    EXPECT_FALSE(launcher->TaiXiu->ActiveSelf());
    EXPECT_TRUE(launcher->Vqmm->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest

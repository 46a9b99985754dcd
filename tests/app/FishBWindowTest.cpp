// Fish game B's practice table in the desktop window, played as a person plays it, by real mouse
// clicks and presses of the X server at the rectangles `where` gives: sign in, the Fish B tile,
// and once the game's server has answered the login and dropped the link, the lobby's offline
// button. On the practice table the pointer aims up to the left of the own gun and the mouse
// button is held down: the gun turns there and fires, its shots are charged, a bullet flies to
// the table's edge and bounces off it, and holding on, a kill pays the own seat and flies its
// coins. Back and yes: the lobby shows the portal balance held before the table and none of the
// table's play money. The headless practice road (fishb-offline.txt, by taps and the auto toggle)
// is run too: both see the kill's coins and end in the lobby with the same balances.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sandbox/fish/FishServer.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "support/FishBRoadRun.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"
#include "support/WindowDriving.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::DrivenPortal;
using Platform::Testing::Has;
using Platform::Testing::Line;
using Platform::Testing::ReadFile;
using Platform::Testing::ReplaceAll;
using Platform::Testing::WaitFor;

const std::string kLobby = "/UICanvas/UIManager/LobbyPanel";
const std::string kSeat = "/UICanvas/Room/Seats/Seat2";  // the own seat of the practice table
const std::string kMoney = kSeat + "/ImgBoxMoney/TextMoney";
const std::string kBullet = "/UICanvas/Room/Bullets/Bullet(Clone)";

// The lobby's two balances as the dump shows them.
std::string Balances(const std::string& dump) {
    return Line(dump, kLobby + "/TopLobby/Gem/TextGem") + "\n" + Line(dump, kLobby + "/TopLobby/Mox/TextMox");
}

// The own seat's balance on the screen ("999.300" is 999300); -1 when it is not shown.
long long SeatMoney(const std::string& dump) {
    const std::string line = Line(dump, kMoney);
    const size_t open = line.find('"');
    if (open == std::string::npos) return -1;
    std::string digits;
    for (size_t i = open + 1; i < line.size() && line[i] != '"'; ++i)
        if (line[i] >= '0' && line[i] <= '9') digits += line[i];
    return digits.empty() ? -1 : std::atoll(digits.c_str());
}

// The practice road's servers for the window's run: the fish server with the road's scenario
// (it answers the login, whose settings the practice table needs, and closes the link 5 s
// later), served from a thread of its own, and the HTTP sandbox with the road's scenario; the
// demo's deployment points at them.
struct PracticeServers {
    std::unique_ptr<Sandbox::FishServer> fish;
    Sandbox::HttpSandbox http;
    std::atomic<bool> stop{false};
    std::thread pump;

    bool Start(const fs::path& deployment, std::string* error) {
        const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
        auto scenario = Sandbox::FishScenario::Load((demo / "fishb-offline.fish.json").string(), error);
        if (!scenario) return false;
        fish = std::make_unique<Sandbox::FishServer>(std::move(*scenario));
        if (!fish->Start(error)) return false;
        pump = std::thread([this] {
            while (!stop) {
                fish->Service();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        const uint16_t port = Platform::Testing::FreeLoopbackPort();
        const std::string base = "http://127.0.0.1:" + std::to_string(port);
        std::string text = ReadFile(demo / "fishb-offline.scenario.json");
        ReplaceAll(text, "@SANDBOX@", base);
        ReplaceAll(text, "@FISH@", fish->Address());
        ReplaceAll(text, "@HERE@", demo.string());
        std::string why;
        if (!Sandbox::Scenario::LoadText(text, demo, http, why) || !http.Start(port)) return *error = why, false;
        std::string deploy = ReadFile(demo / "deployment.json");
        const std::string key = fish->ServerKey().ToBase64();
        for (const auto& [mark, value] : std::vector<std::pair<std::string, std::string>>{
                 {"@CHATHUB@", "http://127.0.0.1:1"}, {"@TABLEHUBS@", "http://127.0.0.1:1"}, {"@SANDBOX@", base},
                 {"@FISHAKEY@", key}, {"@FISHBKEY@", key}})
            ReplaceAll(deploy, mark, value);
        std::ofstream(deployment) << deploy;
        return true;
    }
    ~PracticeServers() {
        stop = true;
        if (pump.joinable()) pump.join();
        http.Stop();
    }
};

// A bullet's flight seen through `where`, a sample every `step` seconds: true once it turned
// back at the table's edge (its movement along one axis reversed within `margin` pixels of the
// window's side). The first bullet of the layer is sampled; a jump between two samples means
// another bullet took its place, and the track starts again.
bool SeesABounce(DrivenPortal& run, double seconds, double step = 0.05, double margin = 40) {
    struct Point {
        double x, y;
    };
    std::vector<Point> track;
    for (double waited = 0; waited <= seconds; waited += step) {
        if (auto r = run.Where(kBullet)) {
            const Point p{r->x + r->width / 2, r->y + r->height / 2};
            if (!track.empty() && std::hypot(p.x - track.back().x, p.y - track.back().y) > 120) track.clear();
            track.push_back(p);
            if (track.size() >= 3) {
                const Point &a = track[track.size() - 3], &b = track[track.size() - 2], &c = track.back();
                const bool turnedX = (b.x - a.x) * (c.x - b.x) < 0 && (b.x < margin || b.x > 1280 - margin);
                const bool turnedY = (b.y - a.y) * (c.y - b.y) < 0 && (b.y < margin || b.y > 720 - margin);
                if (turnedX || turnedY) return true;
            }
        } else {
            track.clear();
        }
        run.Send("wait " + std::to_string(step));
    }
    return false;
}

TEST(FishBWindow, PracticeTableAimedAndFiredByMouseBouncesABulletAndAKillPaysTheSeatAsTheRoad) {
    Platform::Testing::VirtualDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    // A program that ended early fails the test by its assertions, not by a write to its pipe.
    signal(SIGPIPE, SIG_IGN);

    // The headless road first, on servers of its own: its lobby before the table, the kill's
    // coins, and the lobby after it.
    Platform::Testing::FishBRoadRun road;
    road.Run("fishb-offline.txt", 150);
    if (HasFatalFailure()) return;
    const std::vector<std::string> dumps = road.Dumps();
    ASSERT_EQ(dumps.size(), 5u) << road.run.out;
    EXPECT_TRUE(Has(dumps[1], "Coin(Clone)")) << dumps[1];
    const std::string roadBefore = Balances(dumps[0]), roadAfter = Balances(dumps[3]);
    ASSERT_NE(Line(dumps[0], kLobby + "/TopLobby/Mox/TextMox"), "") << dumps[0];
    // The portal balance as before; none of the table's play money is left on the lobby.
    EXPECT_EQ(Line(dumps[3], kLobby + "/TopLobby/Mox/TextMox"), Line(dumps[0], kLobby + "/TopLobby/Mox/TextMox"));
    EXPECT_FALSE(Has(roadAfter, "1.000.000")) << roadAfter;

    const fs::path folder = fs::temp_directory_path() / ("portal-fishb-window-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::unique_ptr<const fs::path, void (*)(const fs::path*)> scratch(&folder, [](const fs::path* f) { fs::remove_all(*f); });
    PracticeServers servers;
    std::string error;
    ASSERT_TRUE(servers.Start(folder / "deployment.json", &error)) << error;
    DrivenPortal run(folder / "clicked", folder / "deployment.json", {"--window", "--size", "1280x720"}, display.Name());
    ASSERT_TRUE(run.Running()) << run.Errors();
    const std::string& screen = display.Name();
    auto click = [&](const std::string& path) {
        run.Send("wait-until-shown " + path + " 30");
        return Platform::Testing::ClickCentre(run, screen, path);
    };

    // Signed in by hand, the Fish B tile, and the game's lobby once its server has answered the
    // login and closed the link.
    ASSERT_TRUE(Platform::Testing::SignInByHand(run, screen)) << run.Errors();
    const std::string tile = "/Canvas/PanelGameSelect/ScrollView/Content/Game_FishB";
    ASSERT_TRUE(Platform::Testing::ScrollIntoView(run, screen, tile)) << run.Errors();
    ASSERT_TRUE(click(tile));
    run.Send("wait-until-shown " + kLobby + "/TopLobby/BtnPlayTry 30");
    run.SetSyncObject("/UICanvas");  // the game's scene from here on: the portal's canvas is gone
    run.Send("wait 7");
    const auto lobby = run.Dump();
    ASSERT_TRUE(lobby) << run.Errors();
    EXPECT_EQ(Balances(*lobby), roadBefore) << *lobby;

    // The practice table: four seats, the own one with its play money.
    ASSERT_TRUE(click(kLobby + "/TopLobby/BtnPlayTry"));
    run.Send("wait-until-shown /UICanvas/UIManager/InGamePanel 10");
    std::string dump = WaitFor(run, [](const std::string& d) { return SeatMoney(d) > 0; }, 10);
    ASSERT_TRUE(Has(dump, "Vantora.ScreenManager screen OFFLINE")) << dump;
    EXPECT_EQ(SeatMoney(dump), 1000000) << dump;
    EXPECT_TRUE(Has(dump, "Seat2 [ActorUI Tester")) << dump;

    // Aimed up to the left of the own gun, the button held: the gun turns there and fires.
    const auto gun = run.Where("/UICanvas/Room/Guns/Gun2");
    ASSERT_TRUE(gun) << run.Errors();
    const double gunX = gun->x + gun->width / 2, gunY = gun->y + gun->height / 2;
    const double aimX = std::max(60.0, gunX - 260), aimY = gunY - 270;
    ASSERT_TRUE(Platform::Testing::MouseHoldAt(run, screen, aimX, aimY, 0.6));
    dump = run.Dump().value_or("");
    const long long afterShots = SeatMoney(dump);
    EXPECT_GT(afterShots, 0) << dump;
    EXPECT_LT(afterShots, 1000000) << "the shots are charged\n" << dump;
    EXPECT_EQ((1000000 - afterShots) % 100, 0) << dump;  // gun 1's shots, 100 each
    EXPECT_TRUE(Has(Line(dump, "/UICanvas/Room/Guns/Gun2"), "[GunUI Gun01")) << dump;
    EXPECT_FALSE(Has(Line(dump, "/UICanvas/Room/Guns/Gun2"), "turned 0]")) << "the gun turned to the aim\n" << dump;

    // A bullet flies to the table's edge and bounces off it.
    EXPECT_TRUE(SeesABounce(run, 4)) << run.Errors();

    // Held on at the same point until a kill pays the own seat: between two looks with the
    // button up, the seat's balance only grows by what a kill paid.
    bool paid = false, coins = false;
    for (int round = 0; round < 12 && !paid; ++round) {
        ASSERT_TRUE(Platform::Testing::MouseHoldAt(run, screen, aimX, aimY, 1.5));
        long long last = -1;
        WaitFor(
            run,
            [&](const std::string& d) {
                coins = coins || Has(d, "Coin(Clone)");
                const long long money = SeatMoney(d);
                paid = paid || (last > 0 && money > last);
                last = money;
                return paid;
            },
            3);
    }
    EXPECT_TRUE(paid) << "no kill paid the own seat";
    EXPECT_TRUE(coins) << "no kill flew its coins";

    // Back (the button column unfolded first) and yes: the lobby with the balances held before.
    ASSERT_TRUE(click("/UICanvas/UIManager/InGamePanel/ListButtonInGame/ImgBox/BtnList"));
    run.Send("wait 1");
    ASSERT_TRUE(click("/UICanvas/UIManager/InGamePanel/ListButtonInGame/ImgBox/BtnBack"));
    run.Send("wait-until-shown /UICanvas/UIManager/PopupPanel/ConfirmPopup 10");
    run.Send("wait 0.3");
    ASSERT_TRUE(click("/UICanvas/UIManager/PopupPanel/ConfirmPopup/BtnAccept"));
    run.Send("wait-until-shown " + kLobby + "/TopLobby/BtnBack 10");
    run.Send("wait 1");
    const auto after = run.Dump();
    ASSERT_TRUE(after) << run.Errors();
    EXPECT_TRUE(Has(*after, "Vantora.ScreenManager screen LOBBY")) << *after;
    EXPECT_EQ(Balances(*after), roadAfter) << *after;

    EXPECT_EQ(run.Finish(), 0) << run.Errors();
    EXPECT_TRUE(Has(run.Errors(), "window: 1280x720 opened")) << run.Errors();
}

}  // namespace

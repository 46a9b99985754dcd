// Fish game A's offline table in the desktop window, played as a person plays it, by real mouse
// clicks and presses of the X server at the rectangles `where` gives: sign in by hand, turn the
// lobby's grid to the Fish A tile and click it, click the lobby's offline button, then click on
// the table left and right of the gun (the gun turns toward each point and each click costs a
// shot; the table's fire area takes the pointer through a clear look image), hold the button over a fish (the gun keeps firing) until a catch pays the seat, and wait
// for the time-out; then leave a second offline table and the game by clicks on their back
// buttons and the questions' yes. A second, headless run of the program plays the offline road by taps (auto
// fire); both must end on the same time-out command with kills paid and back in the lobby.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>

#include "app/CommandRunner.h"
#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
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

const std::string kTable = "/FishCanvas/Offline";
const std::string kFireArea = kTable + "/FireArea";
const std::string kBarrel = kTable + "/SeatLayer/SeatPlayer/GunBarrel";
const std::string kStock = kTable + "/SeatLayer/SeatPlayer/StockAbove";
const std::string kMoney = kTable + "/TxtMoney";
const std::string kKills = kTable + "/TxtKills";
const std::string kCommand = "/FishCanvas/BelowPopup/CommandPopup";

// The offline road's HTTP servers for one run (the fish demo's scenario: a game server address
// where nothing listens) and the deployment pointing at them.
struct OfflineDemo {
    Sandbox::HttpSandbox http;
    fs::path deployment;

    bool Start(const fs::path& folder, std::string* error) {
        const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
        if (!http.Start()) return *error = "the HTTP sandbox did not start", false;
        std::string scenario = ReadFile(demo / "fish-offline.scenario.json");
        ReplaceAll(scenario, "@SANDBOX@", http.BaseUrl());
        ReplaceAll(scenario, "@HERE@", demo.string());
        std::string why;
        if (!Sandbox::Scenario::LoadText(scenario, demo, http, why)) return *error = why, false;
        std::string text = ReadFile(demo / "deployment.json");
        for (const char* mark : {"@SANDBOX@", "@CHATHUB@", "@TABLEHUBS@", "@SLOTHUBS@", "@MINIGAMEHUB@"})
            ReplaceAll(text, mark, http.BaseUrl());
        ReplaceAll(text, "@FISHAKEY@", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
        fs::create_directories(folder);
        deployment = folder / "deployment.json";
        std::ofstream(deployment) << text;
        return true;
    }
};

// Digits with the dots between their groups left out: "994.500" -> 994500.
long long Figure(std::string text) {
    std::erase(text, '.');
    return std::stoll(text);
}

// The player's balance on the table, from its figure's line (`TxtMoney [Text "994.500"]`).
std::optional<long long> Money(const std::string& dump) {
    static const std::regex figure(R"re(\[Text "(-?[\d.]+)"\])re");
    std::smatch m;
    const std::string line = Line(dump, kMoney);
    if (!std::regex_search(line, m, figure)) return std::nullopt;
    return Figure(m[1]);
}

// The kills and their pay, from `TxtKills [Text "3 kills, 9.000 won"]`; 0 0 when not shown.
std::pair<long long, long long> Kills(const std::string& dump) {
    static const std::regex figure(R"re("(\d+) kills, ([\d.]+) won")re");
    std::smatch m;
    const std::string line = Line(dump, kKills);
    if (!std::regex_search(line, m, figure)) return {0, 0};
    return {std::stoll(m[1]), Figure(m[2])};
}

double CentreX(const Platform::Render::PixelRect& r) { return r.x + r.width / 2.0; }

TEST(FishAWindow, OfflineTableAimedAndFiredByMouseEndsAsTheRoadsTaps) {
    Platform::Testing::VirtualDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    const fs::path folder = fs::temp_directory_path() / ("portal-fish-a-window-" + std::to_string(getpid()));
    fs::create_directories(folder);
    OfflineDemo demos[2];
    for (int i = 0; i < 2; ++i) {
        std::string error;
        ASSERT_TRUE(demos[i].Start(folder / ("sandbox" + std::to_string(i)), &error)) << error;
    }
    DrivenPortal tapped(folder / "tapped", demos[0].deployment, {});
    DrivenPortal clicked(folder / "clicked", demos[1].deployment, {"--window", "--size", "1280x720"}, display.Name());
    ASSERT_TRUE(tapped.Running() && clicked.Running()) << tapped.Errors() << clicked.Errors();
    const std::string& screen = display.Name();
    auto both = [&](const std::string& command) {
        tapped.Send(command);
        clicked.Send(command);
    };
    auto click = [&](const std::string& path) {
        both("wait-until-shown " + path + " 30");
        tapped.Send("tap " + path);
        return Platform::Testing::ClickCentre(clicked, screen, path);
    };

    // Signed in, and Fish A opened from its tile: by hand in the window, by the road's commands
    // headless.
    const std::string form = "/Canvas/Header/Frame/HeaderBeforeLogin/";
    tapped.Send("wait-until-shown /Canvas/PanelGameSelect 30");
    tapped.Send("type " + form + "InputUserName tester");
    tapped.Send("type " + form + "InputPassword secret");
    tapped.Send("tap " + form + "BtnLogin");
    tapped.Send("wait-until-shown /Canvas/Header/Frame/HeaderAfferLogin 30");
    ASSERT_TRUE(Platform::Testing::SignInByHand(clicked, screen)) << clicked.Errors();
    const std::string tile = "/Canvas/PanelGameSelect/ScrollView/Content/Game_FishA";
    ASSERT_TRUE(Platform::Testing::ScrollIntoView(clicked, screen, tile)) << clicked.Errors();
    ASSERT_TRUE(click(tile)) << clicked.Errors();
    // The game data, which opens the offline feature, arrives just after the lobby shows.
    both("wait-until-shown /FishCanvas/Lobby/MidLobby/PlayofflineBtn 30");
    // The portal's canvas is gone with its scene: the fish scene's marks what was carried out.
    tapped.SetSyncObject("/FishCanvas");
    clicked.SetSyncObject("/FishCanvas");
    both("wait 2");
    ASSERT_TRUE(click("/FishCanvas/Lobby/MidLobby/PlayofflineBtn")) << clicked.Errors();
    both("wait-until-shown " + kTable + " 10");
    tapped.Send("tap " + kTable + "/ListBtnInGame/BtnAuto");
    both("wait 1");

    // The table, the gun and the balance before the first shot.
    const auto area = clicked.Where(kFireArea);
    const auto stock = clicked.Where(kStock);
    ASSERT_TRUE(area && stock) << clicked.Output().substr(0, 2000);
    const std::string start = clicked.Dump().value_or("");
    const auto before = Money(start);
    ASSERT_TRUE(before) << start;

    // A click on the table left of the gun and one right of it: the gun turns toward each point
    // (its barrel's rectangle leans that way from the stock) and each shot costs the gun's price.
    const double gunX = CentreX(*stock);
    const double upY = area->y + area->height * 0.35;
    const struct {
        const char* side;
        double x;
        bool left;
    } aims[] = {{"left", area->x + area->width * 0.15, true}, {"right", area->x + area->width * 0.85, false}};
    std::optional<long long> money = before;
    for (const auto& aim : aims) {
        SCOPED_TRACE(aim.side);
        // A click as a hand makes it: down for a few frames (the table fires on a frame that
        // sees the button down).
        ASSERT_TRUE(Platform::Testing::MouseHoldAt(clicked, screen, aim.x, upY, 0.1));
        clicked.Send("wait 0.2");
        const auto barrel = clicked.Where(kBarrel);
        ASSERT_TRUE(barrel);
        if (aim.left) EXPECT_LT(CentreX(*barrel), gunX - 4) << barrel->x << " " << barrel->width;
        else EXPECT_GT(CentreX(*barrel), gunX + 4) << barrel->x << " " << barrel->width;
        const auto now = Money(clicked.Dump().value_or(""));
        ASSERT_TRUE(now && money);
        EXPECT_LT(*now, *money) << "the click fired no shot";
        money = now;
    }

    // Held over the fish, the gun keeps firing (several shots a press) until a catch pays the seat.
    // The shots a dump shows paid for since the hold began: what the balance lost plus what the
    // catches in the meantime paid into it.
    const long long beforeHold = *money;
    const long long wonBeforeHold = Kills(clicked.Dump().value_or("")).second;
    const auto shotsHeld = [&](const std::string& d) -> std::optional<long long> {
        const auto now = Money(d);
        if (!now) return std::nullopt;
        return (beforeHold - *now + Kills(d).second - wonBeforeHold) / 500;
    };
    std::string dump;
    for (int press = 0; press < 25 && Kills(dump).first == 0; ++press) {
        const std::string fish = kTable + "/FishLayer/" + (press % 2 ? "Fish2(Clone)" : "Fish1(Clone)");
        const std::string target = clicked.Where(fish) ? fish : kFireArea;
        // The first press stays down until three shots are paid for (a loaded machine draws few
        // frames a second, and the table fires at most once a frame).
        const auto threeShots = [&] {
            const auto shots = shotsHeld(clicked.Dump().value_or(""));
            return shots && *shots >= 3;
        };
        const double seconds = press == 0 ? 20 : 1.5;
        const std::function<bool()> until = press == 0 ? std::function<bool()>(threeShots) : nullptr;
        bool held = Platform::Testing::MouseHold(clicked, screen, target, seconds, until);
        // The fish may have been caught or swum off between the look and the press: the fire area then.
        if (!held && target != kFireArea) held = Platform::Testing::MouseHold(clicked, screen, kFireArea, seconds, until);
        ASSERT_TRUE(held);
        dump = clicked.Dump().value_or("");
        if (press == 0) {
            const auto shots = shotsHeld(dump);
            ASSERT_TRUE(shots);
            EXPECT_GE(*shots, 3) << "a held press fired fewer than three shots\n" << dump;
        }
    }
    const auto [kills, won] = Kills(dump);
    EXPECT_GT(kills, 0) << dump;
    EXPECT_GT(won, 0) << dump;

    // The time-out in both: the same command, all shooting stopped, kills paid; OK leads back to
    // the lobby.
    both("wait-until-shown " + kCommand + " 75");
    both("wait 1");
    const std::string overInWindow = clicked.Dump().value_or(""), over = tapped.Dump().value_or("");
    for (const std::string* d : {&overInWindow, &over}) {
        EXPECT_TRUE(Has(*d, "Time is up! The offline game is over.")) << *d;
        EXPECT_GT(Kills(*d).first, 0) << *d;
        EXPECT_GT(Kills(*d).second, 0) << *d;
        EXPECT_TRUE(Has(*d, "TxtState [Text \"off\"]")) << *d;
    }
    ASSERT_TRUE(click(kCommand + "/BtnOK"));
    both("wait 1");
    const std::string lobbyInWindow = clicked.Dump().value_or(""), lobby = tapped.Dump().value_or("");
    for (const std::string* d : {&lobbyInWindow, &lobby}) {
        EXPECT_TRUE(Has(*d, "ScreenManager screen layer: MENU_SCREEN,")) << *d;
        EXPECT_FALSE(Has(*d, "TxtMoneyAI")) << *d;
    }

    // A table and the game left by clicks: the offline table again, its back button and yes to
    // the question; then the lobby's back button and yes lead out of the game to the portal.
    const std::string question = "/FishCanvas/BelowPopup/ConfirmPopup";
    ASSERT_TRUE(click("/FishCanvas/Lobby/MidLobby/PlayofflineBtn")) << clicked.Errors();
    both("wait-until-shown " + kTable + " 10");
    both("wait 1");
    ASSERT_TRUE(click(kTable + "/BtnBack")) << clicked.Errors();
    ASSERT_TRUE(click(question + "/BtnOK")) << clicked.Errors();
    both("wait-until-shown /FishCanvas/Lobby/MidLobby 10");
    both("wait 1");
    for (const std::string& d : {clicked.Dump().value_or(""), tapped.Dump().value_or("")}) {
        EXPECT_TRUE(Has(d, "ScreenManager screen layer: MENU_SCREEN,")) << d;
        EXPECT_FALSE(Has(d, "SeatPlayer")) << d;
    }
    ASSERT_TRUE(click("/FishCanvas/Lobby/TopBar/Rim/BackBtn")) << clicked.Errors();
    both("wait-until-shown " + question + " 10");
    ASSERT_TRUE(click(question + "/BtnOK")) << clicked.Errors();
    both("wait-until-shown /Canvas/PanelGameSelect 30");
    // The fish scene is gone with its canvas: the portal's marks what was carried out again.
    tapped.SetSyncObject("/Canvas");
    clicked.SetSyncObject("/Canvas");
    both("wait 1");
    for (const std::string& d : {clicked.Dump().value_or(""), tapped.Dump().value_or("")}) {
        EXPECT_TRUE(Has(d, "PanelGameSelect")) << d;
        EXPECT_FALSE(Has(d, "FishCanvas")) << d;
    }

    EXPECT_EQ(tapped.Finish(), 0) << tapped.Errors();
    EXPECT_EQ(clicked.Finish(), 0) << clicked.Errors();
    EXPECT_TRUE(Has(clicked.Errors(), "window: 1280x720 opened")) << clicked.Errors();
    fs::remove_all(folder);
}

}  // namespace

// The shop in the desktop window, played as a person plays it, by real mouse clicks and key presses
// of the X server at the rectangles `where` gives: sign in by typing into the header's fields and
// clicking Login, open the shop from the header's gold box, pick the phone-card form, choose the
// network and type the serial, the card code and the captcha, click top up and the confirmation's
// yes, and see the success page and the new balance in the header. A second, headless run of
// the program does the same by taps, as the shop road does, against servers of its own with the
// road's scenario; both must end on the same form, success page and header balance.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/http/HttpSandbox.h"
#include "sandbox/http/Scenario.h"
#include "sandbox/hubs/CoreHubServer.h"
#include "sandbox/hubs/IdentityTokenCheck.h"
#include "support/ProgramRun.h"
#include "support/VirtualDisplay.h"
#include "support/WindowDriving.h"

namespace {

namespace fs = std::filesystem;
using Platform::Testing::DrivenPortal;
using Platform::Testing::DumpEntry;
using Platform::Testing::Entries;
using Platform::Testing::Line;
using Platform::Testing::Has;
using Platform::Testing::ReadFile;
using Platform::Testing::ReplaceAll;
using Platform::Testing::WaitForLine;

const std::string kShop = "/Canvas/PanelProfile/Window/PanelNapTieu";
const std::string kGold = kShop + "/PanelNap/PanelNapGold";
const std::string kForm = kGold + "/PanelNapThe";
const std::string kBalance = "/Canvas/Header/Frame/HeaderAfferLogin/ImgGObject/TxtNumberSao";

// What the shop and the header decided, as the dump shows them.
std::string Outcome(const std::string& dump) {
    std::string text;
    for (const DumpEntry& e : Entries(dump))
        if (e.path.rfind(kForm, 0) == 0 || e.path == kBalance) text += e.path + " " + e.line + "\n";
    return text;
}

// The shop road's servers for one run: the HTTP sandbox with the road's own scenario (the demo's
// with the shop's answers) and the chat hub, and the deployment pointing at them.
struct ShopDemo {
    Sandbox::HttpSandbox http;
    std::unique_ptr<Sandbox::CoreHubServer> hubs;
    fs::path deployment;

    bool Start(const fs::path& folder, std::string* error) {
        const fs::path demo = fs::path(PORTAL_SOURCE_DIR) / "sandbox/scenarios/demo";
        if (!http.Start()) return *error = "the HTTP sandbox did not start", false;
        std::string scenario = ReadFile(demo / "shop.scenario.json");
        ReplaceAll(scenario, "@SANDBOX@", http.BaseUrl());
        ReplaceAll(scenario, "@HERE@", demo.string());
        std::string why;
        if (!Sandbox::Scenario::LoadText(scenario, demo, http, why)) return *error = why, false;
        auto chat = Sandbox::HubScenario::Load((demo / "chat.json").string(), &why);
        if (!chat) return *error = "chat.json: " + why, false;
        Sandbox::CoreHubOptions options;
        options.tokenCheck = Sandbox::IdentityTokenCheck(http.BaseUrl());
        options.restFallback = http.BaseUrl();
        hubs = std::make_unique<Sandbox::CoreHubServer>(std::vector<Sandbox::CoreHubRoute>{{"/chatHub", *chat}}, options);
        std::string text = ReadFile(demo / "deployment.json");
        for (const char* mark : {"@CHATHUB@", "@TABLEHUBS@", "@SLOTHUBS@", "@MINIGAMEHUB@"}) ReplaceAll(text, mark, hubs->BaseUrl());
        ReplaceAll(text, "@SANDBOX@", http.BaseUrl());
        fs::create_directories(folder);
        deployment = folder / "deployment.json";
        std::ofstream(deployment) << text;
        return true;
    }
};

TEST(ShopWindow, PhoneCardTopUpByMouseAndKeysEndsAsTheRoadsTaps) {
    Platform::Testing::VirtualDisplay display;
    if (!display.Ready()) GTEST_SKIP() << "no Xvfb and xdotool on this machine (scripts/setup.sh installs them)";
    // A program that ended early fails the test by its assertions, not by a write to its pipe.
    signal(SIGPIPE, SIG_IGN);
    const fs::path folder = fs::temp_directory_path() / ("portal-shop-window-" + std::to_string(getpid()));
    fs::create_directories(folder);
    // Each program on a sandbox of its own (a sandbox's answers may change from one request to the
    // next).
    ShopDemo demos[2];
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
    // A click in the window once the object shows there (the window's run is the slower), and
    // the same object's tap headless.
    auto click = [&](const std::string& path) {
        both("wait-until-shown " + path + " 30");
        tapped.Send("tap " + path);
        return Platform::Testing::ClickCentre(clicked, screen, path);
    };
    // A field clicked and typed into in the window, `type` headless.
    auto type = [&](const std::string& path, const std::string& text) {
        if (!click(path)) return false;
        tapped.Send("type " + path + " " + text);
        return Platform::Testing::TypeKeys(screen, text);
    };

    // Signed in by hand in the window, by the road's commands headless.
    const std::string form = "/Canvas/Header/Frame/HeaderBeforeLogin/";
    tapped.Send("wait-until-shown /Canvas/PanelGameSelect 30");
    tapped.Send("wait 1");
    tapped.Send("type " + form + "InputUserName tester");
    tapped.Send("type " + form + "InputPassword secret");
    tapped.Send("tap " + form + "BtnLogin");
    tapped.Send("wait-until-shown /Canvas/Header/Frame/HeaderAfferLogin 30");
    ASSERT_TRUE(Platform::Testing::SignInByHand(clicked, screen)) << clicked.Errors();
    both("wait 1");
    const auto before = tapped.Dump();
    ASSERT_TRUE(before) << tapped.Errors();
    const std::string balanceBefore = Line(*before, kBalance);
    ASSERT_NE(balanceBefore, "") << *before;

    // The shop from the header's gold box, its phone-card form, the second network.
    ASSERT_TRUE(click("/Canvas/Header/Frame/HeaderAfferLogin/ImgGObject"));
    both("wait-until-shown " + kGold + " 30");
    both("wait 0.5");
    ASSERT_TRUE(click(kGold + "/PanelChooseGoldMethod/Content/BtnNapThe")) << clicked.Errors();
    both("wait-until-shown " + kForm + "/Input/ListPrice/Price 30");
    both("wait 1");
    ASSERT_TRUE(click(kForm + "/Input/CardType"));
    both("wait 0.3");
    ASSERT_TRUE(click(kForm + "/Input/CardType/List/Content/Row1"));
    both("wait 1");

    // The card the sandbox accepts, typed; top up, and yes to the question.
    ASSERT_TRUE(type(kForm + "/Input/InputSeri", "S-5001"));
    ASSERT_TRUE(type(kForm + "/Input/InputCode", "1111-2222-3333"));
    ASSERT_TRUE(type(kForm + "/Input/InputCaptcha", "4821"));
    ASSERT_TRUE(click(kForm + "/Input/BtnNap"));
    both("wait-until-shown /Canvas/MessageYesNoConfirmer 10");
    both("wait 0.3");
    ASSERT_TRUE(click("/Canvas/MessageYesNoConfirmer/BtnOK"));
    both("wait-until-shown " + kForm + "/Success 30");
    both("wait 1");

    // The same success page and the same new balance in the header in both: the server credits
    // the card's 50.000 with the network's 10 % and the account read after the success brings
    // it into the header.
    const std::string credited = "TxtNumberSao [Text \"2.555.000\"]";
    const std::string doneInWindow = WaitForLine(clicked, credited);
    const std::string done = WaitForLine(tapped, credited);
    EXPECT_TRUE(Has(Line(doneInWindow, kForm + "/Success/Text"), "Your card has been sent")) << doneInWindow;
    EXPECT_NE(balanceBefore, credited);
    EXPECT_EQ(Line(doneInWindow, kBalance), credited) << doneInWindow;
    EXPECT_EQ(Line(done, kBalance), credited) << done;
    EXPECT_EQ(Outcome(doneInWindow), Outcome(done));

    EXPECT_EQ(tapped.Finish(), 0) << tapped.Errors();
    EXPECT_EQ(clicked.Finish(), 0) << clicked.Errors();
    EXPECT_TRUE(Has(clicked.Errors(), "window: 1280x720 opened")) << clicked.Errors();
    fs::remove_all(folder);
}

}  // namespace

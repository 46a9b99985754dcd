// The headless command layer on a manual clock: parsing, taps and typing by path, waits, the
// dump, and the program's options.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/Command.h"
#include "app/CommandRunner.h"
#include "app/PortalOptions.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/device/ApplicationPause.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Kind = Command::Kind;
using Platform::GameObject;

// One table covers both accepted and refused lines. In a refused row the columns after ok are only
// fillers, since the loop stops at the missing command. The waits for shown, hidden and usable
// take 30 seconds when no bound is given. wait-until-reads must be given one, because everything
// after it is the text: in "TxtBalance 2.520.000" the would-be bound is not a number, so the line
// is refused.
TEST(Command, ParsesEveryCommandAndRefusesWhatIsNotOne) {
    struct Case {
        const char* line;
        bool ok;
        Kind kind;
        const char* path;
        const char* text;
        double seconds;
    } cases[] = {
        {"tap /Canvas/Lobby/Btn", true, Kind::Tap, "/Canvas/Lobby/Btn", "", 0},
        {"  tap\tBtnOK  ", true, Kind::Tap, "BtnOK", "", 0},
        {"type /Canvas/Login/User  Người chơi 1", true, Kind::Type, "/Canvas/Login/User", "Người chơi 1", 0},
        {"type /Canvas/Login/User", true, Kind::Type, "/Canvas/Login/User", "", 0},
        {"wait 1.5", true, Kind::Wait, "", "", 1.5},
        {"wait-until-shown /Canvas/Lobby", true, Kind::WaitUntilShown, "/Canvas/Lobby", "", 30},
        {"wait-until-shown /Canvas/Lobby 5", true, Kind::WaitUntilShown, "/Canvas/Lobby", "", 5},
        {"wait-until-hidden Game_TLMN/Downloading", true, Kind::WaitUntilHidden, "Game_TLMN/Downloading", "", 30},
        {"wait-until-hidden /Canvas/Spinner 8", true, Kind::WaitUntilHidden, "/Canvas/Spinner", "", 8},
        {"wait-until-hidden /X later", false, Kind::Dump, "", "", 0},
        {"wait-until-usable /Canvas/Slot/BtnX2 12", true, Kind::WaitUntilUsable, "/Canvas/Slot/BtnX2", "", 12},
        {"wait-until-reads /Canvas/Header/TxtBalance 20 \"2.520.000\"", true, Kind::WaitUntilReads, "/Canvas/Header/TxtBalance", "\"2.520.000\"", 20},
        {"wait-until-reads Chat 5 [TaixiuChatManager 2 lines]", true, Kind::WaitUntilReads, "Chat", "[TaixiuChatManager 2 lines]", 5},
        {"wait-until-reads /Canvas/Header/TxtBalance 2.520.000", false, Kind::Dump, "", "", 0},
        {"wait-until-reads /Canvas/Header/TxtBalance 20", false, Kind::Dump, "", "", 0},
        {"dump", true, Kind::Dump, "", "", 0},
        {"quit", true, Kind::Quit, "", "", 0},
        {"where /Canvas/Lobby/Btn", true, Kind::Where, "/Canvas/Lobby/Btn", "", 0},
        {"hover /Canvas/Table/Gate_Big", true, Kind::Hover, "/Canvas/Table/Gate_Big", "", 0},
        {"hold /Canvas/Slot/BtnStartSpin 0.6", true, Kind::Hold, "/Canvas/Slot/BtnStartSpin", "", 0.6},
        {"hold /Canvas/Slot/BtnStartSpin", false, Kind::Dump, "", "", 0},
        {"hold /Canvas/Slot/BtnStartSpin -1", false, Kind::Dump, "", "", 0},
        {"hold", false, Kind::Dump, "", "", 0},
        {"hover", false, Kind::Dump, "", "", 0},
        {"hover a b", false, Kind::Dump, "", "", 0},
        {"capture /tmp/a picture.png", true, Kind::Capture, "/tmp/a picture.png", "", 0},
        {"where", false, Kind::Dump, "", "", 0},
        {"where a b", false, Kind::Dump, "", "", 0},
        {"capture", false, Kind::Dump, "", "", 0},
        {"tap", false, Kind::Dump, "", "", 0},
        {"tap a b", false, Kind::Dump, "", "", 0},
        {"tap \"/Canvas/Dropdown List/Item 4: CẦN THƠ\"", true, Kind::Tap, "/Canvas/Dropdown List/Item 4: CẦN THƠ", "", 0},
        {"tap \"/a b\" c", false, Kind::Dump, "", "", 0},
        {"wait", false, Kind::Dump, "", "", 0},
        {"wait soon", false, Kind::Dump, "", "", 0},
        {"wait -1", false, Kind::Dump, "", "", 0},
        {"wait 1e9", false, Kind::Dump, "", "", 0},
        {"wait nan", false, Kind::Dump, "", "", 0},
        {"wait-until-shown /X later", false, Kind::Dump, "", "", 0},
        {"dump now", false, Kind::Dump, "", "", 0},
        {"check-layout", true, Kind::CheckLayout, "", "", 0},
        {"check-layout now", false, Kind::Dump, "", "", 0},
        {"back", true, Kind::Back, "", "", 0},
        {"pause", true, Kind::Pause, "", "", 0},
        {"resume", true, Kind::Resume, "", "", 0},
        {"back twice", false, Kind::Dump, "", "", 0},
        {"resume /X", false, Kind::Dump, "", "", 0},
        {"press /X", false, Kind::Dump, "", "", 0},
        {"drag", false, Kind::Dump, "", "", 0},
        {"drag /Canvas/Zoom/Card3", false, Kind::Dump, "", "", 0},
        {"drag /Canvas/Zoom/Card3 /Canvas/Zoom/Card9 now", false, Kind::Dump, "", "", 0},
    };
    for (const Case& c : cases) {
        std::string error;
        auto command = Command::Parse(c.line, &error);
        EXPECT_EQ(command.has_value(), c.ok) << c.line;
        // An error text must be present exactly when the line is refused, so a refusal without a
        // reason fails here, and so does a reason given for a good line.
        EXPECT_EQ(error.empty(), c.ok) << c.line;
        if (!command) continue;
        EXPECT_EQ(command->kind, c.kind) << c.line;
        EXPECT_EQ(command->path, c.path) << c.line;
        EXPECT_EQ(command->text, c.text) << c.line;
        EXPECT_EQ(command->seconds, c.seconds) << c.line;
    }
    // Drag has its own loop because it fills a second path, target, for which the table has no
    // column. The quoted line shows that paths with spaces work on both sides, with more than one
    // space between them.
    for (const char* line : {"drag /Canvas/Zoom/Card3 /Canvas/Zoom/Card9", "drag \"/Canvas/A card\"  \"/Canvas/Row 2\""}) {
        auto command = Command::Parse(line);
        ASSERT_TRUE(command) << line;
        EXPECT_EQ(command->kind, Kind::Drag);
        EXPECT_EQ(command->path + "|" + command->target, command->path.starts_with("/Canvas/A")
                                                             ? "/Canvas/A card|/Canvas/Row 2"
                                                             : "/Canvas/Zoom/Card3|/Canvas/Zoom/Card9");
    }
    // Blank lines and comments give no command but no error either, which is how a caller tells
    // them from a refused line. The error starts as "x" to prove that Parse clears it.
    for (const char* skipped : {"", "   ", "# a comment", "  # indented"}) {
        std::string error = "x";
        EXPECT_FALSE(Command::Parse(skipped, &error));
        EXPECT_TRUE(error.empty()) << skipped;
    }
}

class Runner : public Platform::Testing::EngineTest {
protected:
    Runner() {
        engine.Service<Platform::EventSystem>();
        auto* canvas = GameObject::Create("Canvas");
        auto* panel = GameObject::Create("Panel", canvas);
        button = GameObject::Create("BtnOK", panel)->AddComponent<Platform::Button>();
        // Taps are counted by the button's own click listener, so a command that reports success
        // without reaching the button is still caught.
        button->OnClick().AddListener([this] { ++clicks; });
        auto* fieldObject = GameObject::Create("User", panel);
        field = fieldObject->AddComponent<Platform::InputField>();
        field->SetTextComponent(GameObject::Create("Text", fieldObject)->AddComponent<Platform::Text>());
        // Created inactive, so the object and its label exist but are not shown until a test
        // activates them.
        later = GameObject::Create("Later", canvas, false);
        GameObject::Create("Label", later)->AddComponent<Platform::Text>()->SetText("shown later");
        Step();
    }
    // Runs frames of 0.1 s while the runner waits; returns how long it waited.
    double RunWhileBusy() {
        // The time is the engine's, moved only by the steps below, so long waits cost little real
        // time. A wait can end up to one frame late, which is why callers compare with a tolerance
        // of 0.11, just over one step of 0.1. A command that never stopped being busy would hang
        // the test here.
        const double start = engine.Time();
        while (runner.Busy()) Step(0.1);
        return engine.Time() - start;
    }

    std::ostringstream out, err;
    // The runner holds its wait between calls: ExecuteLine starts a command, and the frames
    // stepped afterwards finish it. That is why the tests ask Busy() and read Failures() only
    // after stepping.
    CommandRunner runner{engine, out, err};
    Platform::Button* button = nullptr;
    Platform::InputField* field = nullptr;
    GameObject* later = nullptr;
    int clicks = 0;
};

TEST_F(Runner, TapsAndTypesByPathWaitingForWhatIsNotShownYet) {
    // The same button is reached by its full path from the root, by its bare name and by the tail
    // of its path.
    EXPECT_TRUE(runner.ExecuteLine("tap /Canvas/Panel/BtnOK"));
    EXPECT_TRUE(runner.ExecuteLine("tap BtnOK"));
    EXPECT_TRUE(runner.ExecuteLine("tap Panel/BtnOK"));
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(runner.ExecuteLine("type /Canvas/Panel/User tester"));
    EXPECT_EQ(field->GetText(), "tester");
    EXPECT_EQ(runner.Failures(), 0);

    // An object not shown is waited for, up to the act wait on the engine clock, then the command
    // fails as not shown, with the screen as it stood.
    button->GetGameObject()->Parent()->SetActive(false);
    // The whole panel is hidden here, so the button and the field are both out of reach, while the
    // label sits under an inactive parent and the last two lines name an object that does not
    // exist. All of them are treated alike.
    for (const char* line : {"tap /Canvas/Panel/BtnOK", "tap /Canvas/Nothing", "type /Canvas/Later/Label x",
                             "drag /Canvas/Panel/User /Canvas/Nothing", "hover /Canvas/Nothing"}) {
        // True means only that the command was accepted and is now waiting. Its failure is counted
        // when the wait runs out.
        EXPECT_TRUE(runner.ExecuteLine(line)) << line;
        EXPECT_NEAR(RunWhileBusy(), CommandRunner::ActWaitSeconds, 0.11) << line;
    }
    // The panel must be back before the next line: a hidden target would be waited for, and the
    // missing input field would not be refused at once.
    button->GetGameObject()->Parent()->SetActive(true);
    EXPECT_FALSE(runner.ExecuteLine("type /Canvas/Panel/BtnOK x"));  // not an input field
    EXPECT_FALSE(runner.ExecuteLine("jump"));
    EXPECT_EQ(clicks, 3);
    // Five commands that waited in vain, the type into a button and the unknown word "jump" make
    // 7.
    EXPECT_EQ(runner.Failures(), 7);
    EXPECT_NE(err.str().find("tap: /Canvas/Nothing is not shown\n" + std::string(CommandRunner::ScreenMarker)),
              std::string::npos);
    EXPECT_NE(err.str().find("not an input field"), std::string::npos);

    // Shown while the tap waits: it taps then, once.
    button->GetGameObject()->Parent()->SetActive(false);
    EXPECT_TRUE(runner.ExecuteLine("tap /Canvas/Panel/BtnOK"));
    // The button is brought back from inside the loop, since the wait only moves on while frames
    // are stepped.
    const double start = engine.Time();
    while (runner.Busy()) {
        // Adding 0.1 ten times can land just below 1.0 in floating point. Without the small
        // allowance the panel might come back one frame later than meant.
        if (engine.Time() - start >= 1.0 - 1e-9) button->GetGameObject()->Parent()->SetActive(true);
        Step(0.1);
    }
    // The tolerance is wider than one frame, leaving room for the frame in which the runner
    // notices the change.
    EXPECT_NEAR(engine.Time() - start, 1.0, 0.15);
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(runner.Failures(), 7);
}

TEST_F(Runner, WhereGivesWindowRectsAndCaptureSavesAPicture) {
    // The fixture's object named Canvas has no Canvas component, so its children have no place in
    // the window. This root has one, which gives the box a real rectangle.
    auto* screen = GameObject::Create("Screen");
    screen->AddComponent<Platform::Canvas>();
    auto* box = GameObject::Create("Box", screen)->GetTransform();
    box->SetSizeDelta({200, 100});
    box->SetAnchoredPosition({0, 100});
    Step();
    EXPECT_TRUE(runner.ExecuteLine("where /Screen/Box"));
    // On a screen of 1280x720 the centre is 640, 360. The box lies 100 above it, so its own centre
    // is at 640, 260 counted from the top. Half its size taken off gives the left top corner 540,
    // 210, followed by the width and height.
    EXPECT_NE(out.str().find("where /Screen/Box 540 210 200 100\n"), std::string::npos) << out.str();
    EXPECT_FALSE(runner.ExecuteLine("where /Canvas/Later"));          // not shown
    EXPECT_FALSE(runner.ExecuteLine("where /Canvas/Panel/BtnOK"));    // outside any canvas, no camera

    // The process id in the name keeps test processes that run at the same time from writing over
    // each other's picture.
    const std::string file = ::testing::TempDir() + "capture-" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(runner.ExecuteLine("capture " + file));
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is read back and decoded, so an empty or broken file would fail even though the
    // command reported success.
    auto picture = Platform::Picture::Decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 1280);
    std::remove(file.c_str());
    // The folder is not created on demand; a path that cannot be written makes the command fail.
    // With the two refused where commands above, that makes 3.
    EXPECT_FALSE(runner.ExecuteLine("capture /nonexistent-folder/x.png"));
    EXPECT_EQ(runner.Failures(), 3);
}

TEST_F(Runner, CaptureAtDumpSavesAPictureAtEveryDumpNamedByRoadAndStep) {
    const std::string folder = ::testing::TempDir() + "dumps-" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    runner.SetCaptureAtDump(folder, "road");
    // Eleven dumps take the number past one digit: the first is written as 01 and the eleventh as
    // 11, so the names sort in the order of the steps.
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(runner.ExecuteLine("dump"));
    for (const char* name : {"road-01.png", "road-02.png", "road-11.png"}) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto picture = Platform::Picture::Decode(bytes);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->Width(), 1280);
    }
    // The folder is removed while the runner is still set to write into it, which makes the next
    // picture fail.
    std::filesystem::remove_all(folder);
    // A picture that cannot be written fails the dump, after the dump is printed.
    EXPECT_FALSE(runner.ExecuteLine("dump"));
    // The number goes on from the eleven dumps before, so the failed picture is road-12.
    EXPECT_NE(err.str().find("dump: cannot write " + folder + "/road-12.png"), std::string::npos) << err.str();
    EXPECT_EQ(runner.Failures(), 1);
}

TEST_F(Runner, WaitsOnTheEngineClock) {
    EXPECT_TRUE(runner.ExecuteLine("wait 2"));
    // Two seconds are twenty frames of 0.1, and a tolerance of 1e-9 leaves no room for ending a
    // frame early or late. A plain wait must therefore stop on the very frame that reaches its
    // time.
    EXPECT_NEAR(RunWhileBusy(), 2.0, 1e-9);

    // Shown after 1 s: the wait ends then.
    runner.ExecuteLine("wait-until-shown /Canvas/Later 5");
    const double start = engine.Time();
    while (runner.Busy()) {
        // Activated before the step, so the frame that follows already finds the object shown.
        if (engine.Time() - start >= 1.0 - 1e-9) later->SetActive(true);
        Step(0.1);
    }
    EXPECT_NEAR(engine.Time() - start, 1.0, 0.15);
    EXPECT_EQ(runner.Failures(), 0);

    // Already shown: no wait at all. Never shown: a failure after the time-out.
    runner.ExecuteLine("wait-until-shown /Canvas/Later");
    // The object is still active from the wait above. The parts of this test build on the state
    // left by the ones before, so their order matters.
    EXPECT_FALSE(runner.Busy());
    runner.ExecuteLine("wait-until-shown /Canvas/Never 3");
    EXPECT_NEAR(RunWhileBusy(), 3.0, 0.11);
    EXPECT_EQ(runner.Failures(), 1);
    EXPECT_NE(err.str().find("/Canvas/Never was not shown in time"), std::string::npos);

    // Hidden after 1 s: the wait for it to go ends then; hidden or absent: no wait; still shown
    // at the time-out: a failure.
    runner.ExecuteLine("wait-until-hidden /Canvas/Later 5");
    // The object is shown when this wait begins, otherwise the wait would be met at once and the
    // measured time would be 0.
    const double shownFrom = engine.Time();
    while (runner.Busy()) {
        if (engine.Time() - shownFrom >= 1.0 - 1e-9) later->SetActive(false);
        Step(0.1);
    }
    EXPECT_NEAR(engine.Time() - shownFrom, 1.0, 0.15);
    EXPECT_EQ(runner.Failures(), 1);
    runner.ExecuteLine("wait-until-hidden /Canvas/Later");
    EXPECT_FALSE(runner.Busy());
    // An object that does not exist counts as hidden, while for wait-until-shown the same path
    // runs into the time-out.
    runner.ExecuteLine("wait-until-hidden /Canvas/Never");
    EXPECT_FALSE(runner.Busy());
    // Shown again for the time-out case, and left that way because the checks on its label and
    // with patience below need it shown.
    later->SetActive(true);
    runner.ExecuteLine("wait-until-hidden /Canvas/Later 2");
    EXPECT_NEAR(RunWhileBusy(), 2.0, 0.11);
    EXPECT_EQ(runner.Failures(), 2);
    EXPECT_NE(err.str().find("wait-until-hidden: /Canvas/Later was still shown"), std::string::npos);

    // Usable: shown and interactable. A control made usable after 1 s ends the wait then; one that
    // stays unusable fails at the bound.
    button->SetInteractable(false);
    runner.ExecuteLine("wait-until-usable /Canvas/Panel/BtnOK 5");
    const double unusableFrom = engine.Time();
    while (runner.Busy()) {
        if (engine.Time() - unusableFrom >= 1.0 - 1e-9) button->SetInteractable(true);
        Step(0.1);
    }
    EXPECT_NEAR(engine.Time() - unusableFrom, 1.0, 0.15);
    // An object that is no control has nothing that could be unusable, so being shown is enough.
    runner.ExecuteLine("wait-until-usable /Canvas/Later/Label");  // shown, not a control
    EXPECT_FALSE(runner.Busy());
    button->SetInteractable(false);
    runner.ExecuteLine("wait-until-usable /Canvas/Panel/BtnOK 2");
    EXPECT_NEAR(RunWhileBusy(), 2.0, 0.11);
    // Made usable again after the time-out. The count of 3 below is one failure each from the
    // waits for shown, hidden and usable.
    button->SetInteractable(true);
    EXPECT_EQ(runner.Failures(), 3);
    EXPECT_NE(err.str().find("wait-until-usable: /Canvas/Panel/BtnOK was not usable in time"), std::string::npos);

    // With patience, the bounds of the waits for an object stretch; a met wait still ends at once.
    runner.SetPatience(3);
    runner.ExecuteLine("wait-until-shown /Canvas/Never 2");
    // A bound of 2 seconds with a patience of 3 gives 6.
    EXPECT_NEAR(RunWhileBusy(), 6.0, 0.11);
    runner.ExecuteLine("tap /Canvas/Never");
    // The built-in bound of a tap stretches by the same factor as one written in the script.
    EXPECT_NEAR(RunWhileBusy(), 3 * CommandRunner::ActWaitSeconds, 0.11);
    runner.ExecuteLine("wait-until-shown /Canvas/Later 2");
    EXPECT_FALSE(runner.Busy());
    EXPECT_EQ(runner.Failures(), 5);
}

// A wait for what an object reads: the text a message brings, on the object's own dump line (not
// its children's); one that never reads it fails at the bound, saying what it waited for.
TEST_F(Runner, WaitUntilReadsEndsWhenTheObjectsLineHoldsTheText) {
    later->SetActive(true);
    // The label starts with the text "shown later" from the fixture, so the first wait cannot be
    // met before the loop changes it.
    auto* label = engine.Find("/Canvas/Later/Label")->GetComponent<Platform::Text>();
    // The quotes are part of the text looked for, as the dump prints a text in quotes. The next
    // command leaves them out and matches too, since the text may be just a piece of the line.
    runner.ExecuteLine("wait-until-reads /Canvas/Later/Label 5 \"2.520.000\"");
    const double start = engine.Time();
    while (runner.Busy()) {
        if (engine.Time() - start >= 1.0 - 1e-9) label->SetText("2.520.000");
        Step(0.1);
    }
    EXPECT_NEAR(engine.Time() - start, 1.0, 0.15);
    EXPECT_EQ(runner.Failures(), 0);
    runner.ExecuteLine("wait-until-reads /Canvas/Later/Label 1 2.520.000");  // already reads it
    EXPECT_FALSE(runner.Busy());
    // The parent is shown, but its own line does not hold the number. If children counted, a wait
    // on a large panel could be met by any text inside it.
    runner.ExecuteLine("wait-until-reads /Canvas/Later 2 2.520.000");  // only the child reads it
    EXPECT_NEAR(RunWhileBusy(), 2.0, 0.11);
    EXPECT_EQ(runner.Failures(), 1);
    EXPECT_NE(err.str().find("wait-until-reads: /Canvas/Later did not read \"2.520.000\" in time"), std::string::npos)
        << err.str();
}

TEST_F(Runner, DumpPrintsTheVisibleScreenAndQuitEnds) {
    runner.ExecuteLine("dump");
    EXPECT_NE(out.str().find("BtnOK"), std::string::npos);
    EXPECT_EQ(out.str().find("shown later"), std::string::npos);  // hidden objects are not on the screen
    later->SetActive(true);
    // Emptied so that the next search cannot find anything printed by the first dump.
    out.str("");
    runner.ExecuteLine("dump");
    EXPECT_NE(out.str().find("shown later"), std::string::npos);
    EXPECT_FALSE(runner.QuitRequested());
    // Quitting is only a request that the runner remembers; the command does not stop the engine
    // itself.
    runner.ExecuteLine("quit");
    EXPECT_TRUE(runner.QuitRequested());
}

// A component that hears the back key in its frame and the program's pauses.
struct KeysAndPauses : Platform::Component, Platform::IApplicationPause {
    void Update() override {
        // GetKeyDown holds only in the frame in which the key goes down, so a key kept down over
        // several frames is counted once per press.
        if (Platform::Input::GetKeyDown(Platform::KeyCode::Escape)) ++backs;
    }
    // Kept in order of arrival, so the test can tell a pause followed by a resume from the
    // reverse.
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    int backs = 0;
    std::vector<bool> pauses;
};

TEST_F(Runner, BackPressesTheBackKeyForOneFrameAndPauseAndResumeReachTheListeners) {
    auto* listener = GameObject::Create("Listener")->AddComponent<KeysAndPauses>();
    // The same component on an inactive object, to show that a pause reaches active listeners
    // only.
    auto* asleep = GameObject::Create("Asleep", nullptr, false)->AddComponent<KeysAndPauses>();
    // A frame passes first, so the listener is up and running before the key is pressed.
    Step();
    EXPECT_TRUE(runner.ExecuteLine("back"));
    // The command only queues the press for a frame to see. The first step delivers it, and the
    // second shows that it is not delivered again.
    Step();
    Step();
    EXPECT_EQ(listener->backs, 1);
    EXPECT_TRUE(runner.ExecuteLine("pause"));
    // No frame is stepped between the two commands or before the check, so both calls must reach
    // the listener at once.
    EXPECT_TRUE(runner.ExecuteLine("resume"));
    EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep->pauses.empty()) << "an inactive component hears nothing";
    EXPECT_EQ(runner.Failures(), 0);
}

TEST(PortalOptions, ReadsTheCommandLine) {
    auto o = PortalOptions::Parse({"--deployment", "d.json", "--data", "/tmp/x", "--script", "s.txt"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->deployment, "d.json");
    EXPECT_EQ(o->data, "/tmp/x");
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_TRUE(o->assets.empty());
    EXPECT_FALSE(o->window);
    // Help is accepted alone, although a deployment is otherwise required.
    EXPECT_TRUE(PortalOptions::Parse({"--help"})->help);
    auto windowed = PortalOptions::Parse({"--window", "--size", "800x600", "--deployment", "d.json"});
    ASSERT_TRUE(windowed);
    EXPECT_TRUE(windowed->window);
    EXPECT_EQ(windowed->width, 800);
    EXPECT_EQ(windowed->height, 600);
    // Without --size the width falls back to 1280.
    EXPECT_EQ(PortalOptions::Parse({"--window", "--deployment", "d.json"})->width, 1280);
    EXPECT_EQ(PortalOptions::Parse({"--window", "--capture-at-dump", "shots", "--deployment", "d.json"})->captureAtDump, "shots");
    // A patience of 1 leaves every bound as written. Values below 1 are refused in the list
    // further down, so patience can stretch a wait but not shorten it.
    EXPECT_EQ(o->patience, 1);
    EXPECT_EQ(PortalOptions::Parse({"--patience", "2.5", "--deployment", "d.json"})->patience, 2.5);
    // The refused lines fall into groups: a missing or empty deployment, an unknown option, an
    // option without its value, sizes that are incomplete, zero, too large or have a third part, a
    // capture at each dump without --window, and a patience that is below 1 or not a clean number.
    // "3x" is refused because the whole value must be a number, not just its beginning.
    for (auto args : std::vector<std::vector<std::string>>{
             {}, {"--data", "x"}, {"--deployment"}, {"--deployment", ""}, {"--deployment", "d", "--frames", "3"},
             {"--deployment", "d", "--size"}, {"--deployment", "d", "--size", "800"}, {"--deployment", "d", "--size", "800x"},
             {"--deployment", "d", "--size", "0x600"}, {"--deployment", "d", "--size", "800x600x3"},
             {"--deployment", "d", "--size", "99999x600"}, {"--deployment", "d", "--capture-at-dump", "shots"},
             {"--deployment", "d", "--patience"}, {"--deployment", "d", "--patience", "0.5"},
             {"--deployment", "d", "--patience", "3x"}, {"--deployment", "d", "--patience", "nan"}}) {
        std::string error;
        EXPECT_FALSE(PortalOptions::Parse(args, &error));
        EXPECT_FALSE(error.empty());
    }
    const std::string usage = PortalOptions::Usage();
    for (const char* word : {"--deployment", "--data", "--script", "--assets", "--help", "tap", "type", "wait-until-shown",
                             "wait-until-hidden", "wait-until-usable", "wait-until-reads", "--patience", "dump", "quit", "--window", "--size", "where", "capture", "drag PATH TO-PATH"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace

namespace {

TEST_F(Runner, HoldPressesAndReleasesOnlyWhenItsTimeIsUp) {
    EXPECT_TRUE(runner.ExecuteLine("hold /Canvas/Panel/BtnOK 0.6"));
    // The button is down by now, but a click is complete only with the release.
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(RunWhileBusy(), 0.6, 0.11);
    EXPECT_EQ(clicks, 1);  // the release completes the press
    // Here the time of 1 second never starts to count, because there is nothing to press. The
    // command spends the common bound for an object instead and fails.
    EXPECT_TRUE(runner.ExecuteLine("hold /Canvas/Later 1"));  // not shown: waited for, in vain
    EXPECT_NEAR(RunWhileBusy(), CommandRunner::ActWaitSeconds, 0.11);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(runner.Failures(), 1);
}

TEST_F(Runner, AHoldWhoseObjectWentEndsThePressWhereItBegan) {
    auto& events = engine.Service<Platform::EventSystem>();
    EXPECT_TRUE(runner.ExecuteLine("hold /Canvas/Panel/BtnOK 0.5"));
    // The press happens within ExecuteLine itself, before any frame, so the object can be
    // destroyed while it is held.
    EXPECT_TRUE(events.IsPointerDown());
    Platform::Destroy(button->GetGameObject());  // as a held fish that dies
    // The hold still has to finish on its own. If it went on looking for the lost object, this
    // loop would not end as it should.
    RunWhileBusy();
    EXPECT_FALSE(events.IsPointerDown()) << "the pointer must not stay down for the next command";
    // With its object gone the press completes no click, and losing the object during a hold is
    // not counted as a failure.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(runner.Failures(), 0);
}

// Records what a dragged object is told, and at which frame.
class DragProbe : public Platform::Component,
                  public Platform::IBeginDragHandler,
                  public Platform::IDragHandler,
                  public Platform::IEndDragHandler,
                  public Platform::IPointerClickHandler {
public:
    void OnBeginDrag(Platform::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(Platform::PointerEventData& e) override {
        // The frame number shows whether the moves are spread over frames or all arrive in one.
        frames.push_back(Platform::Engine::Current().FrameCount());
        // Moving with the pointer makes the final place of the card show where the drag really
        // ended.
        GetTransform()->SetPosition({e.position.x, e.position.y, 0});  // follows the pointer
    }
    // Rounded to whole pixels so that the end can be compared as text, without differences in the
    // last decimals.
    void OnEndDrag(Platform::PointerEventData& e) override { events.push_back("end " + std::to_string(std::lround(e.position.x))); }
    // Recorded so that a drag which also counted as a click would show up as an extra event.
    void OnPointerClick(Platform::PointerEventData&) override { events.push_back("click"); }
    std::string TypeName() const override { return "DragProbe"; }

    std::vector<std::string> events;
    std::vector<int64_t> frames;
};

TEST_F(Runner, DragPressesMovesOverFramesAndReleasesOnTheTargetThroughTheRaycast) {
    auto* screen = GameObject::Create("Screen");
    screen->AddComponent<Platform::Canvas>();
    // Objects made later are later children of the same canvas and lie above earlier ones, which
    // the Cover further down relies on.
    auto place = [&](const char* name, Platform::Vector2 at) {
        auto* go = GameObject::Create(name, screen);
        go->AddComponent<Platform::Image>();
        go->GetTransform()->SetSizeDelta({80, 110});
        go->GetTransform()->SetAnchoredPosition(at);
        return go;
    };
    auto* card = place("Card", {-300, 0});
    auto* probe = card->AddComponent<DragProbe>();
    auto* slot = place("Slot", {200, 100});
    slot->GetComponent<Platform::Image>()->SetRaycastTarget(false);  // a drop place, not a target
    Step();
    // Taken before the drag starts, as the point where the release is expected.
    const Platform::Vector2 drop = engine.Service<Platform::EventSystem>().ScreenPointOf(slot);

    EXPECT_TRUE(runner.ExecuteLine("drag /Screen/Card /Screen/Slot"));
    // The begin of the drag needs a movement, and none has been made before the first frame.
    EXPECT_TRUE(probe->events.empty());  // pressed only
    int frames = 0;
    while (runner.Busy()) Step(), ++frames;
    // A drag lasts a fixed number of frames, DragSteps and one more, and not a given time.
    EXPECT_EQ(frames, CommandRunner::DragSteps + 1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"begin", "end " + std::to_string(std::lround(drop.x))}));
    // Without this the loop below would pass with no moves at all.
    ASSERT_FALSE(probe->frames.empty());
    for (size_t i = 1; i < probe->frames.size(); ++i) EXPECT_GT(probe->frames[i], probe->frames[i - 1]);  // a move a frame
    // The centres must be equal, not just near, so the last move has to land on the target point
    // itself and not on a step short of it.
    EXPECT_EQ(card->GetTransform()->WorldRect().Center(), slot->GetTransform()->WorldRect().Center());
    EXPECT_FALSE(engine.Service<Platform::EventSystem>().IsPointerDown());

    // Something on top takes the press, as it would from a mouse; the drag is refused.
    place("Cover", {-300, 0});
    // The first drag left the card on the slot. It goes back to its start, where the Cover now
    // lies over it with the same size.
    card->GetTransform()->SetAnchoredPosition({-300, 0});
    Step();
    EXPECT_FALSE(runner.ExecuteLine("drag /Screen/Card /Screen/Slot"));
    EXPECT_NE(err.str().find("a press at the centre of /Screen/Card reaches Screen/Cover"), std::string::npos) << err.str();
    // A refused drag must leave nothing running, or the next command would begin in the middle of
    // it.
    EXPECT_FALSE(runner.Busy());
    EXPECT_TRUE(runner.ExecuteLine("drag /Screen/Card /Canvas/Later"));  // not shown: waited for, in vain
    EXPECT_NEAR(RunWhileBusy(), CommandRunner::ActWaitSeconds, 0.11);
    // Still only the begin and end of the first drag: neither the refused one nor the one without
    // a target reached the card as a drag.
    EXPECT_EQ(probe->events.size(), 2u);
    EXPECT_EQ(runner.Failures(), 2);
}

}  // namespace

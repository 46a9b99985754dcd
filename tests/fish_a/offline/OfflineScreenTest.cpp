// The offline screen through the fake screens' lobby: the offline button opens a game against the
// computer, the time-out stops the shooting and its OK (or the back key) leaves to the lobby; back
// asks first; the button column folds and opens the help and sound windows.
#include <gtest/gtest.h>

#include "OfflineFixture.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MoneyText.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/Codes.h"
#include "fish_a/core/util/SettingAudio.h"
#include "fish_a/support/HeadlessScreenManager.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineConfig.h"
#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/offline/OfflineInGameControl.h"
#include "fish_a/offline/OfflineLogic.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Input.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using Vurev::COMMAND_SERVER;
using Vurev::SCREEN_CODE;

// The fake screens' offline screen and sound settings, as a screen layer would wire them.
void BuildSoundSettings(Platform::GameObject* popup) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    using Vurev::HeadlessScreenManager;
    using Vurev::SettingAudio;
    // The settings component sits on the popup node itself, so the labels and buttons added below
    // are its siblings on one node and can be found again through the component.
    auto* switches = popup->AddComponent<SettingAudio>();
    AddText(popup, "TxtSound", "");
    AddText(popup, "TxtMusic", "");
    // The listeners and the static hook below can outlive the popup, so they keep this handle and
    // test what it yields before use rather than hold the raw pointer.
    Platform::Handle<SettingAudio> audio(switches);
    // The comma joins both calls under the one if: the switch flips first, then the shown hook
    // rewrites the labels. The hook is looked up at the press, which is why it may be assigned
    // further down.
    AddButton(popup, "BtnSound", "Sound")->OnClick().AddListener([audio] {
        if (SettingAudio* a = audio.Get()) a->ClickSoundBtn(), HeadlessScreenManager::soundSettings.shown();
    });
    AddButton(popup, "BtnMusic", "Music")->OnClick().AddListener([audio] {
        if (SettingAudio* a = audio.Get()) a->ClickMusicBtn(), HeadlessScreenManager::soundSettings.shown();
    });
    // One hook serves two moments: opening the window and refreshing the labels after a press.
    HeadlessScreenManager::soundSettings.shown = [audio] {
        SettingAudio* a = audio.Get();
        if (!a) return;
        Platform::GameObject* node = a->GetGameObject();
        // An inactive node means the window is just opening. After a press the node is active, so
        // the flip that was just made is not read over. The hook therefore has to run before the
        // window is activated.
        if (!node->ActiveSelf()) a->StartSetting();  // opening reads the stored switches
        // The switches count backwards: 0 reads as "on" and other values as "off".
        if (Platform::GameObject* t = node->Find("TxtSound")) t->GetComponent<Platform::Text>()->SetText(a->isSound == 0 ? "on" : "off");
        if (Platform::GameObject* t = node->Find("TxtMusic")) t->GetComponent<Platform::Text>()->SetText(a->isMusic == 0 ? "on" : "off");
    };
}

// Fills the static hooks through which the fake screens reach the offline table. They must be set
// before HeadlessScreenManager::Build, as the fixture does. Apart from build, each looks up the
// current OfflineControlUI when called and does nothing if there is none.
void InstallOfflineScreen() {
    using Vurev::HeadlessScreenManager;
    using Vurev::OfflineControlUI;
    HeadlessScreenManager::soundSettings.build = BuildSoundSettings;
    HeadlessScreenManager::offlineScreen.build = [](Platform::GameObject* root) { OfflineControlUI::Build(root); };
    HeadlessScreenManager::offlineScreen.show = [] {
        if (auto* s = OfflineControlUI::instance.Get()) s->ShowInGameScreen();
    };
    HeadlessScreenManager::offlineScreen.hide = [] {
        if (auto* s = OfflineControlUI::instance.Get()) s->Hide();
    };
    // Leave goes straight out, as the confirm window's OK would, while the back hook below goes
    // through OnBack, which asks first.
    HeadlessScreenManager::offlineScreen.leave = [] {
        if (auto* s = OfflineControlUI::instance.Get()) s->HandleClickYesPopup();
    };
    HeadlessScreenManager::offlineScreen.back = [] {
        if (auto* s = OfflineControlUI::instance.Get()) s->OnBack();
    };
}

// Runs the offline table under the fake screen manager, starting from the lobby. Tests act through
// button paths and the back key, then read labels, visibility and the table's logic.
class OfflineScreenTest : public Platform::Testing::EngineTest {
protected:
    OfflineScreenTest() {
        OfflineTesting::InstallGameData();
        Vurev::PathStore::Offline().ReadPathtCfg(OfflineTesting::kPaths);  // the packaged table of the offline screen
        InstallOfflineScreen();
        canvas = Platform::GameObject::Create("FishCanvas");
        screens = Vurev::HeadlessScreenManager::Build(canvas, false);
        // The lobby starts as type NORMAL, so the later checks for NONE prove that leaving the
        // offline game set it and that it was not simply the starting value.
        screens->ShowScreen(SCREEN_CODE::MENU_SCREEN, Vurev::LOBBY_TYPE::NORMAL);
        Step();
    }
    ~OfflineScreenTest() override {
        // The hooks are static and would carry over into the next test, so both sets are emptied
        // here.
        Vurev::HeadlessScreenManager::offlineScreen = {};
        Vurev::HeadlessScreenManager::soundSettings = {};
    }
    void BackKey() {
        Platform::Input::Current().PressBack();
        // The key press is handled in a frame, so one is run. That costs 1/60 s of game time,
        // which matters wherever a test counts seconds.
        Step();
    }

    void Tap(const std::string& path) {
        Platform::GameObject* go = canvas->Find(path);
        // A failed ASSERT returns from this helper alone. The calling test goes on after a missing
        // button, so its later failures may be consequences of this one.
        ASSERT_TRUE(go) << path;
        go->GetComponent<Platform::Button>()->Press();
        Step();
    }
    std::string TextOf(const std::string& path) const {
        Platform::GameObject* go = canvas->Find(path);
        auto* t = go ? go->GetComponent<Platform::Text>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    bool Shown(const std::string& path) const {
        Platform::GameObject* go = canvas->Find(path);
        // A node under a hidden parent counts as hidden, and so does a path that does not exist. A
        // mistyped path therefore passes an EXPECT_FALSE without notice.
        return go && go->ActiveInHierarchy();
    }
    // Reads the instance without a check, so it may be called only once the table is built. The
    // logic outlives a game: tests still read its emptied lists from the lobby.
    Vurev::OfflineLogic* Logic() const { return Vurev::OfflineControlUI::instance->gameLogic; }

    Platform::GameObject* canvas = nullptr;
    Vurev::HeadlessScreenManager* screens = nullptr;
};

TEST_F(OfflineScreenTest, OfflineButtonPlaysSixtySecondsThenTheTimeOutLeadsToTheLobby) {
    Tap("Lobby/BtnOffline");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
    EXPECT_TRUE(Shown("Offline"));
    EXPECT_FALSE(Shown("Lobby"));
    EXPECT_EQ(TextOf("Offline/TxtMoney"), "1.000.000");
    EXPECT_EQ(TextOf("Offline/TxtMoneyAI"), "1.000.000");
    EXPECT_EQ(TextOf("Offline/InfoPlayer/MoneyPlayer"), "1.000.000");
    EXPECT_EQ(TextOf("Offline/InfoComputer/MoneyPlayer"), "1.000.000");
    EXPECT_TRUE(Shown("Offline/InfoPlayer") && Shown("Offline/InfoComputer"));
    EXPECT_EQ(TextOf("Offline/CountDown/TxtCountDown"), "60");
    Tap("Offline/ListBtnInGame/BtnAuto");
    EXPECT_TRUE(Logic()->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID)->isAutoShooting);
    Tap("Offline/InfoPlayer/BtnAdd");  // the gun buttons of the player's panel
    EXPECT_EQ(TextOf("Offline/TxtGun"), "gun 2");
    // The price label groups with a comma and ends in a space, unlike the dotted money labels, so
    // the two kinds of text cannot be compared with each other.
    EXPECT_EQ(TextOf("Offline/InfoPlayer/MoneyShoot"), "1,000 ");
    // The taps used 3/60 = 0.05 s, so 59.96 s more brings the clock to 60.01: the label already
    // reads 0, but the time-out is still a second away.
    RunFor(60 - 3.0 / 60 + 0.01);  // three taps' frames have passed
    EXPECT_EQ(TextOf("Offline/CountDown/TxtCountDown"), "0");
    EXPECT_NE(screens->Command(), COMMAND_SERVER::TIME_OUT_OFFLINE);
    // At 61.01 s the extra second after zero is over and the command window opens.
    RunFor(1);
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::TIME_OUT_OFFLINE);
    EXPECT_FALSE(Shown("Offline/CountDown"));
    auto* me = Logic()->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID);
    auto* ai = Logic()->GetActorById(Vurev::OfflineConfig::OFFLINE_PEER_ID_AI);
    EXPECT_FALSE(me->isAutoShooting);
    EXPECT_FALSE(ai->isAutoShooting);
    EXPECT_EQ(TextOf("Offline/ListBtnInGame/BtnAuto/TxtState"), "off");  // the toggle is off
    EXPECT_GT(Logic()->shots, 0);
    // The time-out leaves both seats at the table, so the count is taken now and compared two
    // seconds later to show that neither gun still fires.
    const int64_t shots = Logic()->shots;
    RunFor(2);
    EXPECT_EQ(Logic()->shots, shots);  // nobody shoots behind the command window
    // The balance depends on the random hits of the game, so the label is checked against the
    // seat's own money instead of a fixed text.
    EXPECT_EQ(TextOf("Offline/TxtMoney"), Vurev::MoneyText::FormatMoney4(me->GetMoney()));
    // The back key while the command shows presses its OK: the lobby, with lobby type NONE.
    BackKey();
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_EQ(screens->GetLobbyType(), Vurev::LOBBY_TYPE::NONE);
    EXPECT_TRUE(Shown("Lobby"));
    EXPECT_FALSE(Shown("Offline"));
    EXPECT_TRUE(Logic()->actors.empty());
    EXPECT_TRUE(Logic()->listFish.empty());
}

TEST_F(OfflineScreenTest, BackAsksBeforeLeavingAndTheComputerCanBeSentAway) {
    Tap("Lobby/BtnOffline");
    // The back key with no command up asks first; cancel stays.
    BackKey();
    EXPECT_TRUE(Shown("ConfirmPopup"));
    EXPECT_NE(screens->ConfirmText().find("CONTENT_EXIT_ROOM"), std::string::npos);
    Tap("ConfirmPopup/BtnCancel");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
    Tap("Offline/BtnAI");
    // The same button toggles the computer's seat: the first press empties it, shown as a dash,
    // and the second seats it again.
    EXPECT_EQ(TextOf("Offline/TxtMoneyAI"), "-");
    Tap("Offline/BtnAI");
    EXPECT_EQ(TextOf("Offline/TxtMoneyAI"), "10.000");  // seated again with 10,000
    Tap("Offline/BtnBack");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
    EXPECT_TRUE(Shown("ConfirmPopup"));
    Tap("ConfirmPopup/BtnOK");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_EQ(screens->GetLobbyType(), Vurev::LOBBY_TYPE::NONE);
    // A second game starts afresh, with its own count of kills.
    Tap("Lobby/BtnOffline");
    EXPECT_EQ(TextOf("Offline/TxtMoney"), "1.000.000");
    // The first game's counters must not leak into this one, although the same logic object serves
    // both.
    EXPECT_EQ(TextOf("Offline/TxtKills"), "0 kills, 0 won");
    EXPECT_EQ(TextOf("Offline/CountDown/TxtCountDown"), "60");
}

TEST_F(OfflineScreenTest, TheOfflineButtonIsLockedUnlessTheGameDataOpensIt) {
    // The flag changes after the screens are built, so this passes only if the button consults the
    // game data at the press and not while it is being created.
    RivuDazaruApiConfig::Instance().gameData->LockFunction.IsOpenOffline = false;
    Tap("Lobby/BtnOffline");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    EXPECT_EQ(screens->Command(), COMMAND_SERVER::COMMING_SOON);
    EXPECT_FALSE(Shown("Offline"));
}

TEST_F(OfflineScreenTest, TheColumnFoldsToItsPlacesAndOpensTheHelpAndSoundWindows) {
    Tap("Lobby/BtnOffline");
    // This list and the places below are matched by index, so a part must be added or moved in
    // both.
    const char* parts[] = {"BtnSetting", "BtnAuto", "BtnHelp", "BtnBack", "ListBtn"};
    const Platform::Vector2 unfolded[] = {{590, 50}, {590, 150}, {590, -50}, {590, -150}, {610, 0}};
    auto at = [&](const char* part) {
        return canvas->Find(std::string("Offline/ListBtnInGame/") + part)->GetTransform()->LocalPosition();
    };
    for (const char* part : parts) EXPECT_EQ(at(part), (Platform::Vector3{700, 0, 0})) << part;  // folded
    Tap("Offline/ListBtnInGame/BtnShow");
    RunFor(0.1);
    // The parts travel 110 units, from 700 to 590, in 0.2 s. The tap's frame plus 0.1 s makes
    // 0.117 s, so x should be near 700 - 64 = 636. A frame moves about 9 units, so the tolerance
    // of 3 notices a single frame too many.
    EXPECT_NEAR(at("BtnAuto").x, 700 - 110.0 * (0.1 + 1.0 / 60) / 0.2, 3);  // on its way
    RunFor(0.2);
    for (size_t i = 0; i < std::size(parts); ++i)
        EXPECT_EQ(at(parts[i]), (Platform::Vector3{unfolded[i].x, unfolded[i].y, 0})) << parts[i];
    Tap("Offline/ListBtnInGame/BtnShow");
    RunFor(0.3);
    // Folding back moves x alone, so the parts no longer share the one spot they had at the start.
    for (size_t i = 0; i < std::size(parts); ++i)
        EXPECT_EQ(at(parts[i]), (Platform::Vector3{700, unfolded[i].y, 0})) << parts[i];  // each keeps its y
    // Help, then sound: each button flips its stored switch.
    Tap("Offline/ListBtnInGame/BtnHelp");
    EXPECT_TRUE(Shown("HelpPopup"));
    Tap("HelpPopup/BtnClose");
    Tap("Offline/ListBtnInGame/BtnSetting");
    EXPECT_TRUE(Shown("SoundPopup"));
    // The stored switch decides the first label, so it is read here instead of assumed. Two
    // presses then bring it back to where it was.
    const std::string before = TextOf("SoundPopup/TxtSound");
    Tap("SoundPopup/BtnSound");
    EXPECT_NE(TextOf("SoundPopup/TxtSound"), before);
    Tap("SoundPopup/BtnSound");
    EXPECT_EQ(TextOf("SoundPopup/TxtSound"), before);
    // The column's back asks to leave, as the screen's does.
    Tap("Offline/ListBtnInGame/BtnBack");
    EXPECT_TRUE(Shown("ConfirmPopup"));
    Tap("ConfirmPopup/BtnOK");
    EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
    // The sound window was left open on purpose: leaving the table has to close it as well.
    EXPECT_FALSE(Shown("SoundPopup"));
}

}  // namespace

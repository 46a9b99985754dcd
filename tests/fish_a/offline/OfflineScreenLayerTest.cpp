// The offline table behind the fish scene's real screen layer: its three ways back (the device's
// back key, the column's and the table's back buttons) ask first in the layer's confirm window,
// its OK leaves to the lobby with every seat back in the pool; the column's windows open in the
// upper layer over the table; the time-out's command window takes the back key as its OK.
#include <gtest/gtest.h>

#include <functional>

#include "OfflineFixture.h"
#include "fish_a/battle/ObjectPool.h"
#include "fish_a/battle/PathStore.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/offline/OfflineControlUI.h"
#include "fish_a/screens/CommandPopup.h"
#include "fish_a/screens/ScreenLayer.h"
#include "fish_a/screens/ScreenManager.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Input.h"

namespace {

using Vurev::COMMAND_SERVER;
using Vurev::LOBBY_TYPE;
using Vurev::SCREEN_CODE;

class OfflineScreenLayerTest : public Platform::Testing::EngineTest {
protected:
    OfflineScreenLayerTest() {
        Platform::Settings::SetShared(&store);
        Vurev::Config::Reset();
        OfflineTesting::InstallGameData();
        Vurev::PathStore::Offline().ReadPathtCfg(OfflineTesting::kPaths);
        canvas = Platform::GameObject::Create("FishCanvas", nullptr, false);
        screens = Vurev::ScreenLayer::Build(canvas);
        canvas->SetActive(true);
        Step();
    }
    ~OfflineScreenLayerTest() override { Platform::Settings::SetShared(nullptr); }

    void Tap(const std::string& path) {
        Platform::GameObject* go = canvas->Find(path);
        ASSERT_TRUE(go) << path;
        go->GetComponent<Platform::Button>()->Press();
        Step();
    }
    void BackKey() {
        Platform::Input::Current().PressBack();
        Step();
    }
    bool Shown(const std::string& path) const {
        const Platform::GameObject* go = canvas->Find(path);
        return go && go->ActiveInHierarchy();
    }
    Vurev::OfflineLogic* Logic() const { return Vurev::OfflineControlUI::instance->gameLogic; }
    void OpenOffline() {
        screens->ShowScreen(SCREEN_CODE::OFFLINE, LOBBY_TYPE::NONE);
        Step();
        ASSERT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
        ASSERT_EQ(Logic()->actors.size(), 2u);
    }
    // Back in the lobby with lobby type NONE: no popup, the table hidden and its seats in the pool.
    void ExpectLobby() const {
        EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::MENU_SCREEN);
        EXPECT_EQ(screens->GetLobbyType(), LOBBY_TYPE::NONE);
        EXPECT_FALSE(screens->isShowPopup);
        EXPECT_FALSE(Shown("BelowPopup/ConfirmPopup") || Shown("BelowPopup/CommandPopup"));
        EXPECT_FALSE(Shown("Offline"));
        EXPECT_TRUE(Logic()->actors.empty());
        EXPECT_TRUE(Logic()->listFish.empty());
        EXPECT_EQ(Vurev::ObjectPool::CountSpawned(Logic()->prefabs->gun), 0);
    }

    Platform::Settings store;
    Platform::GameObject* canvas = nullptr;
    Vurev::ScreenManager* screens = nullptr;
};

TEST_F(OfflineScreenLayerTest, EveryWayBackAsksFirstCancelStaysAndOkLeavesToTheLobby) {
    const struct {
        const char* name;
        std::function<void()> back;
    } ways[] = {
        {"back key", [this] { BackKey(); }},
        {"column's back", [this] { Tap("Offline/ListBtnInGame/BtnBack"); }},
        {"table's back", [this] { Tap("Offline/BtnBack"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        OpenOffline();
        way.back();
        EXPECT_TRUE(Shown("BelowPopup/ConfirmPopup"));
        EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
        Tap("BelowPopup/ConfirmPopup/BtnCancel");
        EXPECT_FALSE(Shown("BelowPopup/ConfirmPopup"));
        EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
        EXPECT_EQ(Logic()->actors.size(), 2u);  // the game goes on
        way.back();
        Tap("BelowPopup/ConfirmPopup/BtnOK");
        ExpectLobby();
    }
}

TEST_F(OfflineScreenLayerTest, TheColumnsWindowsOpenOverTheTableAndTheTimeOutsOkIsTheBackKey) {
    OpenOffline();
    const struct {
        const char* button;
        const char* popup;
    } windows[] = {{"Offline/ListBtnInGame/BtnHelp", "AbovePopup/HelpPopup"},
                   {"Offline/ListBtnInGame/BtnSetting", "AbovePopup/SoundPopup"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.button);
        Tap(w.button);
        EXPECT_TRUE(Shown(w.popup));
        EXPECT_TRUE(screens->isShowPopup);
        EXPECT_EQ(screens->GetCurrentScreenCode(), SCREEN_CODE::OFFLINE);
        screens->HideAllPopup();
    }
    Tap("Offline/ListBtnInGame/BtnAuto");
    RunFor(61);
    ASSERT_TRUE(Shown("BelowPopup/CommandPopup"));
    EXPECT_EQ(screens->FindCommandPopup()->commandCode, COMMAND_SERVER::TIME_OUT_OFFLINE);
    EXPECT_FALSE(Vurev::OfflineControlUI::instance->autoOn);  // shooting stopped
    BackKey();
    Step();
    ExpectLobby();
}

}  // namespace

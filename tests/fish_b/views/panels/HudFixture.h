/*
 * Gives HUD tests a panel to drive and fakes to inspect. The fixture's constructor fills the
 * global config, installs its fakes in the static registries, then builds and activates the panel,
 * so the HUD code finds them from its first step. Tests act on the panel or the HUD, then read
 * widgets by path or look at what the fakes recorded. The registries hold pointers to the
 * fixture's own members, so its destructor clears them before those members die.
 */
#pragma once
// The game-screen HUD on a manual clock: its layout under a panel object, a screen switcher
// stand-in, the recording network and local server, recording popups, seat ids 2, 3, 5, 7 and
// guns 1..9 with take rates of 1 % per slot (slot 0: 1.5 %).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/FakeNetwork.h"
#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/IRoomViews.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/views/panels/ChatUI.h"
#include "fish_b/views/panels/DoubleRewardUI.h"
#include "fish_b/views/panels/InGamePanel.h"
#include "fish_b/views/panels/ItemUI.h"
#include "fish_b/views/panels/NotifyController.h"
#include "fish_b/views/panels/RoomNotify.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace FishBHud {

using Platform::GameObject;

// Showing a screen only stores its code, with no view behind it. The field is public so that a
// test can also set the screen directly, and it starts in the game.
class FakeScreens : public Vantora::IScreenManager {
public:
    void ShowScreen(Vantora::SCREEN_CODE screen) override { current = screen; }
    Vantora::SCREEN_CODE CurrentScreen() const override { return current; }
    void OnBack() override {}
    Vantora::SCREEN_CODE current = Vantora::SCREEN_CODE::INGAME;
};

// Records every call of the local server the HUD makes, as "name" or "name value".
class FakeLocalServer : public Vantora::ILogicOffline {
public:
    // Shots and hits leave no entry in the list, so a test comparing the calls sees only the four
    // methods below that add one.
    void ListenShot(const std::string&, int32_t, int32_t) override {}
    void ListenHitFish(const std::string&, int32_t, int32_t) override {}
    void ListenHitJackpot(const std::string&, int32_t) override {}
    void ListenHitElectricFish(const std::string&, const std::vector<int32_t>&, const std::vector<int32_t>&,
                               int32_t) override {}
    void ListenHitDoubleFish(const std::string&, int32_t) override {}
    void ListenLeaveOffline() override { calls.push_back("ListenLeaveOffline"); }
    void HandleEventTarget() override { calls.push_back("HandleEventTarget"); }
    void CheckValueDoubleFish() override { calls.push_back("CheckValueDoubleFish"); }
    // A value of 300 is recorded as "CheckDoubleValueBet 300".
    void CheckDoubleValueBet(int64_t value) override { calls.push_back("CheckDoubleValueBet " + std::to_string(value)); }
    std::vector<std::string> calls;
};

// One object stands behind both popup interfaces. No popup opens: the requests that matter are
// stored, and a test plays the player's answer by calling the stored callback.
class FakePopups : public Vantora::IRoomPopups, public Vantora::IPopupPanel {
public:
    bool HideAllPopup() override { return false; }
    bool CheckShopOpenViewer() const override { return false; }
    void ShowShopPopup(Vantora::SHOP_STATE state) override { shop.push_back(state); }
    bool HideDoubleRewardPopup() override { return false; }
    void ShowDoubleRewardResult(bool, int64_t) override {}
    void ShowConfirmPopup(const std::string& text, std::function<void()> yes, std::function<void()>,
                          Vantora::POPUP_LEVEL_PRIORITY, const std::string& acceptKey) override {
        // The list keeps each question, but the callback is overwritten, so it answers the latest
        // one only. The cancel callback is dropped.
        confirms.push_back(text + " / " + acceptKey);
        confirmYes = std::move(yes);
    }
    void ShowDoubleRewardPopup(const std::vector<int64_t>& values, const std::vector<bool>& selectable, int32_t,
                               std::function<void(int64_t)> pick) override {
        // Each call replaces the previous offer; calling the stored pick with one of the values
        // stands for the player's choice.
        doubleValues = values;
        doubleSelectable = selectable;
        choose = std::move(pick);
    }
    void ShowCommandPopup(const std::string&, Vantora::COMMAND_SERVER, Vantora::POPUP_LEVEL_PRIORITY) override {}
    bool CheckStatusShowCommandPopup() const override { return false; }
    // The time-out callback is dropped, so a loading popup cannot time out here. Shows and hides
    // are counted separately, which lets a test tell a missing hide from a missing show.
    void ShowLoading(std::function<void()>) override { ++loadingShown; }
    void HideLoading() override { ++loadingHidden; }
    void ShowCountDownPopup(const std::string&, int, std::function<void()>, std::function<void()>) override {}

    std::vector<Vantora::SHOP_STATE> shop;
    std::vector<std::string> confirms;
    std::function<void()> confirmYes;
    std::vector<int64_t> doubleValues;
    std::vector<bool> doubleSelectable;
    std::function<void(int64_t)> choose;
    int loadingShown = 0, loadingHidden = 0;
};

class HudFixture : public Platform::Testing::EngineTest {
protected:
    HudFixture() {
        Vantora::ConfigSetting s;
        // The ids differ from the seats' positions (the third seat has id 5), so a mix-up of the
        // two shows in a test.
        s.sitting_1_id = 2, s.sitting_2_id = 3, s.sitting_3_id = 5, s.sitting_4_id = 7;
        s.gun_id_1 = 1, s.gun_id_2 = 2, s.gun_id_3 = 3, s.gun_id_4 = 4, s.gun_id_5 = 5, s.gun_id_6 = 6;
        s.gun_id_7 = 7, s.gun_id_8 = 8, s.gun_id_9 = 9;
        Vantora::CONFIG::ConfigSetting = s;
        Vantora::UIManager::Install(&screens, &popups, nullptr);
        Vantora::RoomViews::Install({nullptr, nullptr, &popups, nullptr, nullptr, nullptr});
        Vantora::LogicOffline::Bind(&local);
        holder = GameObject::Create("Config");
        Vantora::GameDataConfig data;
        data.JackpotTakeRatePerGun = {0.015f, 0.02f, 0.03f};
        data.ListDoubleFishAmount = {100, 300, 600};
        data.TargetObjectItemInfo = {20, 4};
        holder->AddComponent<Vantora::Darorud2ApiConfig>()->GameData = data;
        // Created inactive and switched on only after the layout is built, when the config, fakes
        // and game data are already in place.
        panel = GameObject::Create("InGamePanel", nullptr, false);
        Vantora::InGamePanel::BuildLayout(panel);
        panel->SetActive(true);
        hud = panel->GetComponent<Vantora::InGamePanel>();
        Step();
    }
    ~HudFixture() override {
        Platform::Destroy(panel);
        Platform::Destroy(holder);
        // Runs a step after the destroy calls while the fakes are still installed, so teardown
        // work done in it can still reach them.
        Step();
        Vantora::LogicOffline::Unbind(&local);
        Vantora::RoomViews::Install({});
        Vantora::UIManager::Install(nullptr, nullptr, nullptr);
        Vantora::CONFIG::ConfigSetting.reset();
    }

    // Null when either the path or the component is missing, so check it before use where the
    // layout may change.
    template <class T>
    T* At(const std::string& path) const {
        GameObject* go = panel->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    std::string TextAt(const std::string& path) const {
        auto* t = At<Platform::Text>(path);
        // The marker keeps a missing label apart from one whose text is empty.
        return t ? t->GetText() : "<none>";
    }
    bool Shown(const std::string& path) const {
        GameObject* go = panel->Find(path);
        // False for a hidden parent and also for a path that does not exist, so a false result
        // alone does not prove that the object is there.
        return go && go->ActiveInHierarchy();
    }
    Platform::Vector3 PlaceOf(const std::string& path) const {
        GameObject* go = panel->Find(path);
        return go ? go->GetTransform()->LocalPosition() : Platform::Vector3{-1, -1, -1};
    }
    // The codes the fake network sent, in order.
    std::vector<int32_t> SentCodes() const {
        std::vector<int32_t> codes;
        for (const auto& s : network.sent) codes.push_back(static_cast<int32_t>(s.code));
        return codes;
    }

    FakeScreens screens;
    FakePopups popups;
    FakeLocalServer local;
    Vantora::Testing::FakeNetwork network;
    GameObject* holder = nullptr;
    GameObject* panel = nullptr;
    Vantora::InGamePanel* hud = nullptr;
};

}  // namespace FishBHud

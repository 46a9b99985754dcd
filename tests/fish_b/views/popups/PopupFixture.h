#pragma once
// The game's popups on a manual clock: the bundle content with the popups' layouts, the UI root,
// the sound, the popup views as the logic reaches them, a recording screen switcher and network,
// and the play field's touch switch. Settings live in memory for each test.

#include <functional>
#include <string>
#include <vector>

#include "fish_b/logic/FakeNetwork.h"
#include "fish_b/logic/TouchManager.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VantoraMainPlayerInfo.h"
#include "fish_b/views/popups/CommandPopup.h"
#include "fish_b/views/popups/ConfirmPopup.h"
#include "fish_b/views/popups/CountDownPopup.h"
#include "fish_b/views/popups/DoubleRewardPopup.h"
#include "fish_b/views/popups/LoadingPopup.h"
#include "fish_b/views/popups/PopupLists.h"
#include "fish_b/views/popups/PopupPanel.h"
#include "fish_b/views/popups/PopupViews.h"
#include "fish_b/views/popups/ProfilePopup.h"
#include "fish_b/views/popups/SettingPopup.h"
#include "fish_b/views/popups/ShopPopup.h"
#include "fish_b/views/popups/HelpPopup.h"
#include "fish_b/views/popups/HistoryPopup.h"
#include "fish_b/views/popups/RankPopup.h"
#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/scene/LoadResource.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/ScreenManager.h"
#include "fish_b/views/scene/UIManager.h"
#include "fish_b/views/scene/VantoraAssets.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineTest.h"

namespace FishBPopups {

using Platform::GameObject;
using Vantora::COMMAND_SERVER;
using Vantora::POPUP_LEVEL_PRIORITY;
using Vantora::SCREEN_CODE;

// Records the screens asked for; the current one is set by the test.
class FakeScreens : public Vantora::IScreenManager {
public:
    void ShowScreen(SCREEN_CODE screen) override { shown.push_back(screen); }
    SCREEN_CODE CurrentScreen() const override { return current; }
    void OnBack() override {}
    SCREEN_CODE current = SCREEN_CODE::LOBBY;
    std::vector<SCREEN_CODE> shown;
};

class PopupFixture : public Platform::Testing::EngineTest {
protected:
    // The opening and closing tweens of the popups' layouts, with a frame to spare.
    static constexpr double kShow = 0.25 + 0.05, kHide = 0.2 + 0.05;

    PopupFixture() {
        Platform::Settings::SetShared(&settings);
        Vantora::PrefabManager::Forget();
        Vantora::VantoraMainPlayerInfo::Instance().Reset();
        Vantora::VantoraAssets::Build();
        // The lists the history and rank popups ask for wait here until a test answers them.
        Vantora::PopupLists::SetFetch([this](Vantora::LIST_KIND kind, Vantora::Darorud2Api::Callback answer) {
            listRequests.push_back({kind, std::move(answer)});
        });
    }
    ~PopupFixture() override {
        Vantora::PopupLists::SetFetch(nullptr);
        Platform::Settings::SetShared(nullptr);
        Vantora::PrefabManager::Forget();
        Vantora::UIManager::Install(nullptr, nullptr, nullptr);
        Vantora::VantoraMainPlayerInfo::Instance().Reset();
    }

    // The scene's parts; `more` adds further views under the canvas before it wakes.
    void BuildScene(const std::function<void(GameObject* canvas)>& more = {}) {
        auto* canvas = GameObject::Create("UICanvas", nullptr, false);
        auto* views = GameObject::Create("VantoraViews", nullptr, false);
        views->AddComponent<Vantora::LoadResource>()->bundleClips = Vantora::VantoraAssets::ClipPaths();
        screenManager = views->AddComponent<Vantora::ScreenManager>();
        audio = Vantora::AudioManager::Build(views);
        GameObject::Create("UIManager", canvas)->AddComponent<Vantora::View::UIManager>();
        Vantora::PopupViews::Build(canvas);
        if (more) more(canvas);
        canvas->SetActive(true);
        views->SetActive(true);
        screenManager->currentScreen = SCREEN_CODE::LOBBY;
        Vantora::UIManager::InstallScreenManager(&screens);
        Step();
    }

    Vantora::PopupPanel* Panel() { return Vantora::PopupViews::Panel(); }
    Vantora::IPopupPanel& Logic() { return *Vantora::UIManager::PopupPanel(); }
    static bool Active(const Platform::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    bool MarkShown() { return Panel()->ImgMark()->ActiveSelf(); }
    bool TouchOn() const { return touch.isActive; }
    std::string Content(Platform::Component* popup) {
        auto* text = popup->GetGameObject()->Find("TextContent")->GetComponent<Platform::Text>();
        return text->GetText();
    }
    void Press(Platform::Component* popup, const char* button) {
        popup->GetGameObject()->Find(button)->GetComponent<Platform::Button>()->Press();
    }
    // The clip the sound source last played, empty when none.
    static std::string Played(const Platform::Handle<Platform::AudioSource>& source) {
        auto* s = source.Get();
        return s && s->Clip() ? s->Clip()->name : "";
    }

    struct ListRequest {
        Vantora::LIST_KIND kind;
        Vantora::Darorud2Api::Callback answer;
    };
    std::vector<ListRequest> listRequests;
    Platform::Settings settings;
    Vantora::TouchManager touch;
    Vantora::Testing::FakeNetwork network;
    FakeScreens screens;
    Vantora::ScreenManager* screenManager = nullptr;
    Vantora::AudioManager* audio = nullptr;
};

}  // namespace FishBPopups

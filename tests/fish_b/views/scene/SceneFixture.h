#pragma once
// The game's scene parts on a manual clock: the bundle content, the asset loader, the screen
// switcher, the sound, the background and the UI root, with stand-ins of the panels the root
// makes (a popup host with countable popups, back-key panels that count presses) and of the
// play field's touch switch. Settings live in memory for each test.

#include <string>
#include <vector>

#include "fish_b/logic/UIManager.h"
#include "fish_b/views/scene/AudioManager.h"
#include "fish_b/views/scene/BackgroundManager.h"
#include "fish_b/views/scene/LoadResource.h"
#include "fish_b/views/scene/PanelContracts.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "fish_b/views/scene/ScreenManager.h"
#include "fish_b/views/scene/UIManager.h"
#include "fish_b/views/scene/VantoraAssets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"
#include "support/EngineTest.h"

namespace FishBViews {

using Platform::GameObject;

// A popup host whose open popups a test sets.
class FakePopupHost : public Platform::Component, public Vantora::IPopupHost {
public:
    bool HideAllPopup() override {
        const bool any = open > 0;
        open = 0;
        return any;
    }
    bool CheckShowPopup() const override { return open > 0; }
    int open = 0;
};

// A panel that counts back-key presses and notes the screen it saw when it was made.
class FakeBackPanel : public Platform::Component, public Vantora::IBackKeyPanel {
public:
    void ClickBackBtnHandle() override { ++backs; }
    int backs = 0;
    Vantora::SCREEN_CODE seenAtCreation = Vantora::SCREEN_CODE::UNSET;

protected:
    void Awake() override { seenAtCreation = Vantora::UIManager::CurrentScreen(); }
};

class FakeTouch : public Vantora::ITouchControl {
public:
    void SetActive(bool on) override { calls.push_back(on); }
    std::vector<bool> calls;
};

class SceneFixture : public Platform::Testing::EngineTest {
protected:
    static inline const std::string R = Vantora::PrefabManager::Root;
    static inline const std::string Suffix = Vantora::PrefabManager::TemplateSuffix;

    SceneFixture() {
        Platform::Settings::SetShared(&settings);
        Vantora::PrefabManager::Forget();
        Vantora::VantoraAssets::Build();
    }
    ~SceneFixture() override {
        Platform::Settings::SetShared(nullptr);
        Vantora::PrefabManager::Forget();
    }

    // A bare template under a bundle path (suffix added), with component T when given.
    template <class... T>
    GameObject* Template(const std::string& path, const std::string& name) {
        return resources().AddTemplate(path + Suffix, [&](GameObject* holder) {
            auto* go = GameObject::Create(name, holder);
            (go->AddComponent<T>(), ...);
            return go;
        });
    }
    Platform::Resources& resources() { return Platform::Resources::Current(); }

    // The scene's objects as the game's scene builds them, with the panel stand-ins.
    void BuildScene() {
        Template<FakeBackPanel>(R + "Lobby/LobbyPanel", "LobbyPanel");
        Template<FakeBackPanel>(R + "InGame/InGamePanel", "InGamePanel");
        Template<FakePopupHost>(R + "Common/PopupPanel", "PopupPanel");
        auto* canvas = GameObject::Create("UICanvas", nullptr, false);
        auto* views = GameObject::Create("VantoraViews", nullptr, false);
        views->AddComponent<Vantora::LoadResource>()->bundleClips = Vantora::VantoraAssets::ClipPaths();
        screens = views->AddComponent<Vantora::ScreenManager>();
        screens->touch = &touch;
        audio = Vantora::AudioManager::Build(views);
        background = Vantora::BackgroundManager::Build(canvas);
        root = GameObject::Create("UIManager", canvas)->AddComponent<Vantora::View::UIManager>();
        canvas->SetActive(true);
        views->SetActive(true);
    }

    // The components of the root's current panels.
    FakePopupHost* Popups() { return Vantora::View::UIManager::As<FakePopupHost>(root->PopupPanel()); }
    FakeBackPanel* Lobby() { return Vantora::View::UIManager::As<FakeBackPanel>(root->LobbyPanel()); }
    FakeBackPanel* InGame() { return Vantora::View::UIManager::As<FakeBackPanel>(root->InGamePanel()); }
    std::string BackgroundSprite() const {
        auto sprite = background->backgroundImage->GetSprite();
        return sprite ? sprite->name : "";
    }
    std::string Music() const {
        auto* source = audio->backgroundMusicAudio.Get();
        return source && source->Clip() && source->IsPlaying() ? source->Clip()->name : "";
    }

    Platform::Settings settings;
    FakeTouch touch;
    Vantora::ScreenManager* screens = nullptr;
    Vantora::AudioManager* audio = nullptr;
    Vantora::BackgroundManager* background = nullptr;
    Vantora::View::UIManager* root = nullptr;
};

}  // namespace FishBViews

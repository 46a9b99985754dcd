#pragma once
// Fish game A's screen layer on the manual clock: the layer built into a canvas as the fish scene
// builds it, an audio player that notes which music each screen asked for, a settings store of
// the test's own, and a local seat that counts its auto-fire toggles.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/ITableLogic.h"
#include "fish_a/core/util/AudioManager.h"
#include "fish_a/screens/ScreenLayer.h"
#include "fish_a/screens/ScreenManager.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Settings.h"
#include "platform/engine/ui/Text.h"
#include "platform/look/LayoutApplier.h"
#include "platform/look/LayoutBook.h"
#include "support/EngineTest.h"
#include "support/ToldNotices.h"

namespace ScreenTesting {

// Notes the music requests by screen.
class MusicLog : public Vurev::AudioManager {
public:
    std::vector<std::string> played;
    void PlayMenuGameAudio() override { played.push_back("menu"); }
    void PlayChooseListRoomNomalGame() override { played.push_back("normal rooms"); }
    void PlayChooseListRoomBattle() override { played.push_back("battle rooms"); }
    void PlayNomalGameAudio() override { played.push_back("table"); }
    void PlayWaittingAudio() override { played.push_back("waiting"); }
};

// The local seat at the table: counts the popups' pause-and-restore calls.
class CountingSeat : public Vurev::ITableSeat {
public:
    int autoToggles = 0;
    std::string PeerId() const override { return "1001:7"; }
    int32_t SittingId() const override { return 1; }
    Vurev::Vector2i Direction() const override { return {0, 1}; }
    bool IsBattleTable() const override { return false; }
    void SetMoney(int64_t) override {}
    void SetShotInSpecial(bool) override {}
    const Vurev::ActorProperty& Property() const override { return property; }
    void ChangeGunType(int32_t) override {}
    void CreateBulletObject(const Vurev::BulletInfo&) override {}
    void UpdateMoneyView(int64_t) override {}
    void UpdateProgress(float, const std::string&) override {}
    void ShowChatIcon(int32_t) override {}
    void UpdateProgressSpin(float) override {}
    void TurnOnOffAuto() override { ++autoToggles; }
    void TurnOnOffButtonChangeGun(bool) override {}
    Vurev::ActorProperty property;
};

using Platform::Testing::ToldNotices;

class ScreenFixture : public Platform::Testing::EngineTest {
protected:
    ScreenFixture() {
        // The screens show phrase keys as they stand unless a test sets phrases: none left by an
        // earlier test of the same program.
        VerrinLocalization::Translations.clear();
        Platform::Settings::SetShared(&store);
        Vurev::Config::Reset();
        RivuDazaruApiConfig::Instance() = RivuDazaruApiConfig{};
        Vurev::GameData data;
        data.fishMultiMoney = {2, 5, 20};
        data.LockFunction.IsOpenTreasure = true;
        data.LockFunction.IsOpenOffline = true;
        data.LockFunction.IsOpenShop = true;
        data.LockFunction.IsOpenNormal = true;
        data.LockFunction.IsOpenBattle = true;
        RivuDazaruApiConfig::Instance().gameData = data;
        audio = Vurev::AudioManager::Build<MusicLog>(Platform::GameObject::Create("Audio"));
        canvas = Platform::GameObject::Create("FishCanvas", nullptr, false);
        screens = Vurev::ScreenLayer::Build(canvas);
        canvas->SetActive(true);
        Step();
        audio->played.clear();
    }
    ~ScreenFixture() override {
        ::MainPlayerInfo::Instance().actor = nullptr;
        Platform::Settings::SetShared(nullptr);
    }

    // The game's own layouts, read from the source tree and applied to the canvas as the scene
    // does: for what only a layout gives (pictures, colours, places).
    void ApplyGameLayouts() {
        auto& resources = engine.Service<Platform::Resources>();
        resources.SetAssetRoot(std::string(PORTAL_SOURCE_DIR) + "/assets");  // the pictures they name
        for (const std::string name : {"Theme", "Vurev"}) {
            std::ifstream in(std::string(PORTAL_SOURCE_DIR) + "/assets/layouts/" + name + ".layout");
            ASSERT_TRUE(in) << name;
            resources.AddText("layouts/" + name + ".layout", std::string(std::istreambuf_iterator<char>(in), {}));
        }
        Platform::LayoutBook& book = Platform::LayoutBook::Of(engine);
        const auto file = book.Find("Vurev");
        ASSERT_TRUE(file);
        Platform::LayoutApplier(book, *file).ApplyToRoots({canvas});
    }

    Platform::GameObject* Layer(const char* name) const { return canvas->Find(name); }
    // The popups shown in both layers, lower first, by node name.
    std::vector<std::string> OpenPopups() const {
        std::vector<std::string> open;
        for (const char* layer : {"BelowPopup", "AbovePopup"})
            for (Platform::GameObject* child : Layer(layer)->Children())
                if (child->ActiveSelf()) open.push_back(child->Name());
        return open;
    }
    bool MaskShown() const { return canvas->Find("Mark")->ActiveSelf(); }
    bool Shown(const char* path) const {
        const Platform::GameObject* node = canvas->Find(path);
        return node && node->ActiveInHierarchy();
    }
    std::string TextOf(const char* path) const {
        const Platform::GameObject* node = canvas->Find(path);
        const auto* text = node ? node->GetComponent<Platform::Text>() : nullptr;
        return text ? text->GetText() : "";
    }

    Platform::Settings store;
    MusicLog* audio = nullptr;
    Platform::GameObject* canvas = nullptr;
    Vurev::ScreenManager* screens = nullptr;
};

}  // namespace ScreenTesting

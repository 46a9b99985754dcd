#pragma once
// PrefabManager: the game's asset table. Each getter loads its object template, sprite sheet or
// the sound table from the game's bundle on first use and serves it from its cache afterwards,
// for the whole app run (a second visit of the game reuses them). A template cache refills when
// its template was destroyed; a sheet or sound table, once made, stays. A missing asset is a
// logged error and an empty result, and the next call tries again.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/Sprite.h"

namespace Platform {
class GameObject;
}

namespace Vantora {

class PrefabManager {
public:
    using SpriteTable = std::map<std::string, Platform::SpritePtr>;
    static constexpr const char* Root = "Assets/VurEv/Vantora/TmpResources/";
    // The suffix the bundle stores object templates under.
    static constexpr const char* TemplateSuffix = ".prefab";

    // Loaders: build the path, load the template, strip "(Clone)" from its name.
    static Platform::GameObject* LoadPanelPrefab(const std::string& path);
    static Platform::GameObject* LoadBackgroundPrefab(const std::string& path);
    static Platform::GameObject* LoadPlayerPrefab(const std::string& name);
    static Platform::GameObject* LoadFishPrefab(const std::string& name);
    static Platform::GameObject* LoadEffectPrefab(const std::string& name);
    static Platform::GameObject* LoadPopupPrefab(const std::string& name);

    // Panels and backgrounds.
    static Platform::GameObject* LobbyPanel();
    static Platform::GameObject* LoginPanel();
    static Platform::GameObject* InGamePanel();
    static Platform::GameObject* PopupPanel();
    static Platform::GameObject* OutGameBackground();
    // Seats, guns, bullets.
    static Platform::GameObject* ApprehendActorPrefab();
    static Platform::GameObject* ActorInfoPrefab();
    static Platform::GameObject* GunPrefab();
    static Platform::GameObject* BulletObject();
    // Fish n (0 to 19) is the template "Fish<n>".
    static Platform::GameObject* FishPrefab(int n);
    // Fish types 1 to 17: fish 0 to 16; 101: 17; 102: 18; 1000 and above: 19 (jackpot); else 0.
    static Platform::GameObject* FishPrefabByType(int fishType);
    // Effects.
    static Platform::GameObject* CoinPrefab();
    static Platform::GameObject* StartJackpotPrefab();
    static Platform::GameObject* KillJackpotPrefab();
    static Platform::GameObject* LightingBallPrefab();
    static Platform::GameObject* LightingLinePrefab();
    static Platform::GameObject* BoomNormalEffectPrefab();
    static Platform::GameObject* BoomEffect15Prefab();
    static Platform::GameObject* BoomEffect17Prefab();
    static Platform::GameObject* ItemLuckyEnergyPrefab();
    static Platform::GameObject* ScorePrefab();
    static Platform::GameObject* SnarePrefab();
    static Platform::GameObject* ItemLockFishPrefab();
    // Popups.
    static Platform::GameObject* LoadingPopupPrefab();
    static Platform::GameObject* CommandPopupPrefab();
    static Platform::GameObject* ConfirmPopupPrefab();
    static Platform::GameObject* CountDownPopupPrefab();
    static Platform::GameObject* ShopPopupPrefab();
    static Platform::GameObject* ProfilePopupPrefab();
    static Platform::GameObject* HistoryPopupPrefab();
    static Platform::GameObject* RankPopupPrefab();
    static Platform::GameObject* SettingPopupPrefab();
    static Platform::GameObject* HelpPopupPrefab();
    static Platform::GameObject* DoubleRewardPopupPrefab();

    // Sprite sheets: the sprites alone, the first of a name kept.
    static const SpriteTable& InGameSprites();
    static const SpriteTable& PopupSprites();
    static const SpriteTable& Popup2Sprites();
    static const SpriteTable& GunSprites();
    static const SpriteTable& CoinImage();
    // "Background_Gameplay0" + i.
    static Platform::SpritePtr BackgroundInGameSprite(int i);
    static Platform::SpritePtr LoadPopupSprite(const std::string& spriteName);
    static Platform::SpritePtr LoadPopup2Sprite(const std::string& spriteName);
    static Platform::SpritePtr GunSprite(const std::string& spriteName);
    // Coin_0 to Coin_12; Coin02_1 to Coin02_13.
    static std::vector<Platform::SpritePtr> CoinSprite();
    static std::vector<Platform::SpritePtr> SilverSprite();

    // Every clip of the bundle by clip name.
    static const std::map<std::string, Platform::AudioClipPtr>& Sound();
    static Platform::AudioClipPtr LoadSound(const std::string& soundName);

    // Forgets every cache (the bundle content was replaced, as between test engines).
    static void Forget();

private:
    static Platform::GameObject* Cached(const std::string& cache, const std::string& path);
    static const SpriteTable& Sheet(const std::string& table, const std::string& path);
    static Platform::SpritePtr Pick(const SpriteTable& table, const std::string& tableName, const std::string& name);
};

}  // namespace Vantora

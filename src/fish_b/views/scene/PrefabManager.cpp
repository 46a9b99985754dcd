/*
 * Hands out the game's templates, sprites and sounds by name, loading each on first request. A
 * getter goes through Cached, Sheet or Sound to a table shared by the whole process, and on a miss
 * through Loader to the scene's LoadResource. Templates are loaded again when the held one is
 * gone, while sprite sheets and sounds are read once and kept until Forget. LoadResource must
 * therefore be in the scene before the first sheet or sound is requested. A missing asset gives
 * null, or an empty table for a sheet.
 */
#include "fish_b/views/scene/PrefabManager.h"

#include "fish_b/views/scene/LoadResource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// Handles rather than plain pointers, so that Cached can tell when a template has been destroyed.
std::map<std::string, Platform::Handle<GameObject>>& Templates() {
    static std::map<std::string, Platform::Handle<GameObject>> templates;
    return templates;
}

// Keyed by table name, not by path: GunSprites and CoinImage both read Gun.png but fill two
// separate tables.
std::map<std::string, PrefabManager::SpriteTable>& Sheets() {
    static std::map<std::string, PrefabManager::SpriteTable> sheets;
    return sheets;
}

// The flag tells "not loaded yet" from "loaded, but no clips found"; an empty map alone could not.
struct SoundTable {
    bool made = false;
    std::map<std::string, Platform::AudioClipPtr> clips;
};

SoundTable& Sounds() {
    static SoundTable sounds;
    return sounds;
}

// Logs on every call that finds no loader. Callers treat null as having no assets and carry on.
const LoadResource* Loader() {
    const LoadResource* loader = LoadResource::Instance().Get();
    if (!loader) Platform::Log::Error("Vantora assets: the scene has no LoadResource");
    return loader;
}

// Adds the suffix itself, so callers pass the path without it.
GameObject* LoadTemplate(const std::string& path) {
    const LoadResource* loader = Loader();
    GameObject* loaded = loader ? loader->Load(path + PrefabManager::TemplateSuffix) : nullptr;
    if (!loaded) return nullptr;
    std::string name = loaded->Name();
    // Removes each "(Clone)", 7 characters long, wherever it stands: "Coin(Clone)(Clone)" becomes
    // "Coin". The name shrinks each time, so the loop ends.
    for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
    loaded->SetName(name);
    return loaded;
}

// Built during static initialization, so the getters must not be called from another source file's
// static initializers, which may run earlier.
const std::string R = PrefabManager::Root;

}  // namespace

// This and the background loader take the whole path, while the four after them add their folder
// to a bare name. All six skip the cache and load on each call.
GameObject* PrefabManager::LoadPanelPrefab(const std::string& path) { return LoadTemplate(path); }
GameObject* PrefabManager::LoadBackgroundPrefab(const std::string& path) { return LoadTemplate(path); }
GameObject* PrefabManager::LoadPlayerPrefab(const std::string& name) { return LoadTemplate(R + "InGame/Objects/Player/" + name); }
GameObject* PrefabManager::LoadFishPrefab(const std::string& name) { return LoadTemplate(R + "InGame/Objects/Fish/" + name); }
GameObject* PrefabManager::LoadEffectPrefab(const std::string& name) { return LoadTemplate(R + "InGame/Objects/Effect/" + name); }
GameObject* PrefabManager::LoadPopupPrefab(const std::string& name) { return LoadTemplate(R + "Common/Popup/" + name); }

GameObject* PrefabManager::Cached(const std::string& cache, const std::string& path) {
    auto& slot = Templates()[cache];
    // An object marked for destruction can still be reached through its handle, so it is ruled out
    // here and replaced by a fresh load.
    if (GameObject* held = slot.Get(); held && !held->IsDestroying()) return held;
    GameObject* loaded = LoadTemplate(path);
    // A failed load stores an empty handle, so the next request tries again.
    slot = Platform::Handle<GameObject>(loaded);
    return loaded;
}

// In all these getters the first argument is the cache key and must be unique: two getters with
// the same key would both return whichever template was loaded first.
GameObject* PrefabManager::LobbyPanel() { return Cached("LobbyPanel", R + "Lobby/LobbyPanel"); }
GameObject* PrefabManager::LoginPanel() { return Cached("LoginPanel", R + "Login/LoginPanel"); }
GameObject* PrefabManager::InGamePanel() { return Cached("InGamePanel", R + "InGame/InGamePanel"); }
GameObject* PrefabManager::PopupPanel() { return Cached("PopupPanel", R + "Common/PopupPanel"); }
GameObject* PrefabManager::OutGameBackground() { return Cached("OutGameBackground", R + "Lobby/Background/OutGameImage"); }

GameObject* PrefabManager::ApprehendActorPrefab() { return Cached("ApprehendActorPrefab", R + "InGame/Objects/Player/ApprehendActor"); }
GameObject* PrefabManager::ActorInfoPrefab() { return Cached("ActorInfoPrefab", R + "InGame/Objects/Player/ActorInfo"); }
GameObject* PrefabManager::GunPrefab() { return Cached("GunPrefab", R + "InGame/Objects/Player/Gun"); }
GameObject* PrefabManager::BulletObject() { return Cached("BulletObject", R + "InGame/Objects/Player/Bullet"); }

GameObject* PrefabManager::FishPrefab(int n) {
    // The only valid numbers are 0 to 19. Others give null without a log entry or a cache slot.
    if (n < 0 || n > 19) return nullptr;
    const std::string name = "Fish" + std::to_string(n);
    return Cached("FishPrefab" + std::to_string(n), R + "InGame/Objects/Fish/" + name);
}

// Types 1 to 17 are shifted down by one, so 17 gives Fish16. Then 101 gives Fish17, 102 gives
// Fish18, and 1000 and up give Fish19. Whatever is left, such as 0, 18 or 500, falls back to
// Fish0, so the number passed on is always in range.
GameObject* PrefabManager::FishPrefabByType(int fishType) {
    if (fishType >= 1 && fishType <= 17) return FishPrefab(fishType - 1);
    if (fishType == 101) return FishPrefab(17);
    if (fishType == 102) return FishPrefab(18);
    if (fishType >= 1000) return FishPrefab(19);
    return FishPrefab(0);
}

GameObject* PrefabManager::CoinPrefab() { return Cached("CoinPrefab", R + "InGame/Objects/Effect/Coin"); }
GameObject* PrefabManager::StartJackpotPrefab() { return Cached("StartJackpotPrefab", R + "InGame/Objects/Effect/StartJackpotGame"); }
GameObject* PrefabManager::KillJackpotPrefab() { return Cached("KillJackpotPrefab", R + "InGame/Objects/Effect/EffectKillJackpot"); }
GameObject* PrefabManager::LightingBallPrefab() { return Cached("LightingBallPrefab", R + "InGame/Objects/Effect/LightingBall"); }
GameObject* PrefabManager::LightingLinePrefab() { return Cached("LightingLinePrefab", R + "InGame/Objects/Effect/LightingLine"); }
GameObject* PrefabManager::BoomNormalEffectPrefab() { return Cached("BoomNormalEffectPrefab", R + "InGame/Objects/Effect/EffectBoomNormal"); }
// Both big explosions are the one asset "BoomEffect17", so fish 15, 16 and 17 share a pool.
GameObject* PrefabManager::BoomEffect15Prefab() { return Cached("BoomEffect15Prefab", R + "InGame/Objects/Effect/BoomEffect17"); }
GameObject* PrefabManager::BoomEffect17Prefab() { return Cached("BoomEffect17Prefab", R + "InGame/Objects/Effect/BoomEffect17"); }
// The path is a lookup key, so its spelling, which differs from the cache key's, can change only
// together with the asset's.
GameObject* PrefabManager::ItemLuckyEnergyPrefab() { return Cached("ItemLuckyEnergyPrefab", R + "InGame/Objects/Effect/ItemLuckuEnergy"); }
GameObject* PrefabManager::ScorePrefab() { return Cached("ScorePrefab", R + "InGame/Objects/Effect/Score"); }
GameObject* PrefabManager::SnarePrefab() { return Cached("SnarePrefab", R + "InGame/Objects/Effect/Snare"); }
GameObject* PrefabManager::ItemLockFishPrefab() { return Cached("ItemLockFishPrefab", R + "InGame/Objects/Effect/ImgItemLockFish"); }

GameObject* PrefabManager::LoadingPopupPrefab() { return Cached("LoadingPopupPrefab", R + "Common/Popup/LoadingPopup"); }
GameObject* PrefabManager::CommandPopupPrefab() { return Cached("CommandPopupPrefab", R + "Common/Popup/CommandPopup"); }
GameObject* PrefabManager::ConfirmPopupPrefab() { return Cached("ConfirmPopupPrefab", R + "Common/Popup/ConfirmPopup"); }
GameObject* PrefabManager::CountDownPopupPrefab() { return Cached("CountDownPopupPrefab", R + "Common/Popup/CountDownPopup"); }
GameObject* PrefabManager::ShopPopupPrefab() { return Cached("ShopPopupPrefab", R + "Common/Popup/ShopPopup"); }
GameObject* PrefabManager::ProfilePopupPrefab() { return Cached("ProfilePopupPrefab", R + "Common/Popup/ProfilePopup"); }
GameObject* PrefabManager::HistoryPopupPrefab() { return Cached("HistoryPopupPrefab", R + "Common/Popup/HistoryPopup"); }
GameObject* PrefabManager::RankPopupPrefab() { return Cached("RankPopupPrefab", R + "Common/Popup/RankPopup"); }
GameObject* PrefabManager::SettingPopupPrefab() { return Cached("SettingPopupPrefab", R + "Common/Popup/SettingPopup"); }
GameObject* PrefabManager::HelpPopupPrefab() { return Cached("HelpPopupPrefab", R + "Common/Popup/HelpPopup"); }
GameObject* PrefabManager::DoubleRewardPopupPrefab() { return Cached("DoubleRewardPopupPrefab", R + "Common/Popup/DoubleRewardPopup"); }

const PrefabManager::SpriteTable& PrefabManager::Sheet(const std::string& table, const std::string& path) {
    // The entry is made before loading, and made is false if it was already there. A sheet that
    // failed to load therefore stays empty and isn't tried again. The returned reference survives
    // the adding of other sheets, since map elements don't move.
    auto [at, made] = Sheets().try_emplace(table);
    if (!made) return at->second;
    if (const LoadResource* loader = Loader())
        for (const auto& sprite : loader->LoadAll(path))
            if (sprite) at->second.try_emplace(sprite->name, sprite);  // the first of a name wins
    return at->second;
}

const PrefabManager::SpriteTable& PrefabManager::InGameSprites() { return Sheet("InGameSprites", R + "InGame/Background/BG_Game.png"); }
const PrefabManager::SpriteTable& PrefabManager::PopupSprites() { return Sheet("PopupSprites", R + "Common/Sprites/Popup.png"); }
const PrefabManager::SpriteTable& PrefabManager::Popup2Sprites() { return Sheet("Popup2Sprites", R + "Common/Sprites/Popup_New-1.png"); }
const PrefabManager::SpriteTable& PrefabManager::GunSprites() { return Sheet("GunSprites", R + "InGame/Sprites/Gun.png"); }
const PrefabManager::SpriteTable& PrefabManager::CoinImage() { return Sheet("CoinImage", R + "InGame/Sprites/Gun.png"); }

// The table name serves only the log message. A missing name is logged on each request and gives
// null.
Platform::SpritePtr PrefabManager::Pick(const SpriteTable& table, const std::string& tableName, const std::string& name) {
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    Platform::Log::Error("Vantora assets: " + tableName + " has no sprite " + name);
    return nullptr;
}

Platform::SpritePtr PrefabManager::BackgroundInGameSprite(int i) {
    // The number follows a fixed 0, so 2 becomes "Background_Gameplay02"; the pattern suits single
    // digits.
    return Pick(InGameSprites(), "InGameSprites", "Background_Gameplay0" + std::to_string(i));
}
Platform::SpritePtr PrefabManager::LoadPopupSprite(const std::string& n) { return Pick(PopupSprites(), "PopupSprites", n); }
Platform::SpritePtr PrefabManager::LoadPopup2Sprite(const std::string& n) { return Pick(Popup2Sprites(), "Popup2Sprites", n); }
Platform::SpritePtr PrefabManager::GunSprite(const std::string& n) { return Pick(GunSprites(), "GunSprites", n); }

std::vector<Platform::SpritePtr> PrefabManager::CoinSprite() {
    std::vector<Platform::SpritePtr> out;
    // Gives 13 entries, Coin_0 to Coin_12. A missing sprite stays in the list as null, so the
    // index still equals the number in the name.
    for (int k = 0; k <= 12; ++k) out.push_back(Pick(CoinImage(), "CoinImage", "Coin_" + std::to_string(k)));
    return out;
}

std::vector<Platform::SpritePtr> PrefabManager::SilverSprite() {
    std::vector<Platform::SpritePtr> out;
    // These names count from 1: index 0 holds Coin02_1 and index 12 holds Coin02_13.
    for (int k = 0; k <= 12; ++k) out.push_back(Pick(CoinImage(), "CoinImage", "Coin02_" + std::to_string(k + 1)));
    return out;
}

const std::map<std::string, Platform::AudioClipPtr>& PrefabManager::Sound() {
    SoundTable& table = Sounds();
    if (table.made) return table.clips;
    // Set before loading, so an attempt without a loader or clips also counts and isn't repeated
    // on every sound.
    table.made = true;
    if (const LoadResource* loader = Loader())
        for (const auto& clip : loader->LoadAllAssetsAtPath(R + "Common/Sounds/"))
            if (clip) table.clips.try_emplace(clip->name, clip);  // one clip a name: the first
    return table.clips;
}

// The name must equal the clip's own name in full: "Gun_1,2,3" is a single name, not a list of
// three.
Platform::AudioClipPtr PrefabManager::LoadSound(const std::string& soundName) {
    const auto& clips = Sound();
    auto it = clips.find(soundName);
    if (it != clips.end()) return it->second;
    Platform::Log::Error("Vantora assets: no sound " + soundName);
    return nullptr;
}

// Drops all three tables, so the next request of each kind loads anew. References returned earlier
// by Sheet are invalid from here on and must not be kept across this call.
void PrefabManager::Forget() {
    Templates().clear();
    Sheets().clear();
    // Resets the made flag along with the clips; clearing the map alone would leave the game
    // without sounds.
    Sounds() = {};
}

}  // namespace Vantora

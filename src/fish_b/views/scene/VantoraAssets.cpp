/*
 * Registers the game's assets with the resource table as builder functions, sprites and clips,
 * under the paths the loaders ask for. Build is the way in: it adds the panels and backgrounds
 * itself, hands the play field to TableContent, which calls EffectContent, and adds the sounds
 * last. Template and Child carry most of the work, one wrapping a fill function as a named
 * template, the other making the objects inside it. The builders run later than Build, so whatever
 * they refer to has to outlive it.
 */
#include "fish_b/views/scene/VantoraAssets.h"

#include <functional>

#include "fish_b/views/scene/PrefabManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

using Platform::GameObject;

namespace {

// Copied from a constexpr string, so its value does not depend on the order in which source files
// are initialized.
const std::string kPrefabRoot = PrefabManager::Root;

// Clip names and lengths in seconds.
const std::vector<std::pair<const char*, float>>& Clips() {
    // The commas in a name such as "Gun_1,2,3" belong to it: that is one clip and one file path.
    // Build pairs this list with ClipPaths by index.
    static const std::vector<std::pair<const char*, float>> clips = {
        {"Lobby_Music_01", 95}, {"Lobby_Music_02", 102}, {"Gameplay_Music_01", 120}, {"Gameplay_Music_02", 118},
        {"Gameplay_Music_03", 126}, {"Gun_1,2,3", 0.3f}, {"Gun_4,5,6", 0.3f}, {"Gun_7", 0.4f}, {"Gun_8", 0.4f},
        {"Gun_9", 0.5f}, {"Success", 0.8f}, {"GunChange", 0.4f}, {"Money", 0.9f}, {"BigWin", 2.5f},
        {"Lightning", 1.6f}, {"MegaWin_01", 4}, {"Coming_Jackpot", 3}, {"Button_Push", 0.2f}, {"Button_Close", 0.2f},
    };
    return clips;
}

// Registers a bare object with no components. The lambda keeps the pointer `name`, not a copy of
// the text, so callers pass string literals.
void Panel(Platform::Resources& resources, const std::string& path, const char* name) {
    resources.AddTemplate(path + PrefabManager::TemplateSuffix, [name](GameObject* holder) {
        return GameObject::Create(name, holder);
    });
}

// Walks `path` one name at a time, reusing a child that exists and making one that does not, then
// adds the component to the last object alone. For "ImgGun/ImgFire" the first slash is at 6, so
// "ImgGun" is found or made, start becomes 7, and "ImgFire" is made below it and gets the T.
// Objects made on the way stay bare. A second call with the same path adds a second component to
// the same object.
template <class T>
T* Child(GameObject* parent, const std::string& path) {
    GameObject* at = parent;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = at->Find(name);
        at = next ? next : GameObject::Create(name, at);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at->AddComponent<T>();
}

// `fill` is copied into the builder and runs on a new object, already under `holder`, each time
// the builder is called. As in Panel, `name` is kept as a pointer and has to be a literal or
// otherwise outlive the registration.
void Template(Platform::Resources& resources, const std::string& path, const char* name,
              std::function<void(GameObject*)> fill) {
    resources.AddTemplate(path + PrefabManager::TemplateSuffix, [name, fill](GameObject* holder) {
        auto* go = GameObject::Create(name, holder);
        fill(go);
        return go;
    });
}

// A controller shared by the copies of one template: `states` of `seconds` each, every one ending
// by calling `end` on its object (none when empty); `idle`, when given, is a first state that loops and calls nothing.
std::shared_ptr<const Platform::AnimatorController> Ending(const std::vector<std::string>& states, float seconds,
                                                           const std::string& end, const std::string& idle = {}) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    if (!idle.empty()) controller->states.push_back({idle, 1, true, 1, {}});
    for (const auto& name : states) {
        Platform::AnimatorState state{name, seconds, false, 1, {}};
        // The event sits at the state's full length, so a 0.5 s net state calls DestroySnare at
        // 0.5 s. The idle state is pushed without events and therefore never ends the object.
        if (!end.empty()) state.events.push_back({seconds, end, 0, 0, {}});
        controller->states.push_back(std::move(state));
    }
    return controller;
}

// The effects of the play field: the net with a state per gun, the floating score, the two
// explosions (their one state is the explosion's life time), the jackpot banners, the
// lucky-energy item and the lightning's ball and line.
void EffectContent(Platform::Resources& resources) {
    const std::string effect = kPrefabRoot + "InGame/Objects/Effect/";
    // Static, because the fill functions below use the controllers without capturing them and run
    // after this function has returned. It holds ten states: "Idle" first, then one for each of
    // the nine guns.
    static const auto nets = Ending({"AnimationNet", "AnimationNet2", "AnimationNet3", "AnimationNet4", "AnimationNet5",
                                     "AnimationNet6", "AnimationGun7", "AnimationGun8", "AnimationGun9"},
                                    0.5f, "DestroySnare", "Idle");
    Template(resources, effect + "Snare", "Snare", [](GameObject* go) {
        go->AddComponent<Platform::Image>();
        go->AddComponent<Platform::Animator>()->SetController(nets);
    });
    static const auto score = Ending({"Score"}, 1.0f, "Destroy");
    Template(resources, effect + "Score", "Score", [](GameObject* go) {
        Child<Platform::Text>(go, "Text");
        go->AddComponent<Platform::Animator>()->SetController(score);
    });
    // An empty `end` adds no event, so these two controllers call nothing when their state is
    // over.
    static const auto boom = Ending({"Boom"}, 1.0f, "");
    static const auto bigBoom = Ending({"Boom"}, 1.5f, "");
    for (auto [name, controller] : {std::pair{"EffectBoomNormal", &boom}, std::pair{"BoomEffect17", &bigBoom}}) {
        // A lambda cannot capture a structured binding before C++20, hence the plain local. It
        // points at a static controller and so stays valid after the loop.
        const auto* c = controller;
        Template(resources, effect + name, name, [c](GameObject* go) {
            go->AddComponent<Platform::Image>();
            go->AddComponent<Platform::Animator>()->SetController(*c);
        });
    }
    Template(resources, effect + "StartJackpotGame", "StartJackpotGame",
             [](GameObject* go) { go->AddComponent<Platform::Image>(); });
    Template(resources, effect + "EffectKillJackpot", "EffectKillJackpot", [](GameObject* go) {
        go->AddComponent<Platform::Image>();
        Child<Platform::Text>(go, "TextValueJackpot");
    });
    Template(resources, effect + "ItemLuckuEnergy", "ItemLuckuEnergy",
             [](GameObject* go) { go->AddComponent<Platform::Image>(); });
    Template(resources, effect + "LightingBall", "LightingBall", [](GameObject* go) { go->AddComponent<Platform::Image>(); });
    Template(resources, effect + "LightingLine", "LightingLine", [](GameObject* go) { Child<Platform::Image>(go, "Image"); });
}

// The table's templates: the seat panel, its board and lock-fish marker, the gun, the bullet,
// the coin, the fish of the twenty pools, and the gun sheet (guns, muzzle frames, bullets, coin
// strips).
void TableContent(Platform::Resources& resources) {
    const std::string player = kPrefabRoot + "InGame/Objects/Player/";
    Template(resources, player + "ActorInfo", "ActorInfo", [](GameObject* go) {
        for (const char* text : {"ImgBoxTextName/TextName", "ImgBoxMoney/TextMoney", "ImgBoxGun/TextMoneyPerShot",
                                 "TextHighScore"})
            Child<Platform::Text>(go, text);
        for (const char* image : {"ImgHighScore", "ImgUserEffectTarget", "ImgEffectKillJackpot", "ImgVip",
                                  "ImgBoxAvata/ImgAvatar"})
            Child<Platform::Image>(go, image);
        Child<Platform::Button>(go, "BtnGunUp")->GetGameObject()->AddComponent<Platform::Text>()->SetText("Gun +");
        Child<Platform::Button>(go, "BtnGunDown")->GetGameObject()->AddComponent<Platform::Text>()->SetText("Gun -");
        // Has to follow the calls that make these children, since Find's result is used unchecked.
        // A name added here needs its Child call above.
        for (const char* hidden : {"TextHighScore", "ImgHighScore", "ImgUserEffectTarget", "ImgEffectKillJackpot"})
            go->Find(hidden)->SetActive(false);
        Child<Platform::Text>(go, "EffectKillElectricFish/TextValue");
        // Switching off the parent hides the text below it as well.
        go->Find("EffectKillElectricFish")->SetActive(false);
    });
    Template(resources, player + "ApprehendActor", "ApprehendActor", [](GameObject* go) {
        Child<Platform::Image>(go, "ImgBoardPlayer");
        Child<Platform::Image>(go, "ImgBoardOtherPlayer");
    });
    Template(resources, player + "Gun", "Gun", [](GameObject* go) {
        Child<Platform::Image>(go, "ImgGun");
        // Child returns the component on the last object of the path, so this switches off ImgFire
        // and leaves ImgGun showing.
        Child<Platform::Image>(go, "ImgGun/ImgFire")->GetGameObject()->SetActive(false);
        Child<Platform::Image>(go, "EffectChangeGun")->GetGameObject()->SetActive(false);
    });
    // A coin: its strip's picture on the child "Image".
    Template(resources, kPrefabRoot + "InGame/Objects/Effect/Coin", "Coin", [](GameObject* go) { Child<Platform::Image>(go, "Image"); });
    // A bullet: its picture and its trigger box on its own object.
    Template(resources, player + "Bullet", "Bullet", [](GameObject* go) {
        go->AddComponent<Platform::Image>();
        go->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
    });
    Template(resources, kPrefabRoot + "InGame/Objects/Effect/ImgItemLockFish", "ImgItemLockFish",
             [](GameObject* go) { go->AddComponent<Platform::Image>(); });
    for (int n = 0; n < 20; ++n) {
        // A fixed table of literals rather than "Fish" + std::to_string(n), because Template keeps
        // the pointer and a string built in the loop would be gone when the builder runs. Its
        // twenty entries match the range 0 to 19 of PrefabManager::FishPrefab.
        static const char* const names[20] = {"Fish0",  "Fish1",  "Fish2",  "Fish3",  "Fish4",  "Fish5",  "Fish6",
                                              "Fish7",  "Fish8",  "Fish9",  "Fish10", "Fish11", "Fish12", "Fish13",
                                              "Fish14", "Fish15", "Fish16", "Fish17", "Fish18", "Fish19"};
        Template(resources, kPrefabRoot + "InGame/Objects/Fish/" + names[n], names[n], [](GameObject* go) {
            go->SetTag("Fish");
            go->AddComponent<Platform::BoxCollider2D>()->SetSize({80, 40});
            Child<Platform::Image>(go, "Fish");
        });
    }
    EffectContent(resources);
    std::vector<Platform::SpritePtr> guns;
    for (int n = 1; n <= 9; ++n) {
        // Gun 3 gives "Gun03", "Gun03_Bullet" and "Gun03_Fire_01" to "Gun03_Fire_03"; gun 8 has a
        // single, unnumbered "Gun08_Fire". The fixed "0" holds for one-digit numbers. With the 26
        // coin pictures the sheet comes to 69 sprites.
        const std::string gun = "Gun0" + std::to_string(n);
        guns.push_back(Platform::Sprite::Make(gun, {90, 120}));
        guns.push_back(Platform::Sprite::Make(gun + "_Bullet", {30, 60}));
        if (n == 8) guns.push_back(Platform::Sprite::Make(gun + "_Fire", {80, 80}));
        else
            for (int f = 1; f <= 3; ++f) guns.push_back(Platform::Sprite::Make(gun + "_Fire_0" + std::to_string(f), {60, 60}));
    }
    // The coin strips share the sheet: gold "Coin_0".."Coin_12", silver "Coin02_1".."Coin02_13".
    for (int k = 0; k <= 12; ++k) {
        // Gold and silver alternate in the sheet, and silver counts from 1: k = 0 adds "Coin_0"
        // and "Coin02_1".
        guns.push_back(Platform::Sprite::Make("Coin_" + std::to_string(k), {40, 40}));
        guns.push_back(Platform::Sprite::Make("Coin02_" + std::to_string(k + 1), {40, 40}));
    }
    resources.AddSprites(kPrefabRoot + "InGame/Sprites/Gun.png", std::move(guns));
}

}  // namespace

// Keeps the order of Clips(), which Build relies on. "Gun_7" becomes the root followed by
// "Common/Sounds/Gun_7.mp3".
std::vector<std::string> VantoraAssets::ClipPaths() {
    std::vector<std::string> paths;
    for (const auto& [name, seconds] : Clips()) paths.push_back(kPrefabRoot + "Common/Sounds/" + name + ".mp3");
    return paths;
}

void VantoraAssets::Build() {
    auto& resources = Platform::Resources::Current();
    // The lobby template stands for the whole set, so new content belongs below this check; above
    // it, it would be registered again on every visit.
    if (resources.Has(kPrefabRoot + "Lobby/LobbyPanel" + PrefabManager::TemplateSuffix)) return;
    Panel(resources, kPrefabRoot + "Lobby/LobbyPanel", "LobbyPanel");
    Panel(resources, kPrefabRoot + "Login/LoginPanel", "LoginPanel");
    Panel(resources, kPrefabRoot + "InGame/InGamePanel", "InGamePanel");
    Panel(resources, kPrefabRoot + "Common/PopupPanel", "PopupPanel");
    resources.AddTemplate(kPrefabRoot + "Lobby/Background/OutGameImage" + PrefabManager::TemplateSuffix, [](GameObject* holder) {
        auto* go = GameObject::Create("OutGameImage", holder);
        go->AddComponent<Platform::SpriteRenderer>()->SetSprite(Platform::Sprite::Make("OutGameImage", {1280, 720}));
        return go;
    });
    // The names fit BackgroundInGameSprite(i) for i = 1 and 2.
    resources.AddSprites(kPrefabRoot + "InGame/Background/BG_Game.png",
                         {Platform::Sprite::Make("Background_Gameplay01", {1280, 720}),
                          Platform::Sprite::Make("Background_Gameplay02", {1280, 720})});
    TableContent(resources);
    // Both lists have the same length and order, so index 5 joins the path of "Gun_1,2,3" to its
    // 0.3 s.
    const auto paths = ClipPaths();
    for (size_t i = 0; i < paths.size(); ++i)
        resources.AddClip(paths[i], Platform::AudioClip::Make(Clips()[i].first, Clips()[i].second));
}

}  // namespace Vantora

/*
 * Assembles one template object for each kind of thing the fish tables show, and finds a template
 * by its pool name. Build makes the root node, puts the component on it and hangs each template
 * below it, adding the behaviour, pictures and colliders that copies start with. ByName reads the
 * pointers Build filled in, so before Build has run it can only answer null. The pointers are
 * plain ones and hold only as long as the objects under the root live.
 */
#include "fish_a/battle/PrefabsControl.h"

#include "fish_a/battle/Actor.h"
#include "fish_a/battle/ActorView.h"
#include "fish_a/battle/BoomEffectScript.h"
#include "fish_a/battle/CoinScript.h"
#include "fish_a/battle/ScoreView.h"
#include "fish_a/battle/SnareView.h"
#include "fish_a/battle/Bullet.h"
#include "fish_a/battle/Fish.h"
#include "fish_a/battle/JackpotScript.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LookImage.h"

namespace Vurev {

using Platform::GameObject;

namespace {

GameObject* Template(const std::string& name, GameObject* parent) { return GameObject::Create(name, parent, true); }

// A fish of one image and one animator, with a trigger circle that grows with the type.
GameObject* FishTemplate(size_t index, GameObject* parent) {
    // Object names count from 1 while pool names count from 0: the pool name "fish0" finds the
    // object "Fish1".
    GameObject* go = Template("Fish" + std::to_string(index + 1), parent);
    auto* fish = go->AddComponent<Fish>();
    auto* image = go->AddComponent<Platform::Image>();
    auto* animator = go->AddComponent<Platform::Animator>();
    auto* circle = go->AddComponent<Platform::CircleCollider2D>();
    circle->SetIsTrigger(true);
    // Index 0 gets a radius of 20, index 15 one of 20 + 4 * 15 = 80.
    circle->SetRadius(20.0f + 4.0f * static_cast<float>(index));
    fish->fishImage = {Platform::Handle<Platform::Graphic>(image)};
    fish->animator = {Platform::Handle<Platform::Animator>(animator)};
    fish->moveSpeed = {100};
    fish->dieSpeed = {100};
    // The size grows in step with the circle and keeps its 2 to 1 shape: 80 x 40 for index 0, 200
    // x 100 for index 15.
    fish->sizeMove = {{80.0f + 8 * static_cast<float>(index), 40.0f + 4 * static_cast<float>(index)}};
    return go;
}

}  // namespace

PrefabsControl* PrefabsControl::Build(GameObject* parent) {
    GameObject* root = LayoutKit::Node("Templates", parent, false);
    auto* self = root->AddComponent<PrefabsControl>();
    self->gun = Template("Gun", root);
    self->gun->AddComponent<Actor>();
    ActorView::Build(self->gun);
    // A bullet's picture is a look image: the layout draws it and dumps pass over it.
    self->bullet = Platform::LookImage::On(Template("Bullet", root));
    self->bullet->AddComponent<Bullet>();
    self->bullet->AddComponent<Platform::CircleCollider2D>()->SetIsTrigger(true);
    self->bullet->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);  // the way of the last frame
    for (size_t i = 0; i < kFishTemplates; ++i) self->fish[i] = FishTemplate(i, root);
    self->snare = Template("Snare", root);
    auto* net = self->snare->AddComponent<SnareView>();
    // The picture sits on a child node, so SnareView can scale it while the net's own object only
    // carries the position.
    net->snareImg = LayoutKit::Node("SnareImg", self->snare)->AddComponent<Platform::Image>();
    // The lists match guns 1 to 8 in order. The first two get a single picture because SnareView
    // grows those nets by scale; the others get five pictures to step through.
    for (size_t g = 0; g < net->snares.size(); ++g)
        net->snares[g] = NamedPictures("net" + std::to_string(g + 1), g < 2 ? 1 : 5, {128, 128});
    // Starts the net as gun 1's, a growing one, so that an Init without a gun number has a picture
    // to show.
    net->listSnare = net->snares[0];
    net->isNet = true;
    self->score = Template("Score", root);
    self->score->AddComponent<ScoreView>()->scoreText = LayoutKit::AddText(self->score, "ScoreText", "");
    self->jackpotEffect = Template("JackpotEffect", root);
    auto* banner = self->jackpotEffect->AddComponent<JackpotScript>();
    banner->valueJackpot = LayoutKit::AddText(self->jackpotEffect, "TxtValue", "");
    self->coin = Template("Coin", root);
    auto* coin = self->coin->AddComponent<CoinScript>();
    coin->image = self->coin->AddComponent<Platform::Image>();
    coin->texture = NamedPictures("coin", 5, {40, 40});
    coin->coinImg = Platform::Sprite::Make("coin_still", {40, 40});
    self->startFreeGame = Template("StartFreeGame", root);
    self->startFreeGame->AddComponent<EventGameScript>();
    self->startJackpotGame = Template("StartJackpotGame", root);
    self->startJackpotGame->AddComponent<SetAvatRoomtJackpot>();
    self->startJackpotGame->AddComponent<EventGameScript>();
    self->coinTreasure = Template("CoinTreasure", root);
    self->coinTreasure->AddComponent<Platform::ParticleSystem>();
    // The pool name follows the field, "boomEffectTN02", not the object's name "BoomEffect".
    self->boomEffectTN02 = Template("BoomEffect", root);
    self->boomEffectTN02->AddComponent<BoomEffectScript>();
    self->itemCharacter = Template("ItemCharacter", root);
    return self;
}

// Fish names are worked out from their number and the rest are looked up in a small table. Case
// counts: "Gun" finds nothing. A bare "fish" has no number, falls through to the table and yields
// null as well.
GameObject* PrefabsControl::ByName(const std::string& name) const {
    if (name.rfind("fish", 0) == 0 && name.size() > 4) {
        size_t index = 0;
        for (char c : name.substr(4)) {
            if (c < '0' || c > '9') return nullptr;
            index = index * 10 + static_cast<size_t>(c - '0');
            // Testing after each digit keeps the index below 16 before the next multiplication, so
            // a long row of digits cannot overflow. "fish12" goes 1, 12 and is found; "fish16"
            // goes 1, 16 and is refused.
            if (index >= kFishTemplates) return nullptr;
        }
        return fish[index];
    }
    // The keys must stay equal to the pool names the tables ask for; a new template needs an entry
    // here as well as in Build.
    const std::pair<const char*, GameObject*> named[] = {
        {"gun", gun},         {"bullet", bullet},           {"snare", snare},
        {"score", score},     {"jackpotEffect", jackpotEffect}, {"coin", coin},
        {"startFreeGame", startFreeGame}, {"startJackpotGame", startJackpotGame}, {"coinTreasure", coinTreasure},
        {"boomEffectTN02", boomEffectTN02}, {"itemCharacter", itemCharacter},
    };
    for (const auto& [key, go] : named)
        if (name == key) return go;
    return nullptr;
}

}  // namespace Vurev

/*
 * Turns the room's effect calls into timed text entries and shows them as labels. The Show methods
 * only append to effects_; Update then calls Refresh, which drops what has run out, destroys
 * labels that lost their entry and rewrites the rest. Bullets take another path: CreateBulletUI
 * hands out one body per bullet, while the single bullet line is read straight from the room's
 * bulletCollection. Awake installs this component as the room's effect views and OnDestroy takes
 * it out again.
 */
#include "fish_b/support/HeadlessEffectViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/views/table/FireControl.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

namespace {

// Rounds to the nearest whole unit, so (12.6, -0.4) reads "(13, 0)".
std::string Point(Platform::Vector2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

// The bullets draw as one label these views refresh from the room; each view is only its
// body, placed where the bullet flies.
class HeadlessBulletUI : public IBulletUI {
public:
    explicit HeadlessBulletUI(Platform::GameObject* container) : container_(container) {}
    ~HeadlessBulletUI() override { Dispose(); }
    // If the container is already gone no body is made, and SetPose, Body and Dispose then work
    // with an empty handle.
    void Setup(int32_t, Platform::Vector2 start) override {
        Platform::GameObject* container = container_.Get();
        if (!container) return;
        Platform::GameObject* body = LayoutKit::Node("Bullet", container);
        body->AddComponent<Platform::CircleCollider2D>()->SetRadius(HeadlessEffectViews::kBulletRadius);
        body_ = body;
        SetPose(start, {});
    }
    void SetPose(Platform::Vector2 position, Platform::Vector2) override {
        if (Platform::GameObject* body = body_.Get()) body->GetTransform()->SetLocalPosition({position.x, position.y, 0});
    }
    // Clearing the handle lets the destructor call this again after an explicit Dispose without
    // destroying anything twice.
    void Dispose() override {
        if (Platform::GameObject* body = body_.Get()) Platform::Destroy(body);
        body_ = nullptr;
    }
    Platform::GameObject* Body() const override { return body_.Get(); }

private:
    Platform::Handle<Platform::GameObject> container_, body_;
};

// May be null when the manager holds no game logic, so the caller checks the result.
VurevGameLogic* Room() { return InGameLogicManager::Instance().vurevGameLogic.get(); }

}  // namespace

// The node names matter: CreateBulletUI finds "Bullets" and Refresh finds "Effects" and
// "TxtBullets" by name at the time of use.
HeadlessEffectViews* HeadlessEffectViews::Build(Platform::GameObject* room) {
    auto* self = room->AddComponent<HeadlessEffectViews>();
    FireControl::Build(room);
    LayoutKit::Node("Bullets", room);
    auto* effects = LayoutKit::Node("Effects", room);
    LayoutKit::AddText(effects, "TxtBullets", "no bullets");
    return self;
}

void HeadlessEffectViews::Awake() {
    // Only the effects: the other views stay whoever installed them.
    RoomViews::InstallEffects(this);
}

void HeadlessEffectViews::OnDestroy() { RoomViews::UninstallEffects(this); }

std::unique_ptr<IBulletUI> HeadlessEffectViews::CreateBulletUI() {
    return std::make_unique<HeadlessBulletUI>(GetGameObject()->Find("Bullets"));
}

void HeadlessEffectViews::Add(const std::string& name, const std::string& text, double seconds) {
    // A kind not seen before starts at 0 and is raised before use, giving Net1, then Net2. The
    // counter never goes back, so two nets shown at once keep separate labels.
    effects_.push_back({name + std::to_string(++serial_[name]), text, Platform::Time::time() + seconds});
}

void HeadlessEffectViews::ShowFishNet(Platform::Vector2 position, int32_t gunId) {
    Add("Net", "net of gun " + std::to_string(gunId) + " at " + Point(position), 0.5);
}

void HeadlessEffectViews::ShowCoins(const std::vector<CoinFlight>& coins) {
    // The code below reads coins.front(), which needs at least one coin.
    if (coins.empty()) return;
    // firstLeave starts from a real coin because a start of 0 would win every minimum. Coins with
    // delay 0.2 and duration 1, then delay 0.5 and duration 0.4, leave 0.20 to 0.50 and the last
    // arrives at max(1.2, 0.9) = 1.20, which is also how long the label stays.
    double last = 0, firstLeave = coins.front().delay, lastLeave = 0;
    for (const auto& c : coins) {
        last = std::max<double>(last, c.delay + c.duration);
        lastLeave = std::max<double>(lastLeave, c.delay);
        firstLeave = std::min<double>(firstLeave, c.delay);
    }
    Add("Coins", std::to_string(coins.size()) + (coins.front().gold ? " gold" : " silver") + " coins " +
                     Point(coins.front().start) + " -> " + Point(coins.front().target) + ", leave " +
                     Seconds(firstLeave) + " to " + Seconds(lastLeave) + ", last arrives " + Seconds(last),
        last);
}

void HeadlessEffectViews::ShowScore(Platform::Vector2 position, int64_t value) {
    Add("Score", "+" + AppUtils::FormatMoney4(value) + " at " + Point(position), 1.0);
}

void HeadlessEffectViews::ShowLightning(int32_t chainId, const std::vector<Platform::Vector2>& balls, float seconds) {
    // A chain of 4 balls has 3 lines. The empty case is split off because size() - 1 is unsigned
    // and would wrap to a huge number.
    const size_t lines = balls.empty() ? 0 : balls.size() - 1;
    // Named by chain id instead of going through Add, so that ClearLightning can find it. Two
    // calls with the same id leave two entries sharing one label, where the later text is written
    // last. The entry outlives the given seconds by one.
    effects_.push_back({"Lightning" + std::to_string(chainId),
                        "chain " + std::to_string(chainId) + ": " + std::to_string(balls.size()) + " balls, " +
                            std::to_string(lines) + " lines",
                        Platform::Time::time() + seconds + 1});
}

// Removes just the entries; the label itself goes in the next Refresh, which finds no entry for
// it.
void HeadlessEffectViews::ClearLightning(int32_t chainId) {
    const std::string name = "Lightning" + std::to_string(chainId);
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [&](const Timed& t) { return t.name == name; }),
                   effects_.end());
}

void HeadlessEffectViews::ShowEffectKillElectricFish(Platform::Vector2 position, int64_t total) {
    Add("ChainTotal", "chain total " + AppUtils::FormatMoney4(total) + " at seat " + Point(position), 2.0);
}

void HeadlessEffectViews::ShowBoom(Platform::Vector2 position, bool bigFish) {
    Add("Boom", std::string(bigFish ? "big-fish" : "jackpot") + " explosion at " + Point(position), 1.0);
}

void HeadlessEffectViews::ShowJackpotBanner(int64_t amount, float shakeSeconds) {
    Add("Banner", "JACKPOT " + AppUtils::FormatMoney4(amount) + ", shaking", shakeSeconds);
}

void HeadlessEffectViews::ShowEffectKillJackpot(Platform::Vector2 seat) { Add("Glow", "jackpot glow at " + Point(seat), 2.0); }

void HeadlessEffectViews::EffectLuckyEnergy(Platform::Vector2 from) {
    Add("Energy", "energy token from " + Point(from), 1.0);
}

void HeadlessEffectViews::Update() { Refresh(Platform::Time::time()); }

// One value of now serves both the expiry test and the time left, so a label never shows zero or
// less before rounding. Expired entries are dropped ahead of the early returns, which keeps the
// list from growing while the labels are hidden.
void HeadlessEffectViews::Refresh(double now) {
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [&](const Timed& t) { return t.until <= now; }),
                   effects_.end());
    Platform::GameObject* node = GetGameObject()->Find("Effects");
    if (!node) return;
    // Where other effect views draw the room (the table's), the labels stay hidden.
    const bool drawn = RoomViews::Effects() == this;
    if (node->ActiveSelf() != drawn) node->SetActive(drawn);
    if (!drawn) return;
    std::string bullets = "no bullets";
    if (VurevGameLogic* room = Room(); room && !room->bulletCollection.List().empty()) {
        bullets = std::to_string(room->bulletCollection.List().size()) + " bullets:";
        for (const auto& b : room->bulletCollection.List())
            bullets += " " + Point(b->bulletMove.position) + " life " + std::to_string(b->bulletMove.lifeTime);
    }
    if (Platform::GameObject* label = node->Find("TxtBullets"))
        if (auto* text = label->GetComponent<Platform::Text>()) text->SetText(bullets);
    // TxtBullets has no entry in effects_, so it must be exempted here or it would be destroyed on
    // each pass.
    for (Platform::GameObject* child : node->Children())
        if (child->Name() != "TxtBullets" &&
            std::none_of(effects_.begin(), effects_.end(), [&](const Timed& t) { return t.name == child->Name(); }))
            Platform::Destroy(child);
    // An entry finds its label by name and creates it the first time, so a net with 0.35 s to go
    // ends in "(0.35 s left)".
    for (const auto& t : effects_) {
        Platform::GameObject* label = node->Find(t.name);
        Platform::Text* text = label ? label->GetComponent<Platform::Text>() : LayoutKit::AddText(node, t.name, "");
        if (text) text->SetText(t.text + " (" + Seconds(t.until - now) + " left)");
    }
}

}  // namespace Vantora

/*
 * Shows a room's effects as timed text labels and turns presses on the fire area into aimed shots.
 * The Show methods add entries to effects_; once a frame Update turns the counted presses into
 * touch input, picks a fish to aim at and passes both to touch_, then Refresh drops expired
 * entries and makes the labels under Effects match the rest. Bullets are the exception: each has a
 * collider body under Bullets, but their text is one label read from the room. Nodes are found
 * again by the names Build gives them.
 */
#include "fish_b/logic/HeadlessEffectViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/InGameLogicManager.h"
#include "fish_b/logic/UIManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

namespace {

// Rounds to whole units, halves away from zero: (12.5, -3.2) reads "(13, -3)".
std::string Point(Platform::Vector2 p) {
    return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

// The bullets draw as one label the stand-in refreshes from the room; each view is only its
// body, placed where the bullet flies.
class HeadlessBulletUI : public IBulletUI {
public:
    explicit HeadlessBulletUI(Platform::GameObject* container) : container_(container) {}
    ~HeadlessBulletUI() override { Dispose(); }
    // The id is not used. Without a container no body is made, and the later calls then do
    // nothing.
    void Setup(int32_t, Platform::Vector2 start) override {
        Platform::GameObject* container = container_.Get();
        if (!container) return;
        Platform::GameObject* body = LayoutKit::Node("Bullet", container);
        body->AddComponent<Platform::CircleCollider2D>()->SetRadius(HeadlessEffectViews::kBulletRadius);
        body_ = body;
        SetPose(start, {});
    }
    // The direction is dropped, as a circle collider is the same whichever way the bullet flies.
    void SetPose(Platform::Vector2 position, Platform::Vector2) override {
        if (Platform::GameObject* body = body_.Get()) body->GetTransform()->SetLocalPosition({position.x, position.y, 0});
    }
    void Dispose() override {
        if (Platform::GameObject* body = body_.Get()) Platform::Destroy(body);
        // Dispose may be called directly and runs again from the destructor; clearing the handle
        // makes the second run do nothing.
        body_ = nullptr;
    }
    Platform::GameObject* Body() const override { return body_.Get(); }

private:
    Platform::Handle<Platform::GameObject> container_, body_;
};

// The fire area's presses, handed to the stand-in.
class FireArea : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IPointerUpHandler {
public:
    // Set by Build once the node exists; a press that finds no live views is ignored.
    Platform::Handle<HeadlessEffectViews> views;
    void OnPointerDown(Platform::PointerEventData&) override {
        if (auto* v = views.Get()) v->Press();
    }
    void OnPointerUp(Platform::PointerEventData&) override {
        if (auto* v = views.Get()) v->Release();
    }
    std::string TypeName() const override { return "FireArea"; }
};

VurevGameLogic* Room() { return InGameLogicManager::Instance().vurevGameLogic.get(); }

}  // namespace

HeadlessEffectViews* HeadlessEffectViews::Build(Platform::GameObject* room) {
    // Added before the nodes because the fire area needs a handle to it.
    auto* self = room->AddComponent<HeadlessEffectViews>();
    auto* area = LayoutKit::Node("FireControl", room);
    area->AddComponent<FireArea>()->views = Platform::Handle<HeadlessEffectViews>(self);
    LayoutKit::Node("Bullets", room);
    auto* effects = LayoutKit::Node("Effects", room);
    LayoutKit::AddText(effects, "TxtBullets", "no bullets");
    return self;
}

void HeadlessEffectViews::Awake() {
    // Only the effects: the other views stay whoever installed them.
    RoomViews::InstallEffects(this);
    // A locked fish is fired at only while it is on the canvas.
    touch_.locateFish = [](int32_t fishId, Platform::Vector2& position) {
        VurevGameLogic* room = Room();
        const Fish* fish = room ? room->fishCollection.GetFishById(fishId) : nullptr;
        // A fish has a record before its entry time but no view, and its position means nothing
        // until it is placed. On false, `position` is left untouched.
        if (!fish || !fish->HasView()) return false;
        position = fish->LocalPosition();
        return true;
    };
}

void HeadlessEffectViews::OnDestroy() { RoomViews::UninstallEffects(this); }

std::unique_ptr<IBulletUI> HeadlessEffectViews::CreateBulletUI() {
    return std::make_unique<HeadlessBulletUI>(GetGameObject()->Find("Bullets"));
}

// The per-name counter keeps names apart ("Net1", "Net2"), because Refresh pairs entries and
// labels by name alone.
void HeadlessEffectViews::Add(const std::string& name, const std::string& text, double seconds) {
    effects_.push_back({name + std::to_string(++serial_[name]), text, Platform::Time::time() + seconds});
}

void HeadlessEffectViews::ShowFishNet(Platform::Vector2 position, int32_t gunId) {
    Add("Net", "net of gun " + std::to_string(gunId) + " at " + Point(position), 0.5);
}

void HeadlessEffectViews::ShowCoins(const std::vector<CoinFlight>& coins) {
    if (coins.empty()) return;
    // The last arrival is the largest delay plus duration, not the arrival of the last coin to
    // leave: delays 0 and 0.3 with durations 1 and 0.5 give 1.00 s, from the first coin. Colour,
    // start and target are taken from the first coin for the whole group.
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
    // Three balls are joined by two lines; the empty case is split off because size() - 1 would
    // wrap round to a huge number.
    const size_t lines = balls.empty() ? 0 : balls.size() - 1;
    // Goes round Add so that the name carries the chain's id and not a serial number, which is how
    // ClearLightning finds it. The entry outlasts `seconds` by one second.
    effects_.push_back({"Lightning" + std::to_string(chainId),
                        "chain " + std::to_string(chainId) + ": " + std::to_string(balls.size()) + " balls, " +
                            std::to_string(lines) + " lines",
                        Platform::Time::time() + seconds + 1});
}

// Removes only the entries; the label itself goes at the next Refresh that draws.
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

void HeadlessEffectViews::Update() {
    const double now = Platform::Time::time();
    VurevGameLogic* room = Room();
    // Read again each frame, so a configuration that arrives late still takes effect. While it is
    // absent, touch_ keeps the intervals it has.
    if (const auto* holder = Darorud2ApiConfig::Current(); holder && holder->GameData && holder->GameData->GameParameter) {
        touch_.normalShootingMs = holder->GameData->GameParameter->NormalShootingVelocity;
        touch_.autoShootingMs = holder->GameData->GameParameter->AutoShootingVelocity;
    }
    // A tap presses and releases at once: the release counts in the next frame (unless pressed
    // again), so that the press fires once.
    TouchInput input;
    // Several presses within one frame count as one.
    input.pointerDown = downs_ > 0;
    input.hitsFireControl = input.pointerDown;
    // Must read upLater_ before the next line renews it. For a tap in frame 5 with held_ false,
    // frame 5 reports pointerDown and sets upLater_, and frame 6 reports pointerUp.
    input.pointerUp = upLater_ && !held_;
    upLater_ = ups_ > 0 && !held_;
    downs_ = ups_ = 0;
    if (room && room->mainActor) {
        // The finger lands on the newest fish on screen, a little ahead of it as a player would
        // aim.
        const Fish* chosen = nullptr;
        // The list is in creation order and the loop does not stop at a match, so the last fish
        // that fits wins. A fish at x = 600 still counts, one at 601 does not.
        for (const auto& f : room->fishCollection.List()) {
            const Platform::Vector2 p = f->LocalPosition();
            if (f->HasView() && f->fishProperties.currentFishStatus == FISH_STATUS::MOVE && std::abs(p.x) <= 600 &&
                std::abs(p.y) <= 300)
                chosen = f.get();
        }
        // With no such fish the pointer keeps its default, but the touch update below still runs
        // so that releases are not lost.
        if (chosen)
            input.pointer =
                MainActor::LeadAim(*chosen, room->GunPosition(*room->mainActor), MainActor::BulletVelocity());
    }
    // The aim point is in this node's local space; touch_ is given the same point in world space
    // too.
    const Platform::Vector3 world = GetTransform()->TransformPoint({input.pointer.x, input.pointer.y, 0});
    input.worldPointer = {world.x, world.y};
    touch_.Update(UIManager::CurrentScreen(), input, now);
    Refresh(now);
}

void HeadlessEffectViews::Refresh(double now) {
    // Runs before the early returns, so that expired entries do not pile up while the labels are
    // hidden.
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
    // Every child except the lasting bullet label must belong to a live entry; those whose entry
    // has expired or been cleared are destroyed.
    for (Platform::GameObject* child : node->Children())
        if (child->Name() != "TxtBullets" &&
            std::none_of(effects_.begin(), effects_.end(), [&](const Timed& t) { return t.name == child->Name(); }))
            Platform::Destroy(child);
    for (const auto& t : effects_) {
        Platform::GameObject* label = node->Find(t.name);
        // The label is made the first time its entry is seen and reused afterwards, with the time
        // left rewritten each frame.
        Platform::Text* text = label ? label->GetComponent<Platform::Text>() : LayoutKit::AddText(node, t.name, "");
        if (text) text->SetText(t.text + " (" + Seconds(t.until - now) + " left)");
    }
}

}  // namespace Vantora

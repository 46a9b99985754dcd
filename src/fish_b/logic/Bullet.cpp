/*
 * Flies the room's bullets and turns their fish contacts into hits. BulletCollection::Step moves
 * the bullets each frame, erases the spent ones and re-poses the views of the rest; contacts
 * arrive separately through BulletCollection::Contact, which asks OnFishContact whether they
 * count. A counted contact of this client's own shot goes to Report, which picks the offline logic
 * or a realtime request by the current screen. The collection owns the bullets, so erasing one
 * runs the destructor that unhooks and disposes its view.
 */
#include "fish_b/logic/Bullet.h"

#include <algorithm>

#include "fish_b/logic/Actor.h"
#include "fish_b/logic/BulletCollison.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/logic/Fish.h"
#include "fish_b/logic/ILogicOffline.h"
#include "fish_b/logic/LightingManager.h"
#include "fish_b/logic/MyNetworkManager.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/logic/VurevGameLogic.h"

namespace Vantora {

bool BulletMove::Move(BulletProperties& record, float dt) {
    const Platform::Vector2 next{position.x + record.velocityX * dt, position.y + record.velocityY * dt};
    // The edge itself counts as outside, and a bouncing frame does not move the bullet. At x 635
    // with velocity 600 and dt 1/60, next.x is 645: the velocity becomes -600, x stays 635 and
    // lifeTime drops from 8 to 7.
    if (next.x >= limitRight || next.x <= limitLeft)
        record.velocityX = -record.velocityX;
    else if (next.y >= limitTop || next.y <= limitBottom)
        record.velocityY = -record.velocityY;
    else {
        position = next;
        return false;
    }
    --lifeTime;
    return true;
}

Bullet::Bullet(Actor* owner, VurevGameLogic* room, BulletProperties record, Platform::Vector2 start)
    : bulletProperties(std::move(record)), actor_(owner), room_(room) {
    bulletMove.position = start;
    bulletMove.lifeTime = CONFIG::LIFE_TIME;
    // Without an effects layer the bullet still flies and ages, but it has no body and so gets no
    // contacts.
    if (IEffectViews* effects = RoomViews::Effects()) view_ = effects->CreateBulletUI();
    if (view_) {
        view_->Setup(bulletProperties.gunType, start);
        view_->SetPose(start, {bulletProperties.velocityX, bulletProperties.velocityY});
        collision_ = BulletCollison::Attach(view_->Body(), this);
    }
}

Bullet::~Bullet() {
    // A pooled body's handler may already serve a newer bullet, so the hook is cleared only while
    // it still points here; left in place it would dangle once this bullet is freed.
    if (BulletCollison* collision = collision_.Get(); collision && collision->bullet == this) collision->bullet = nullptr;
    if (view_) view_->Dispose();
}

Fish* Bullet::FindFishByIdFromBullet(int32_t fishId) const {
    return room_ ? room_->fishCollection.GetFishById(fishId) : nullptr;
}

bool Bullet::OnFishContact(Fish& fish) {
    // A target of -1 lets any fish count. With target 12 set, touching fish 30 is ignored while 12
    // is still in the room's collection; once 12 is gone the target is dropped and 30 counts.
    if (bulletProperties.fishIdTarget != -1) {
        if (bulletProperties.fishIdTarget != fish.fishProperties.fishId &&
            FindFishByIdFromBullet(bulletProperties.fishIdTarget))
            return false;
        bulletProperties.fishIdTarget = -1;
    }
    if (bulletProperties.isMainActor) Report(fish);
    if (IEffectViews* effects = RoomViews::Effects()) {
        const Platform::Vector2 f = fish.LocalPosition();
        effects->ShowFishNet({(f.x + bulletMove.position.x) / 2, (f.y + bulletMove.position.y) / 2},
                             bulletProperties.gunType);
    }
    if (IFishUI* view = fish.FishUI()) view->ChangeFishImageCollision();
    return true;
}

void Bullet::Report(Fish& fish) {
    const SCREEN_CODE screen = UIManager::CurrentScreen();
    const int32_t type = fish.fishProperties.fishType;
    const std::string hit = bulletProperties.HitText(fish.fishProperties.fishId);
    const int32_t seat = bulletProperties.sittingId;
    if (screen == SCREEN_CODE::OFFLINE) {
        // The local server is played whether or not the real-time link is up.
        ILogicOffline* offline = LogicOffline::Bound();
        if (!offline) return;
        if (type >= CONFIG::JACKPOT_TYPE) {
            offline->ListenHitJackpot(hit, seat);
        } else if (type == CONFIG::ELECTRIC_FISH_TYPE) {
            std::vector<int32_t> ids, types;
            for (const Fish* f : LightingManager::CheckFishInElectric(room_->fishCollection, fish.fishProperties.fishId)) {
                ids.push_back(f->fishProperties.fishId);
                types.push_back(f->fishProperties.fishType);
            }
            offline->ListenHitElectricFish(hit, ids, types, seat);
        } else if (type == CONFIG::DOUBLE_FISH) {
            offline->ListenHitDoubleFish(hit, seat);
        } else {
            offline->ListenHitFish(hit, type, seat);
        }
        return;
    }
    // Online, a hit made outside the game screen or without a connection is dropped, not queued.
    if (screen != SCREEN_CODE::INGAME || !MyNetworkManager::IsConnecting()) return;
    SendRequest::Table table;
    table.Set(1, hit);
    if (type >= CONFIG::JACKPOT_TYPE) {
        SendRequest::MST_Client_Shooting_Jackpot(table);
    } else if (type == CONFIG::ELECTRIC_FISH_TYPE) {
        Platform::Realtime::Int32Array ids;
        for (const Fish* f : LightingManager::CheckFishInElectric(room_->fishCollection, fish.fishProperties.fishId))
            ids.push_back(f->fishProperties.fishId);
        // Key 1 carries the hit text in each of these requests; only the electric one adds key 2,
        // the ids CheckFishInElectric returned.
        table.Set(2, std::move(ids));
        SendRequest::MST_Client_Shooting_Electric_Fish(table);
    } else if (type == CONFIG::DOUBLE_FISH) {
        SendRequest::MST_Client_Request_Shooting_Double_Fish(table);
    } else {
        SendRequest::MST_Client_Fish_Headshot(table);
    }
}

Bullet* BulletCollection::AddBullet(std::unique_ptr<Bullet> bullet) {
    bullets_.push_back(std::move(bullet));
    return bullets_.back().get();
}

void BulletCollection::RemoveBullet(const Bullet* bullet) {
    auto it = std::find_if(bullets_.begin(), bullets_.end(), [&](const auto& b) { return b.get() == bullet; });
    if (it != bullets_.end()) bullets_.erase(it);
}

void BulletCollection::RemoveALlBullet() {
    while (!bullets_.empty()) bullets_.pop_back();
}

void BulletCollection::Step(float dt) {
    // Erasing shifts the next bullet into slot i, so i advances only when the bullet stays;
    // incrementing after an erase would skip one bullet's frame.
    for (size_t i = 0; i < bullets_.size();) {
        Bullet& bullet = *bullets_[i];
        bullet.bulletMove.Move(bullet.bulletProperties, dt);
        if (!bullet.bulletMove.Alive()) {
            bullets_.erase(bullets_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (IBulletUI* view = bullet.BulletUI())
            view->SetPose(bullet.bulletMove.position,
                          {bullet.bulletProperties.velocityX, bullet.bulletProperties.velocityY});
        ++i;
    }
}

void BulletCollection::Contact(const Bullet* bullet, Fish& fish) {
    auto it = std::find_if(bullets_.begin(), bullets_.end(), [&](const auto& b) { return b.get() == bullet; });
    // The bullet is erased only after OnFishContact has finished with it; a refused contact leaves
    // it flying.
    if (it != bullets_.end() && (*it)->OnFishContact(fish)) bullets_.erase(it);
}

}  // namespace Vantora

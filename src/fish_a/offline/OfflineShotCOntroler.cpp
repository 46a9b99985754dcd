/*
 * Turns a held pointer into timed shots for one offline seat. A press only stores the position and
 * sets isPress; Update passes the frame time to Tick, which calls Shot once the period has run
 * out, and Shot hands the aimed point to OfflineLogic. Without a seat, Tick does nothing and the
 * clock stands still.
 */
#include "fish_a/offline/OfflineShotCOntroler.h"

#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/offline/OfflineActor.h"
#include "fish_a/offline/OfflineLogic.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/EventSystem.h"

namespace Vurev {

void OfflineShotCOntroler::Shot() {
    OfflineActor* actor = shotActor.Get();
    OfflineLogic* logic = OfflineLogic::instance.Get();
    if (!actor || !logic) return;
    // Reset before Shoot decides, so a shot refused for lack of money still uses up a whole
    // period.
    countTime = 0;
    logic->Shoot(actor, ShotController::PointerOnTable(*this, pointer, logic->GetTransform()));
}

void OfflineShotCOntroler::CancelShot() {
    if (shotActor.Get()) isPress = false;
}

void OfflineShotCOntroler::OnPointerDown(Platform::PointerEventData& e) {
    pointer = e.position;
    OfflineActor* actor = shotActor.Get();
    if (actor && !actor->isAutoShooting) isPress = true;
}

void OfflineShotCOntroler::Update() { Tick(static_cast<float>(Platform::Time::deltaTime())); }

void OfflineShotCOntroler::Tick(float dt) {
    if (!shotActor.Get()) return;
    countTime += dt;
    // The press stays set after a shot, which is what repeats the fire while held.
    if (isPress && isLookAt && countTime > ShotController::Period()) Shot();
    // Keys must not drive a button that kept the focus, unless the shop (with its fields) shows.
    const IScreenManager* screens = IScreenManager::getInst();
    if (!screens || !screens->IsShopPopupShown()) Platform::EventSystem::Current().SetSelectedGameObject(nullptr);
}

std::string OfflineShotCOntroler::Describe() const {
    return std::string("offline fire area") + (shotActor.Get() ? ", armed" : "") + (isPress ? ", pressed" : "") +
           (isLookAt ? ", over" : "");
}

}  // namespace Vurev

/*
 * Puts announcements on the table and hands them back to ObjectPool when their time is up. The
 * jackpot banner counts its own time in Update, while EventGameScript leaves the wait to a named
 * Invoke that a new Show replaces.
 */
#include "fish_a/battle/JackpotScript.h"

#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

JackpotScript* JackpotScript::ShowBanner(Platform::GameObject* jackpotPack, Platform::GameObject* tmpl, int64_t prize) {
    Platform::GameObject* banner = nullptr;
    if (jackpotPack)
        for (Platform::GameObject* child : jackpotPack->Children())
            if (child->Name() == "JackpotEffect(Clone)") banner = child;
    if (!banner) banner = ObjectPool::Spawn(tmpl, jackpotPack);
    if (!banner) return nullptr;
    // Spawn sets position and rotation but not scale, so a reused copy would otherwise keep the
    // scale it last had.
    banner->GetTransform()->SetLocalScale({1, 1, 1});
    auto* script = banner->GetComponent<JackpotScript>();
    if (script) script->SetMoneyJackpot(prize);
    return script;
}

void JackpotScript::SetMoneyJackpot(int64_t jackpotMoney) {
    isShow = true;
    time = 0;
    if (auto* label = valueJackpot.Get()) label->SetText(AppUtils::FormatMoney4(jackpotMoney));
}

void JackpotScript::Update() {
    if (!isShow) return;
    time += static_cast<float>(Platform::Time::deltaTime());
    if (time >= kShowSeconds) HideJackpot();
}

void JackpotScript::HideJackpot() {
    // Stops the count, so that Update hands the banner back only once for each showing.
    isShow = false;
    ObjectPool::Recycle(GetGameObject());
}

std::string JackpotScript::Describe() const {
    const auto* label = valueJackpot.Get();
    return isShow ? "jackpot " + (label ? label->GetText() : std::string()) : "";
}

void SetAvatRoomtJackpot::SetAvata(int32_t roomValue) {
    // A tier outside the range keeps the last picture: with roomCount 3, only 0 to 2 are taken.
    if (roomValue >= 0 && roomValue < roomCount) shown = roomValue;
}

void EventGameScript::Show() {
    // Otherwise the timer of an earlier Show would still run and cut the new stay short.
    CancelInvoke("Hide");
    GetTransform()->SetLocalScale({1, 1, 1});
    Invoke("Hide", kShowSeconds, [this] {
        // Back to the pool, or gone when the pools were cleared since it came out.
        if (GetGameObject()->ActiveSelf()) ObjectPool::Recycle(GetGameObject());
    });
}

}  // namespace Vurev

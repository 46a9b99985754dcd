#include "fish_a/battle/JackpotScript.h"

#include "fish_a/battle/ObjectPool.h"
#include "fish_a/core/util/AppUtils.h"
#include "platform/engine/core/Engine.h"

namespace Vurev {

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
    isShow = false;
    ObjectPool::Recycle(GetGameObject());
}

std::string JackpotScript::Describe() const {
    const auto* label = valueJackpot.Get();
    return isShow ? "jackpot " + (label ? label->GetText() : std::string()) : "";
}

void SetAvatRoomtJackpot::SetAvata(int32_t roomValue) {
    if (roomValue >= 0 && roomValue < roomCount) shown = roomValue;
}

}  // namespace Vurev

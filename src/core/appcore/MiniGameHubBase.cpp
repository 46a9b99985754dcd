/*
 * Creates the mini-game hub and turns the three spins into hub calls. AddTo uses the installed
 * maker if there is one, so SetMaker has to run before it. The public spins pass through the Send
 * helpers, which a derived hub can call with a reply of its own.
 */
#include "core/appcore/MiniGameHubBase.h"

#include <utility>

#include "core/appcore/GameManager.h"

namespace {
// A static inside the function is built on first use, so a maker can be installed even during
// static initialisation.
MiniGameHubBase::Maker& CurrentMaker() {
    static MiniGameHubBase::Maker maker;
    return maker;
}
}  // namespace

void MiniGameHubBase::SetMaker(Maker maker) { CurrentMaker() = std::move(maker); }

MiniGameHubBase* MiniGameHubBase::AddTo(Platform::GameObject& object) {
    if (auto& maker = CurrentMaker()) return maker(object);
    return object.AddComponent<MiniGameHubBase>();
}

void MiniGameHubBase::Spin(int32_t currencyId, int32_t betType, int32_t roomId) {
    SendSpin(currencyId, betType, roomId, {});
}

void MiniGameHubBase::PhucSinh_Spin(int32_t currencyId, int32_t betType, int32_t roomId, const std::string& lineData) {
    SendPhucSinhSpin(currencyId, betType, roomId, lineData, {});
}

void MiniGameHubBase::LWSpin(int32_t moneyType, int32_t roomId) {
    // A negative answer clears the Lucky Wild record's flag, and GameManager's next tick then
    // cancels the timer. The lambda captures nothing, so it does not depend on this hub still
    // being there.
    SendLWSpin(moneyType, roomId, [](int64_t answer) {
        if (answer < 0) EndLuckyWildAuto();
    });
}

void MiniGameHubBase::EndLuckyWildAuto() {
    if (!GameManager::AutoSlotMiniGames) return;
    // Uses find, not the index operator, so a game without a record is not added.
    auto it = GameManager::AutoSlotMiniGames->find(EMiniGame::LuckyWild);
    if (it != GameManager::AutoSlotMiniGames->end()) it->second.IsAutoSlot = false;
}

void MiniGameHubBase::SendSpin(int32_t currencyId, int32_t betType, int32_t roomId, std::function<void(int32_t)> reply) {
    Call<int32_t>("Spin", std::move(reply), currencyId, betType, roomId);
}

void MiniGameHubBase::SendPhucSinhSpin(int32_t currencyId, int32_t betType, int32_t roomId,
                                       const std::string& lineData, std::function<void(int64_t)> reply) {
    Call<int64_t>("ISpin", std::move(reply), currencyId, betType, roomId, lineData);
}

void MiniGameHubBase::SendLWSpin(int32_t moneyType, int32_t roomId, std::function<void(int64_t)> reply) {
    // The currency is read at each send, so a change of currency applies from the next spin.
    Call<int64_t>("LWSpin", std::move(reply), PlayingCurrency(), moneyType, roomId);
}

int32_t MiniGameHubBase::PlayingCurrency() {
    auto gm = GameManager::Instance();
    return gm ? gm->CurrencyId : 1;
}

/*
 * Runs a loop of request, answer and timer for one owner: Ask sends the request, OnAnswer checks
 * it, reads the rows, hands them over and arms the timer that calls Ask again. The round counter
 * and the polling flag together decide whether an answer may keep the loop going.
 */
#include "fish_a/screens/JackpotPoll.h"

#include "fish_a/core/protocol/FishApi.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"

namespace Vurev {

namespace {
constexpr const char* kTimer = "GetJackpot";
}

void JackpotPoll::Start(Owner owner) {
    ++round_;
    polling_ = true;
    if (owner.firstSeconds <= 0) return Ask(owner);
    Platform::Component* component = owner.component;
    component->Invoke(kTimer, owner.firstSeconds, [this, owner] { Ask(owner); });
}

void JackpotPoll::Stop(Platform::Component& owner) {
    owner.CancelInvoke(kTimer);
    polling_ = false;
}

void JackpotPoll::Ask(const Owner& owner) {
    Platform::Handle<Platform::Component> alive(owner.component);
    const uint64_t round = round_;
    // The poll is a member of its owner: it lives as long as the owner does.
    owner.request([alive, this, owner, round](const ResponseData& response) {
        if (alive.Get()) OnAnswer(owner, response, round);
    });
}

void JackpotPoll::OnAnswer(const Owner& owner, const ResponseData& answer, uint64_t round) {
    // After Start (round 1), Stop and Start again (round 2), a late answer to round 1 fails the
    // comparison: its rows still reach onRows, but it neither re-arms the timer nor clears the
    // flag of round 2.
    const bool current = round == round_ && polling_;
    auto stop = [&] {
        if (current) polling_ = false;
    };
    if (!FishApi::CheckErrorFromServerAPI(answer, COMMAND_SERVER::NONE, owner.showError)) return stop();
    std::string error;
    auto rows = Platform::Json::Read<Rows>(answer.data, &error);
    if (!rows) {
        Platform::Log::Info("fish: the jackpot list does not read: " + error);
        return stop();
    }
    if (!owner.onRows(*rows)) return stop();
    if (current && owner.component->IsActiveAndEnabled())
        owner.component->Invoke(kTimer, kNextRequestSeconds, [this, owner] { Ask(owner); });
}

}  // namespace Vurev

#include "fish_a/screens/UpdateValueJackpot.h"

#include "fish_a/core/protocol/FishApi.h"

namespace Vurev {

JackpotPoll::Owner UpdateValueJackpot::PollOwner() {
    return {this, kFirstRequestSeconds, false,
            [this](Answer answer) { request ? request(std::move(answer)) : FishApi::GetListJackpot(std::move(answer)); },
            [this](const JackpotPoll::Rows& rows) { return ShowFund(rows); }};
}

void UpdateValueJackpot::OnEnable() { poll_.Start(PollOwner()); }

void UpdateValueJackpot::OnDisable() { poll_.Stop(*this); }

bool UpdateValueJackpot::ShowFund(const JackpotPoll::Rows& rows) {
    if (rows.empty()) return false;
    if (TextNumberUpHelper* label = value.Get()) label->IncreaseTo(rows.back().JackpotFund);
    return true;
}

std::string UpdateValueJackpot::Describe() const { return poll_.Polling() ? "polling" : "stopped"; }

}  // namespace Vurev

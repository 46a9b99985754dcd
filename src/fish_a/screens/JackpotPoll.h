#pragma once
// JackpotPoll: the jackpot list polled for a shown label or page: a first request after the
// owner's first delay, then one 5 s after each usable answer, for as long as the owner is shown.
// A failed answer (its message shown when the owner asks for it), an unreadable list or a list the
// owner refuses ends it; a new start begins again, and an answer of an earlier start re-arms
// nothing. The owner keeps it as a member and passes itself on each call (so a copied owner polls
// for itself).

#include <functional>
#include <vector>

#include "fish_a/core/model/JackPotModel.h"
#include "fish_a/core/model/ResponseData.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class JackpotPoll {
public:
    using Answer = std::function<void(const ResponseData&)>;
    using Rows = std::vector<JackPotModel>;
    static constexpr double kNextRequestSeconds = 5;

    struct Owner {
        Platform::Component* component;
        double firstSeconds;
        bool showError;
        std::function<void(Answer)> request;
        // Applies a good list; false ends the polling.
        std::function<bool(const Rows&)> onRows;
    };

    void Start(Owner owner);
    void Stop(Platform::Component& owner);
    bool Polling() const { return polling_; }

private:
    void Ask(const Owner& owner);
    void OnAnswer(const Owner& owner, const ResponseData& answer, uint64_t round);

    uint64_t round_ = 0;
    bool polling_ = false;
};

}  // namespace Vurev

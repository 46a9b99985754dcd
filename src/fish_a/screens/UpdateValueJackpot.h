#pragma once
// UpdateValueJackpot: keeps a jackpot label on the fish game's jackpot fund while its object is
// shown: the first request 2 s after the show, then 5 s after each good answer; the label counts
// up to the fund of the list's last row. A failed, unreadable or empty answer ends the polling
// silently (the label keeps its value); hiding the object ends it too, and a new show starts
// again with the 2 s wait.

#include <functional>

#include "fish_a/core/model/ResponseData.h"
#include "fish_a/screens/JackpotPoll.h"
#include "fish_a/screens/TextNumberUpHelper.h"
#include "platform/engine/core/Component.h"

namespace Vurev {

class UpdateValueJackpot : public Platform::Component {
public:
    using Answer = std::function<void(const ResponseData&)>;
    static constexpr double kFirstRequestSeconds = 2, kNextRequestSeconds = 5;

    std::string Describe() const override;

    Platform::Handle<TextNumberUpHelper> value;
    // The jackpot list request (the fish game's REST call unless replaced).
    std::function<void(Answer)> request;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    JackpotPoll::Owner PollOwner();
    JackpotPoll poll_;
    // Counts up to the last row's fund; an empty list ends the polling.
    bool ShowFund(const JackpotPoll::Rows& rows);
};

}  // namespace Vurev

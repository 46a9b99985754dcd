#pragma once
// PopupLists: where the history and rank popups fetch their lists. By default each kind is the
// game's REST call; tests put a stand-in in its place to hold answers back or answer late.

#include <functional>

#include "fish_b/logic/Darorud2Api.h"

namespace Vantora {

enum class LIST_KIND { HISTORY_GAME, HISTORY_CASH_IN, HISTORY_CASH_OUT, TOP_WIN, TOP_JACKPOT };

class PopupLists {
public:
    using Fetch = std::function<void(LIST_KIND, Darorud2Api::Callback)>;
    static void Request(LIST_KIND kind, Darorud2Api::Callback callback);
    // Replaces the REST calls; none restores them.
    static void SetFetch(Fetch fetch) { fetch_ = std::move(fetch); }

private:
    static inline Fetch fetch_;
};

}  // namespace Vantora

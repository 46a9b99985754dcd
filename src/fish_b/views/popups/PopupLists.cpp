/*
 * Sends a list request to the replacement fetcher when one is set, otherwise to the REST call that
 * matches the kind.
 */
#include "fish_b/views/popups/PopupLists.h"

namespace Vantora {

void PopupLists::Request(LIST_KIND kind, Darorud2Api::Callback callback) {
    // The replacement answers for each kind, so once it is set the switch below is not reached.
    if (fetch_) {
        fetch_(kind, std::move(callback));
        return;
    }
    switch (kind) {
        case LIST_KIND::HISTORY_GAME: Darorud2Api::GetHistoryGameDarorud2(std::move(callback)); break;
        case LIST_KIND::HISTORY_CASH_IN: Darorud2Api::GetHistoryCashInDarorud2(std::move(callback)); break;
        case LIST_KIND::HISTORY_CASH_OUT: Darorud2Api::GetHistoryCashOutDarorud2(std::move(callback)); break;
        case LIST_KIND::TOP_WIN: Darorud2Api::GetTopWinDarorud2(std::move(callback)); break;
        case LIST_KIND::TOP_JACKPOT: Darorud2Api::GetTopJackpotDarorud2(std::move(callback)); break;
    }
}

}  // namespace Vantora

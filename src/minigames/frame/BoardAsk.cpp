#include "minigames/frame/BoardAsk.h"

#include "core/appcore/GameManager.h"

namespace {

void Spinner(bool on) {
    if (auto gm = GameManager::Instance()) on ? gm->ShowLoading() : gm->HideLoading();
}

}  // namespace

RequestGate::Ticket BoardAsk::Send() {
    Spinner(true);
    return gate_.Send();
}

bool BoardAsk::Takes(BoardAsk* ask, RequestGate::Ticket ticket) {
    if (RequestGate::Arrived(ask ? &ask->gate_ : nullptr, ticket) != RequestGate::Fate::Current) return false;
    Spinner(false);
    return true;
}

void BoardAsk::Failed(BoardAsk* ask, RequestGate::Ticket ticket, const std::string& text) {
    if (!Takes(ask, ticket) || text.empty()) return;
    if (auto gm = GameManager::Instance()) gm->ShowMessage(text, MessageSeconds);
}

void BoardAsk::Close() {
    if (!gate_.Pending()) return;
    gate_.Close();
    Spinner(false);
}

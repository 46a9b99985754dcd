#include "minigames/frame/BoardAsk.h"

#include "core/LoadingManager.h"
#include "core/appcore/GameManager.h"

void BoardAsk::Marks(bool on, Platform::GameObject* mark) {
    if (auto gm = GameManager::Instance()) on ? gm->ShowLoading() : gm->HideLoading();
    if (mark) mark->SetActive(on);
}

RequestGate::Ticket BoardAsk::Send(Platform::Component& owner, Platform::GameObject* mark) {
    if (mark_.Get() != mark) Marks(false, mark_.Get());  // a mark of an earlier ask goes
    mark_ = mark;
    Marks(true, mark);
    // The spinner's own deadline: the wait tells the player and takes the spinner and the mark
    // away, so neither stays up for an answer that never comes.
    return gate_.Send(owner, {.seconds = LoadingManager::DefaultTimeout,
                              .wayOn = [mark = Platform::Handle<Platform::GameObject>(mark)] { Marks(false, mark.Get()); }});
}

bool BoardAsk::Takes(BoardAsk* ask, RequestGate::Ticket ticket) {
    if (RequestGate::Arrived(ask ? &ask->gate_ : nullptr, ticket) != RequestGate::Fate::Current) return false;
    Marks(false, ask->mark_.Get());
    return true;
}

void BoardAsk::Failed(BoardAsk* ask, RequestGate::Ticket ticket, const std::string& text) {
    if (!Takes(ask, ticket) || text.empty()) return;
    if (auto gm = GameManager::Instance()) gm->ShowMessage(text, MessageSeconds);
}

void BoardAsk::Close() {
    if (!gate_.Pending()) return;
    gate_.Close();
    Marks(false, mark_.Get());
}

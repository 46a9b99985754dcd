/*
 * Keeps the bound table controller with a handle on its life and registers the pushes the table
 * games share. Handlers ask Controller() for the table on each push instead of capturing it, so a
 * later Bind redirects them and an ended scene receives nothing.
 */
#include "tables/framework/CardTableHub.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/hubs/MessageObj.h"

using Platform::SignalR::Json;

namespace {
// How long a leave reason shows in the lobby.
constexpr float LeaveToastSeconds = 3.5f;
}  // namespace

std::string CardTableHub::NoticeText(const Json& reason) {
    if (reason.is_null()) return {};
    return Platform::SignalR::FromJson<MessageObj>(reason).MappedText(false);
}

void CardTableHub::Bind(ICardTableController& controller) {
    controller_ = &controller;
    // The cast finds the engine object behind the interface; a controller that is not one cannot
    // be tracked, and Controller() then takes it as alive.
    auto* object = dynamic_cast<Platform::Object*>(&controller);
    bound_ = object != nullptr;
    life_ = object;
}

void CardTableHub::ListenPlayerLeave() {
    Listen<std::string, Json>("playerLeave", [this](std::string accountId, Json reason) {
        const std::string text = NoticeText(reason);  // a broken reason drops the push whole
        if (auto* c = Controller<ICardTableController>()) c->PlayerLeave(accountId);
        // Read after PlayerLeave has run, so a change it makes to IsInLobby decides whether the
        // toast shows.
        auto gm = GameManager::Instance();
        if (!text.empty() && gm && gm->IsInLobby) gm->ShowMessage(text, LeaveToastSeconds);
    });
}

void CardTableHub::ListenPlayerOtherDevice() {
    Listen<Json>("playerOtherDevice", [this](Json) {
        if (auto* c = Controller<ICardTableController>()) StartCoroutine(c->PlayerOtherDevice());
    });
}

void CardTableHub::ListenTableMessage() {
    // ListenMessage registers without removing, unlike Listen, so the former handler must go here
    // or each scene entry would add another.
    if (_hub) _hub->Off("message");
    ListenMessage([this](const std::string& text, int32_t seconds) {
        if (auto* c = Controller<ICardTableController>()) c->Message(text, seconds);
    });
}

/*
 * Runs a chat popup that flips between an open container and a zoom button, with the zoom button's
 * visibility serving as the minimised flag. Enabling the popup minimises it, and lines reported
 * through ShowNotifyMessage then raise the badge until zooming in clears the count. The lines
 * themselves go to ContendChat, apart from that count.
 */
#include "voice/ui/PopupPrivateChat.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"

void PopupPrivateChat::Start() {
    using LayoutKit::Bind;
    Bind(this, BtnStopCall, &PopupPrivateChat::OnClickStopCall);
    Bind(this, BtnMinimize, &PopupPrivateChat::OnClickMinimize);
    Bind(this, BtnZoom, &PopupPrivateChat::OnClickZoom);
    Bind(this, BtnSend, &PopupPrivateChat::OnClickSend);
    ChatUi::Show(NotifyMessage.Get(), false);
    if (TxtUnReadMsg) TxtUnReadMsg->SetText("0");
}

void PopupPrivateChat::OnEnable() { OnClickMinimize(); }

void PopupPrivateChat::OnDisable() {
    if (ContendChat) ContendChat->Reset();
}

void PopupPrivateChat::OnClickMinimize() {
    ChatUi::Show(Container.Get(), false);
    ChatUi::Show(BtnZoom.Get(), true);
}

void PopupPrivateChat::OnClickZoom() {
    ChatUi::Show(Container.Get(), true);
    ChatUi::Show(BtnZoom.Get(), false);
    _unReadMsg = 0;
    ChatUi::Show(NotifyMessage.Get(), false);
}

void PopupPrivateChat::OnClickStopCall() {
    if (auto* manager = VChatManager::Instance.Get()) manager->CallingStop();
}

void PopupPrivateChat::SetUserChatTo(const std::string& user) {
    if (TxtUserNameTo) TxtUserNameTo->SetText(Utils::EscapeRichText(user));
}

void PopupPrivateChat::OnClickSend() {
    // An empty field or a missing log leaves the input as it is. Without a manager the line is
    // still added, under an empty name.
    if (!IpMessage || IpMessage->GetText().empty() || !ContendChat) return;
    auto* manager = VChatManager::Instance.Get();
    ContendChat->AddNewMessage(0, manager ? manager->GetUserName() : std::string(), IpMessage->GetText(), true);
    IpMessage->SetText("");
}

void PopupPrivateChat::AddNewMessage(const std::string& fromUser, const std::string& message) {
    if (ContendChat) ContendChat->AddNewMessage(0, fromUser, message, false);
}

void PopupPrivateChat::ShowNotifyMessage() {
    // AddNewMessage does not touch the badge, so a caller that wants both calls both. Two calls
    // here while minimised show 2.
    if (ChatUi::Shown(BtnZoom.Get() ? BtnZoom->GetGameObject() : nullptr)) {
        ++_unReadMsg;
        if (TxtUnReadMsg) TxtUnReadMsg->SetText(std::to_string(_unReadMsg));
        ChatUi::Show(NotifyMessage.Get(), true);
    } else {
        _unReadMsg = 0;
        ChatUi::Show(NotifyMessage.Get(), false);
    }
}

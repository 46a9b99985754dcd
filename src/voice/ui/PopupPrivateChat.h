#pragma once
// PopupPrivateChat: a small stand-alone chat popup over a call: the partner's name, a log of
// lines (ChatNormalContent), an input with a send button, a stop-call button, and a minimised
// form (the zoom button) that counts unread lines on a badge. No flow of the window opens it; its
// send button shows the text in the log only.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "voice/ui/ChatNormalContent.h"

class PopupPrivateChat : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> Container, NotifyMessage;
    Platform::Handle<Platform::Text> TxtUserNameTo, TxtUnReadMsg;
    Platform::Handle<Platform::Button> BtnStopCall, BtnMinimize, BtnZoom, BtnSend;
    Platform::Handle<ChatNormalContent> ContendChat;
    Platform::Handle<Platform::InputField> IpMessage;

    void SetUserChatTo(const std::string& user);
    void AddNewMessage(const std::string& fromUser, const std::string& message);
    // Counts a line on the badge while minimised; shown, the count goes back to 0.
    void ShowNotifyMessage();

    void OnClickMinimize();
    void OnClickZoom();
    void OnClickSend();
    void OnClickStopCall();

    int32_t UnreadCount() const { return _unReadMsg; }
    std::string TypeName() const override { return "PopupPrivateChat"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t _unReadMsg = 0;
};

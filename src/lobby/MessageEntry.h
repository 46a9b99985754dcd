#pragma once
// MessageEntry: one row of the inbox page: the subject, the sender and date line, and the read,
// delete and accept buttons. A plain message can be deleted; a gift message shows the accept
// button instead, enabled only on the day it was sent and until the gift is accepted. Read rows
// are dimmed. Reading marks the message read on the server, then opens the message view.

#include <cstdint>
#include <functional>
#include <string>

#include "lobby/IGiftClaimPanel.h"
#include "net/records/InboxMessageModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/DateTime.h"

class FullMessageScript;

class MessageEntry : public Platform::Component {
public:
    static constexpr float ReadAlpha = 100.f / 255.f;

    Platform::Handle<Platform::Text> TxtTitle, TxtDecription, textAcceptPrize;
    Platform::Handle<Platform::Button> BtnRead, BtnRemove, BtnAcceptPrize;
    Platform::Handle<FullMessageScript> FullMessage;
    Platform::Handle<IGiftClaimPanel> getTurnVQMM;

    // Today's local date and time; the device clock unless a test sets another.
    static inline std::function<Platform::Json::DateTime()> LocalNow;
    static Platform::Json::DateTime Now();

    // The row's second line: sender and the sending time.
    static std::string Description(const InboxMessageModel& message);
    // The delete and accept buttons of `message` (the row and the message view share them).
    static void ShowActions(const InboxMessageModel& message, Platform::Button* remove, Platform::Button* accept,
                            Platform::Text* acceptCaption);

    void Rendering(int32_t id, const std::string& title, const std::string& decription, const std::string& content,
                   int32_t status, const InboxMessageModel& userNotiff);
    void SetAlpha(float alpha);

    void OnRead();
    void OnRemove();
    void OnAccept();

    int32_t Id() const { return _id; }

    // The row laid out under `parent` (hidden).
    static MessageEntry* Build(Platform::GameObject* parent, const std::string& name);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MessageEntry"; }

protected:
    void Start() override;

private:
    int32_t _id = 0;
    std::string _decription;
    InboxMessageModel _userNotify;
};

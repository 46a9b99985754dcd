#pragma once
// FullMessageScript: the open-message view of the inbox: subject, sender line and body, with the
// same delete and accept buttons as the row. While open it hides the inbox's list area and the
// profile window's back button. Back to the list fetches the inbox again and shows the same page;
// deleting fetches it and shows the first page.

#include <cstdint>
#include <string>

#include "lobby/IGiftClaimPanel.h"
#include "net/records/InboxMessageModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class FullMessageScript : public Platform::Component {
public:
    int32_t id = 0;
    Platform::Handle<Platform::Text> TxtTitle, TxtDecription, TxtContent, TXTAcceptButton;
    Platform::Handle<Platform::Button> BtnInbox, BtnRemove, BtnAccept;
    Platform::Handle<Platform::GameObject> contend, btnBack;
    Platform::Handle<IGiftClaimPanel> getTurnVQMM;

    void Init(const InboxMessageModel& userNotify, const std::string& decription);
    void OnBackToList();
    void OnRemove();
    void OnAccept();

    // The view laid out under `parent` (hidden).
    static FullMessageScript* Build(Platform::GameObject* parent);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "FullMessageScript"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Hide();
};

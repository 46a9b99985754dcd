/*
 * Fills a member row with its session and name, and switches its talking mark.
 */
#include "voice/ui/GroupMemberElement.h"

#include "core/Utils.h"
#include "voice/ui/ChatUi.h"

void GroupMemberElement::Init() {
    if (_isInit) return;
    _isInit = true;
    _txtName = ChatUi::Find<Platform::Text>(GetGameObject(), "TxtName");
    _imgTalking = ChatUi::FindObject(GetGameObject(), "ImgTalking");
}

void GroupMemberElement::SetInfo(uint32_t session, const std::string& name) {
    Init();
    Session = session;
    // Escaped so that markup typed into a player's name shows as plain text instead of styling the
    // label.
    if (_txtName) _txtName->SetText(Utils::EscapeRichText(name));
}

void GroupMemberElement::Talking(bool isTalk) { ChatUi::Show(_imgTalking.Get(), isTalk); }

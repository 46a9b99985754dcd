/*
 * Shows one agency as a clickable row and opens a chat with it on click. SetInfoAgency stores the
 * record that a later click reads, then fills the label through SetInfo, which binds the label and
 * button first.
 */
#include "voice/ui/AgencyElement.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"
#include "voice/ui/VChatUIManager.h"

void AgencyElement::Init() {
    // Every refill of the row comes through here, so this guard keeps the click handler from being
    // bound again.
    if (_isInit) return;
    _isInit = true;
    _button = Platform::Handle<Platform::Button>(GetGameObject()->GetComponent<Platform::Button>());
    _txtName = ChatUi::Find<Platform::Text>(GetGameObject(), "TxtName");
    LayoutKit::Bind(this, _button, &AgencyElement::OnClickSelect);
}

void AgencyElement::SetInfo(const std::string& name) {
    Init();
    if (_txtName) _txtName->SetText(Utils::EscapeRichText(name));
}

void AgencyElement::SetInfoAgency(const AgencyModel& data) {
    _agencyData = data;
    SetInfo(data.Nickname);
}

void AgencyElement::OnClickSelect() {
    VChatManager* m = VChatManager::Instance.Get();
    VChatUIManager* w = VChatUIManager::Instance.Get();
    if (!m) return;
    // The call check comes first, so a call during group chat shows only vc55.
    if (m->IsCall()) {
        if (w) w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc55"));
    } else if (m->ChatType == VChatManager::EChatType::Group) {
        if (w) w->ShowFlashMessage(VerrinLocalization::GetTranslationText("vc56"));
    } else {
        m->OnClickChatAgency(_agencyData.AccountID, _agencyData.Nickname);
    }
}

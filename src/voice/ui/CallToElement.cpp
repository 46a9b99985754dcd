/*
 * Fills the outgoing-call row and hands its stop button to the chat window, if there is one.
 */
#include "voice/ui/CallToElement.h"

#include "core/Utils.h"
#include "voice/ui/VChatUIManager.h"

void CallToElement::FindOwn() { _btnStopCall = Child<Platform::Button>("Content/BtnStop"); }

void CallToElement::SetInfo(const Platform::SpritePtr& avatar, const std::string& name) {
    // Runs Init, so the button handle is filled before OnPress uses it.
    SetAvatarAndTitle(avatar, Utils::FormatPhrase("vc36", {name}));
    OnPress(_btnStopCall, static_cast<void (CallRow::*)()>(&CallToElement::OnClickStopCall));
}

void CallToElement::OnClickStopCall() {
    if (auto* window = Window()) window->OnClickCallStop();
}

/*
 * Fills the incoming-call row and passes its two answers to the voice-chat manager; without a
 * manager a click does nothing.
 */
#include "voice/ui/CallFromElement.h"

#include "core/Utils.h"
#include "voice/chat/VChatManager.h"

void CallFromElement::FindOwn() {
    _btnAnswerYes = Child<Platform::Button>("Content/BtnYes");
    _btnAnswerNo = Child<Platform::Button>("Content/BtnNo");
}

void CallFromElement::SetInfo(const Platform::SpritePtr& avatar, const std::string& name) {
    // Goes first, because its call to Init fills the button handles that OnPress binds below.
    SetAvatarAndTitle(avatar, Utils::FormatPhrase("vc54", {name}));
    OnPress(_btnAnswerYes, static_cast<void (CallRow::*)()>(&CallFromElement::OnClickYes));
    OnPress(_btnAnswerNo, static_cast<void (CallRow::*)()>(&CallFromElement::OnClickNo));
}

void CallFromElement::OnClickYes() {
    if (auto* m = Manager()) m->OnClickAnswerYes();
}

void CallFromElement::OnClickNo() {
    if (auto* m = Manager()) m->CallAnswerNo();
}

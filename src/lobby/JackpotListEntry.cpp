#include "lobby/JackpotListEntry.h"

#include "platform/engine/core/GameObject.h"

void JackpotListEntry::Init() {
    Platform::GameObject* child = GetGameObject()->Find("TxtJackpot");
    _txtJackpot = Platform::Handle<TextNumberHelper>(child ? child->GetComponent<TextNumberHelper>() : nullptr);
}

void JackpotListEntry::SetJackpotValue(int64_t value) {
    if (!_txtJackpot) Init();  // a row shown for the first time by an answer
    if (auto* display = _txtJackpot.Get()) display->StartIncreaseTo(value);
}

void JackpotListEntry::Reset() {
    if (auto* display = _txtJackpot.Get()) display->SetToNull();
}

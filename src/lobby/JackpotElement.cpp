#include "lobby/JackpotElement.h"

#include "lobby/JackpotListManager.h"
#include "platform/engine/core/GameObject.h"

void JackpotElement::Init() {
    for (size_t room = 0; room < _txtJackpotValue.size(); ++room) {
        Platform::GameObject* child = GetGameObject()->Find("TxtJackpot" + std::to_string(room + 1));
        auto* display = child ? child->GetComponent<TextNumberHelper>() : nullptr;
        _txtJackpotValue[room] = Platform::Handle<TextNumberHelper>(display);
        if (display) display->SetCurNum(StartValues[room]);
    }
}

void JackpotElement::OnEnable() {
    Platform::Handle<JackpotElement> self(this);
    _subscription = JackpotListManager::OnGetSlotJackpotSuccess.Subscribe(
        this, [self](const std::vector<SlotJackpotModel>& list) {
            if (auto* element = self.Get()) element->OnGetSlotJackpotSuccess(list);
        });
}

void JackpotElement::OnDisable() {
    if (_subscription) JackpotListManager::OnGetSlotJackpotSuccess.Unsubscribe(_subscription);
    _subscription = 0;
}

void JackpotElement::OnGetSlotJackpotSuccess(const std::vector<SlotJackpotModel>& list) {
    for (const SlotJackpotModel& item : list) {
        if (item.GameID != GameId || item.RoomID < 1 || item.RoomID > 3) continue;
        if (auto* display = _txtJackpotValue[static_cast<size_t>(item.RoomID - 1)].Get())
            display->StartIncreaseTo(item.JackpotFund, CountSeconds);
    }
}

void JackpotElement::SetJackpotValue(int64_t value) {
    if (auto* display = _txtJackpotValue[0].Get()) display->StartIncreaseTo(value);
}

void JackpotElement::Reset() {
    if (auto* display = _txtJackpotValue[0].Get()) display->SetToNull();
}

/*
 * Builds a room picker's button and later gives it a room, after which a click passes that room's
 * value and type to the picker as quick play.
 */
#include "tables/framework/ButtonRoom.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "tables/framework/ChooseRoomManager.h"

void ButtonRoom::SetEventChooseRoom(int32_t number, uint8_t type, bool isLock) {
    _value = number;
    _roomType = type;
    GetGameObject()->SetActive(true);  // a button shows once it holds a room
    if (auto* t = text.Get()) t->SetText(Utils::NumberShort(number));
    auto* button = btn.Get();
    const float alpha = isLock ? LockedAlpha : 1.f;
    if (auto* i = img.Get()) i->SetAlpha(alpha);
    if (auto* t = text.Get()) t->SetAlpha(alpha);
    if (!button) return;
    button->SetInteractable(!isLock);
    // A locked button keeps whatever listener it had; it is being non-interactable that blocks the
    // tap.
    if (isLock) return;
    // The same button can be given a room again, so the old listener goes first; otherwise one
    // click would start quick play twice.
    button->OnClick().RemoveAllListeners();
    Platform::Handle<ButtonRoom> self(this);
    // Value and type are read at the click, through a handle that yields null once the button is
    // gone.
    button->OnClick().AddListener(this, [self] {
        auto* room = self.Get();
        auto picker = ChooseRoomManager::Instance();
        if (room && picker.IsAlive()) picker->PlayNow(room->_value, room->_roomType);
    });
}

ButtonRoom* ButtonRoom::Build(Platform::GameObject* parent, const std::string& name) {
    Platform::Button* button = LayoutKit::AddButton(parent, name, "");
    auto* room = button->GetGameObject()->AddComponent<ButtonRoom>();
    room->btn = button;
    room->img = button->GetGameObject()->GetComponent<Platform::Image>();
    room->text = LayoutKit::AddText(button->GetGameObject(), "Text", "");
    // Hidden until a room is set on it: the picker's spare buttons (more than the game has rooms)
    // never show blank.
    button->GetGameObject()->SetActive(false);
    return room;
}

std::string ButtonRoom::Describe() const {
    return "room " + std::to_string(_value) + " type " + std::to_string(_roomType);
}

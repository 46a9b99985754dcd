/*
 * Ties each room button to a click that carries its room number, and shows the current room by
 * making its button the one that can't be pressed. A click changes no button itself: OnClickRoom
 * passes it to the table's PlayNow if the checks allow, and the marking changes in SetRoom.
 */
#include "slots/engine/predict/DiroRoomManager.h"

#include "core/VerrinLocalization.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/predict/DiroManager.h"

void DiroRoomManager::Start() {
    for (int32_t room = 1; room <= RoomCount; ++room)
        if (auto* b = btnRooms[room - 1].Get()) b->OnClick().AddListener(this, [this, room] { OnClickRoom(room); });
}

void DiroRoomManager::SetRoom(int32_t roomID) {
    // Opening all five first frees the button shut earlier; a roomID outside 1..5 then leaves
    // every room open.
    DisableAll();
    if (roomID >= 1 && roomID <= RoomCount)
        if (auto* b = btnRooms[roomID - 1].Get()) b->SetInteractable(false);
    for (auto& button : btnRooms)
        if (auto* b = button.Get())
            if (auto* image = b->GetGameObject()->GetComponent<Platform::Image>()) image->SetNativeSize();
}

void DiroRoomManager::DisableAll() {
    for (auto& button : btnRooms)
        if (auto* b = button.Get()) b->SetInteractable(true);
}

void DiroRoomManager::OnClickRoom(int32_t roomId) {
    DiroManager* table = DiroManager::Instance().Get();
    if (!table) return;
    // Trial play is tested first, so its message wins if both flags are set.
    if (table->IsTrial) return table->ShowMessage(VerrinLocalization::GetTranslationText("ca184"), 5);
    if (table->IsPlay) return table->ShowMessage(VerrinLocalization::GetTranslationText("ca185"), 5);
    table->PlayNow(roomId);
}

std::string DiroRoomManager::Describe() const {
    std::string shut;
    for (int32_t room = 1; room <= RoomCount; ++room)
        if (auto* b = btnRooms[room - 1].Get(); b && !b->Interactable()) shut += (shut.empty() ? "" : ",") + std::to_string(room);
    return "current=[" + shut + "]";
}

/*
 * Lets the base handler move the card and tells the table, if one is alive, when the drag starts
 * and ends.
 */
#include "tables/cards_showdown/mau_binh/MauBinhDragCardScript.h"

#include "tables/cards_showdown/mau_binh/MauBinhNewManager.h"

void MauBinhDragCardScript::OnBeginDrag(Platform::PointerEventData& e) {
    if (!Enabled()) return;
    DragCardScript::OnBeginDrag(e);
    if (auto table = MauBinhNewManager::Instance(); table.IsAlive()) table->SelectedCard(GetGameObject(), CardIndex);
}

void MauBinhDragCardScript::OnDrag(Platform::PointerEventData& e) {
    if (Enabled()) DragCardScript::OnDrag(e);
}

void MauBinhDragCardScript::OnEndDrag(Platform::PointerEventData&) {
    // SelectedCard locks the other cards, so the dragged one normally still passes this test.
    if (!Enabled()) return;
    // The end runs on the card's own object.
    if (auto table = MauBinhNewManager::Instance(); table.IsAlive())
        StartCoroutine(table->EndSelected(Platform::Handle<Platform::GameObject>(GetGameObject()), CardIndex));
}

/*
 * Builds a seat with its event corner and plays the event prize in it. Build creates the children
 * by name, FindEvent (run from Awake) looks them up by the same paths, and ShowWinEvent hands the
 * handles found to the shared casino seat routine.
 */
#include "tables/casino_b/dragon_tiger/DragonTigerPlayerManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/casino_b/common/CasinoTableShows.h"

using Platform::GameObject;

// These paths must match the names given in Build; without TxtMoney the prize text handle stays
// unset.
void DragonTigerPlayerManager::FindEvent() {
    GameObject* self = GetGameObject();
    _objEvent = self->Find("Event");
    _chipEvent = self->Find("EventActive/Chip");
    _eventSymbol = self->Find("EventActive/Guide");
    if (GameObject* text = self->Find("EventActive/TxtMoney")) _txtEventPrize = text->GetComponent<Platform::Text>();
}

Platform::Routine DragonTigerPlayerManager::ShowWinEvent(int64_t prize, Platform::Handle<GameObject> dealer) {
    return CasinoSeatEvent::Show(Platform::Handle<Platform::Component>(this), {_objEvent, _chipEvent, _eventSymbol, _txtEventPrize},
                                 _objEvent, std::move(dealer), prize);
}

void DragonTigerPlayerManager::HideEvent() {
    if (auto* e = _objEvent.Get()) e->SetActive(false);
}

DragonTigerPlayerManager* DragonTigerPlayerManager::Build(GameObject* parent, const std::string& name) {
    GameObject* seat = BuildLayout(parent, name);
    GameObject::Create("Event", seat, false)->AddComponent<Platform::Image>();
    auto* active = GameObject::Create("EventActive", seat, false);
    GameObject::Create("Chip", active, false)->AddComponent<Platform::Image>();
    GameObject::Create("Guide", active, false)->AddComponent<Platform::Image>();
    GameObject::Create("TxtMoney", active, false)->AddComponent<Platform::Text>();
    // With rich text off, markup inside a string shows as typed; this has to follow the creation
    // of the texts it covers.
    for (auto* text : seat->GetComponentsInChildren<Platform::Text>(true)) text->SetSupportRichText(false);
    // Added last, because Awake looks the children up and needs them in place.
    return seat->AddComponent<DragonTigerPlayerManager>();
}

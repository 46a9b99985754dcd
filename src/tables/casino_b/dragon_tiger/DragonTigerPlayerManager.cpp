#include "tables/casino_b/dragon_tiger/DragonTigerPlayerManager.h"

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

using Platform::GameObject;

void DragonTigerPlayerManager::FindEvent() {
    GameObject* self = GetGameObject();
    _objEvent = self->Find("Event");
    _chipEvent = self->Find("EventActive/Chip");
    _eventSymbol = self->Find("EventActive/Guide");
    if (GameObject* text = self->Find("EventActive/TxtMoney")) _txtEventPrize = text->GetComponent<Platform::Text>();
}

Platform::Routine DragonTigerPlayerManager::ShowWinEvent(int64_t prize, Platform::Handle<GameObject> dealer) {
    Platform::Handle<DragonTigerPlayerManager> self(this);
    auto shown = [](const Platform::Handle<GameObject>& o, bool on) {
        if (auto* g = o.Get()) g->SetActive(on);
    };
    shown(_eventSymbol, false);
    if (auto* t = _txtEventPrize.Get()) t->GetGameObject()->SetActive(false);
    GameObject* chip = _chipEvent.Get();
    GameObject* corner = _objEvent.Get();
    if (!chip || !corner) co_return;
    if (auto* d = dealer.Get()) chip->GetTransform()->SetPosition(d->GetTransform()->Position());
    chip->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    if (GameObject* active = chip->Parent()) active->SetActive(true);
    chip->SetActive(true);
    corner->SetActive(true);
    Platform::Tweens::Move(chip->GetTransform(), corner->GetTransform()->Position(), 0.8f);
    co_await Platform::NextFrame();
    co_await Platform::Tweens::Scale(chip->GetTransform(), 1.f, 0.8f);
    if (!self.Get()) co_return;
    shown(_eventSymbol, true);
    co_await Platform::NextFrame();
    co_await Platform::WaitForSeconds(3);
    if (!self.Get()) co_return;
    shown(_eventSymbol, false);
    if (auto* t = _txtEventPrize.Get()) {
        t->GetGameObject()->SetActive(true);
        t->SetText(prize > 0 ? "+" + Utils::NumberGroup(prize) : NoPrizeText);
    }
    co_await Platform::WaitForSeconds(3);
    if (auto* s = self.Get()) s->HideEvent();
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
    for (auto* text : seat->GetComponentsInChildren<Platform::Text>(true)) text->SetSupportRichText(false);
    return seat->AddComponent<DragonTigerPlayerManager>();
}

#include "payments/ChooseCard.h"

#include "lobby/LobbyNeighbours.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;

void ChooseCard::Install() {
    LobbyNeighbours::AddDropdownRow = [](GameObject* row, Platform::Text* caption, Platform::Button* button) {
        auto* card = row->AddComponent<ChooseCard>();
        card->CardName = Platform::Handle<Platform::Text>(caption);
        card->btnCard = Platform::Handle<Platform::Button>(button);
    };
}

void ChooseCard::Start() {
    Platform::Button* button = btnCard.Get();
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    Platform::Handle<ChooseCard> self(this);
    button->OnClick().AddListener(this, [self] {
        if (auto* row = self.Get()) row->Choose();
    });
}

void ChooseCard::SetEntry(const ShowListObject::ListKindObject& entry) {
    if (auto* caption = CardName.Get()) caption->SetText(entry.name);
    value = entry.value;
    idCard = entry.idCard;
}

void ChooseCard::Choose() {
    GameObject* content = GetGameObject()->Parent();
    GameObject* container = content ? content->Parent() : nullptr;
    GameObject* owner = container ? container->Parent() : nullptr;
    ShowListObject* list = owner ? owner->GetComponent<ShowListObject>() : nullptr;
    if (!list) {
        Platform::Log::Warning("list row " + GetGameObject()->Name() + " is not inside a dropdown; the tap is ignored");
        return;
    }
    if (auto* caption = list->nameObject.Get()) caption->SetText(CardName ? CardName->GetText() : std::string());
    list->isShowList = false;
    list->SetValueObject(value);
    container->SetActive(false);
    for (IRowCompanion* companion : GetGameObject()->GetComponents<IRowCompanion>()) companion->OnRowChosen(*this);
}

void ChooseCard::OnCloned(const Platform::CloneMap& map) {
    map.Remap(CardName);
    map.Remap(btnCard);
}

std::string ChooseCard::Describe() const { return "value=\"" + value + "\""; }

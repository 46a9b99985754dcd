/*
 * Fills and runs a dropdown list. Entries go from the owner, or from the built-in set at Start,
 * through Init to InitlistKindObject, which sets the caption, stores and announces the value, and
 * then lays out one row per entry. Rows are pooled: they are refilled in order and hidden when not
 * needed. The button's click flips a single open flag, and both this and disabling the widget go
 * through SetContainerShown.
 */
#include "lobby/ShowListObject.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;

namespace {

// A caption that is a phrase kept as Base64 of its UTF-8 text, in the player's language; the key
// when it has none.
std::string PhraseCaption(const char* key) {
    auto bytes = Platform::Crypto::Base64Decode(VerrinLocalization::GetTranslationText(key));
    return bytes && !bytes->empty() ? std::string(bytes->begin(), bytes->end()) : std::string(key);
}

}  // namespace

std::vector<ShowListObject::ListKindObject> ShowListObject::BuiltInEntries(KindShowList kind, bool useAppOtp) {
    std::vector<ListKindObject> entries;
    switch (kind) {
    case KindShowList::OTP:
        // The values are fixed codes, not positions: without the app option the list holds "1" and
        // "3", so the second row still yields "3".
        entries.emplace_back("OTP SMS", "1");
        if (useAppOtp) entries.emplace_back("OTP APP", "2");
        entries.emplace_back("Tavlo", "3");
        break;
    case KindShowList::TraTruoc:
        // The values stay in Base64 (the telco codes); the payment screens decode them.
        entries.emplace_back(PhraseCaption("pay14"), "VlRFTA==");
        entries.emplace_back(PhraseCaption("pay15"), "VklOQQ==");
        entries.emplace_back(PhraseCaption("pay16"), "TU9CSQ==");
        break;
    default: break;
    }
    return entries;
}

// Built-in entries go behind those the owner has already added, so an owner's first entry remains
// the default. A missing configuration counts as the app option being off. Init then selects entry
// 0, whatever was chosen before.
void ShowListObject::Start() {
    const ::GameConfig* config = GameManager::GameConfig();
    for (auto& entry : BuiltInEntries(kindshow, config && config->UseAppOTP)) listKindObject.push_back(std::move(entry));
    Init();
}

void ShowListObject::Init() {
    btnShowListObject = Platform::Handle<Platform::Button>(GetComponent<Platform::Button>());
    InitlistKindObject("", "");
    SetContainerShown(false);
    if (auto* button = btnShowListObject.Get()) {
        // Init may run many times, and a second listener would open and close the list on the same
        // click. This also drops listeners that others put on the button.
        button->OnClick().RemoveAllListeners();
        Platform::Handle<ShowListObject> self(this);
        button->OnClick().AddListener(this, [self] {
            if (auto* list = self.Get()) list->showlistKindObject();
        });
    }
}

void ShowListObject::InitlistKindObject(const std::string& name, const std::string& value) {
    // With no entries the old caption, value and rows all stay, so an owner whose new list is
    // empty calls ClearChoice instead.
    if (listKindObject.empty()) return;
    const ListKindObject& first = listKindObject.front();
    // Only two empty texts mean "take entry 0". A pair with one empty text is used as given, and
    // it is not checked against the entries.
    const bool pickFirst = name.empty() && value.empty();
    if (auto* caption = nameObject.Get()) caption->SetText(pickFirst ? first.name : name);
    SetValueObject(pickFirst ? first.value : value);
    LayoutRows();
}

void ShowListObject::ClearChoice() {
    if (auto* caption = nameObject.Get()) caption->SetText("");
    SetValueObject("");
}

void ShowListObject::SetValueObject(const std::string& value) {
    // Stored before the event is raised, so subscribers that read ValueObject get the new value.
    _valueObject = value;
    if (OnChooseItem.HasSubscribers()) OnChooseItem.Raise();
}

// Needs at least one entry, because it reads the front of the list; InitlistKindObject returns
// early on an empty one.
void ShowListObject::LayoutRows() {
    GameObject* content = PanelListKindObjects.Get();
    if (content) {
        Platform::Transform* rect = content->GetTransform();
        // Axis 1 is the height and axis 0 the width. Three entries give 3 * 73 = 219 units, and
        // the container is made just as tall. Six give 438 for the content, while the container
        // keeps the size it had.
        rect->SetSizeWithCurrentAnchors(1, RowHeight * static_cast<float>(listKindObject.size()));
        if (listKindObject.size() <= FittedRows)
            if (GameObject* container = Container()) {
                const Platform::Vector2 size = rect->Size();
                container->GetTransform()->SetSizeWithCurrentAnchors(0, size.x);
                container->GetTransform()->SetSizeWithCurrentAnchors(1, size.y);
            }
    }
    const ListKindObject& first = listKindObject.front();
    if (GameObject* templ = kindObjects.Get())
        if (auto* row = templ->GetComponent<IRow>()) row->SetEntry(first);

    // All rows are hidden first and the needed ones shown again below. With five rows made and
    // three entries, rows 0 to 2 are refilled and shown, and the last two stay hidden for a longer
    // list.
    for (auto& row : listSubKindOfObject)
        if (GameObject* go = row.Get()) go->SetActive(false);
    for (size_t i = 0; i < listKindObject.size(); ++i) {
        GameObject* go = i < listSubKindOfObject.size() ? listSubKindOfObject[i].Get() : nullptr;
        if (!go) {
            if (!kindObjects.Get() || !content) return;  // no template: the rows cannot be made
            go = Platform::Instantiate(kindObjects.Get(), content);
            go->GetTransform()->SetLocalScale({1, 1, 1});
            go->SetName(kindObjects->Name() + std::to_string(i));  // rows are told apart by name
            if (i < listSubKindOfObject.size())
                listSubKindOfObject[i] = go;  // a row destroyed by someone else is made again
            else
                listSubKindOfObject.emplace_back(go);
        }
        if (auto* row = go->GetComponent<IRow>()) row->SetEntry(listKindObject[i]);
        go->SetActive(true);
    }
}

void ShowListObject::showlistKindObject() { SetContainerShown(!isShowList); }

void ShowListObject::OnDisable() { SetContainerShown(false); }

// The container has no field of its own; it is the parent of the content panel, so moving the
// panel in the layout changes what opens and closes.
GameObject* ShowListObject::Container() const {
    GameObject* content = PanelListKindObjects.Get();
    return content ? content->Parent() : nullptr;
}

void ShowListObject::SetContainerShown(bool shown) {
    isShowList = shown;
    // OnDisable also comes here while a scene is being torn down, when the container may already
    // be on its way out and must not be switched. The flag is updated in any case.
    if (GameObject* container = Container(); container && !container->IsDestroying()) container->SetActive(shown);
}

void ShowListObject::OnCloned(const Platform::CloneMap& map) {
    for (auto& row : listSubKindOfObject) map.Remap(row);
    map.Remap(kindObjects);
    map.Remap(PanelListKindObjects);
    map.Remap(btnShowListObject);
    map.Remap(nameObject);
}

std::string ShowListObject::Describe() const {
    return "value=\"" + _valueObject + "\" entries=" + std::to_string(listKindObject.size()) +
           (isShowList ? " open" : "");
}

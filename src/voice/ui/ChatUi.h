#pragma once
// Small helpers the chat window's parts share: showing objects that may be missing, heights of
// rectangles (remote text goes into rich text through Utils::EscapeRichText).

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/Transform.h"

namespace ChatUi {

inline void Show(Platform::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
template <class C>
inline void Show(C* component, bool on) {
    if (component) component->GetGameObject()->SetActive(on);
}
inline bool Shown(const Platform::GameObject* object) { return object && object->ActiveSelf(); }

inline float Height(const Platform::GameObject* object) {
    return object ? object->GetTransform()->SizeDelta().y : 0;
}
// Sets the height; the width is never changed.
inline void SetHeight(Platform::GameObject* object, float height) {
    if (!object) return;
    auto* t = object->GetTransform();
    t->SetSizeDelta({t->SizeDelta().x, height});
}

// The chat's pictures by name ("SprSupport", "SprIconLock" ...), one shared sprite each.
Platform::SpritePtr Picture(const std::string& name);
// Shows `name` on `image` at the picture's own size.
void SetPicture(Platform::Image* image, const std::string& name);

template <class T>
T* Get(const Platform::GameObject* root, std::string_view path) {
    auto* go = root ? root->Find(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
Platform::Handle<T> Find(const Platform::GameObject* root, std::string_view path) {
    return Platform::Handle<T>(Get<T>(root, path));
}
inline Platform::Handle<Platform::GameObject> FindObject(const Platform::GameObject* root, std::string_view path) {
    return Platform::Handle<Platform::GameObject>(root ? root->Find(path) : nullptr);
}
// Replaces every click listener of `button` by `action`, which ends with `owner`.
void OnClick(Platform::Button* button, const Platform::Object* owner, std::function<void()> action);

// A copy of the row template `sample` under `parent` at scale 1 and local position zero, with its
// row component (added when the template has none) initialised.
template <class Row>
Row* MakeRow(const Platform::GameObject* sample, Platform::GameObject* parent) {
    auto* copy = Platform::Instantiate(sample, parent);
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    auto* row = copy->GetComponent<Row>();
    if (!row) row = copy->AddComponent<Row>();
    row->Init();
    return row;
}


}  // namespace ChatUi

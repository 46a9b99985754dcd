#include "tables/framework/TableSceneKit.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

using Platform::GameObject;

GameObject* TableSceneKit::AddCanvas() {
    auto* canvasObject = GameObject::Create("Canvas", nullptr, false);
    canvasObject->AddComponent<Platform::Canvas>()->SetReferenceResolution({1280, 720});
    GameObject::Create("Background", canvasObject)->AddComponent<Platform::Image>();
    return canvasObject;
}

FlashMessageManager* TableSceneKit::AddToast(GameObject* parent, const std::string& name) {
    auto* object = GameObject::Create(name, parent);
    auto* toast = object->AddComponent<FlashMessageManager>();
    toast->Content = GameObject::Create("Content", object)->AddComponent<Platform::Text>();
    object->SetActive(false);
    return toast;
}

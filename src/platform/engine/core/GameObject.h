#pragma once
// GameObject: a named node of the object tree. It has an active flag of its own (ActiveSelf) and
// is active in the hierarchy only when every ancestor is active too; it owns its ordered children
// and its components, and always has a Transform. Objects are created through GameObject::Create
// and destroyed through Destroy, which takes effect at the end of the frame and takes the children.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

namespace Platform {

class Transform;
class Engine;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object under `parent` (a root of the active scene when null). Build a hierarchy with
    // `active` false and activate it once its components are configured, so that their Awake sees
    // the configured values.
    static GameObject* Create(std::string name, GameObject* parent = nullptr, bool active = true);

    Engine& GetEngine() const { return *engine_; }
    Transform* GetTransform() const { return transform_; }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    GameObject* Root();
    size_t ChildCount() const { return children_.size(); }
    GameObject* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves the object under `parent` (the active scene's roots when null). With
    // `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject* ancestor) const;
    // Finds a descendant by child path such as "Panel/Header/TxtName" (hidden ones included).
    GameObject* Find(std::string_view path) const;
    std::string Path() const;  // names from the root, joined by '/'

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    const std::string& Tag() const { return *tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // Scene this object belongs to (through its root); 0 for app-lifetime objects.
    int SceneId() const;

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
    const ComponentList& Components() const { return components_; }

private:
    friend class Engine;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject*);
    explicit GameObject(Engine& engine, std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Engine* engine_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    ComponentList components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    int sceneId_ = 0;  // roots only
    int layer_ = 0;
    // Tags are few and shared by many objects: each is kept once, for the program's life.
    static const std::string* InternTag(std::string tag);
    static const std::string* Untagged();
    const std::string* tag_ = Untagged();
};

// Deferred destruction at the end of the current frame (after `delaySeconds` when given).
void Destroy(GameObject* object, double delaySeconds = 0);
void Destroy(Component* component, double delaySeconds = 0);
// A copy of `original` and its children and components under `parent`, active as the original is.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr, bool worldPositionStays = false);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

// ---- templates ----

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    if constexpr (std::is_copy_constructible_v<T>) {
        [[maybe_unused]] static const bool registered =
            (Component::RegisterCloner(typeid(T), [](const Component& from) -> std::unique_ptr<Component> {
                 return std::make_unique<T>(static_cast<const T&>(from));
             }),
             true);
    }
    AttachComponent(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace Platform

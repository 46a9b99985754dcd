/*
 * Builds and rearranges the object tree: each object is owned by its parent's child list or,
 * without a parent, by the engine's root list. Create gives every object its Transform and links
 * it into the tree before activation is propagated, and SetParent moves ownership between those
 * lists while restoring the placement. Three pieces of state must stay in step: the parent
 * pointer, the owning list and the active-in-hierarchy flag, whose changes are handed to the
 * engine. Scene ids are read from the root, so a descendant has no scene of its own. The free
 * functions at the end mostly forward to the engine of the object they are given.
 */
#include "platform/engine/core/GameObject.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Platform {

GameObject::GameObject(Engine& engine, std::string name) : Object(std::move(name)), engine_(&engine) {}

GameObject::~GameObject() = default;

const std::string* GameObject::InternTag(std::string tag) {
    static std::mutex lock;  // objects may be made off the main thread (loading)
    static auto* tags = new std::unordered_set<std::string>;  // never freed: objects may outlive statics
    std::lock_guard<std::mutex> hold(lock);
    // Inserting a tag already present returns the existing element. Set elements keep their
    // address when the table rehashes, so the pointer stays valid after the lock is released.
    return &*tags->insert(std::move(tag)).first;
}

const std::string* GameObject::Untagged() {
    static const std::string* untagged = InternTag("Untagged");
    return untagged;
}

void GameObject::SetTag(std::string tag) { tag_ = InternTag(std::move(tag)); }

GameObject* GameObject::Create(std::string name, GameObject* parent, bool active) {
    // A child joins its parent's engine, which need not be the current one.
    Engine& e = parent ? parent->GetEngine() : Engine::Current();
    std::unique_ptr<GameObject> go(new GameObject(e, std::move(name)));
    GameObject* raw = go.get();
    raw->activeSelf_ = active;
    auto t = std::make_unique<Transform>();
    // A transform has no hooks: it never waits for Start or joins the update lists.
    t->noUpdate_ = t->noLateUpdate_ = t->started_ = true;
    t->owner_ = raw;
    // The Transform does not pass through AddComponent, where other component types register their
    // cloner, so it is registered here, once, by the static's initialiser.
    [[maybe_unused]] static const bool registered =
        (Component::RegisterCloner(typeid(Transform), [](const Component& from) -> std::unique_ptr<Component> {
             auto copy = std::make_unique<Transform>(static_cast<const Transform&>(from));
             copy->noUpdate_ = copy->noLateUpdate_ = copy->started_ = true;
             return copy;
         }),
         true);
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    if (parent) {
        raw->parent_ = parent;
        // An object made under a parent already being destroyed shares its fate, so it is marked
        // from the start.
        if (parent->destroying_) raw->destroying_ = true;
        parent->children_.push_back(std::move(go));
    } else {
        raw->sceneId_ = e.ActiveSceneId();
        e.AdoptRoot(std::move(go));
    }
    // The hierarchy flag starts false, so only an object that becomes active needs propagation.
    // This runs after linking, when the parent chain is already in place.
    if (active && (!parent || parent->activeInHierarchy_)) e.PropagateActive(raw, true);
    e.NoteParented(raw);
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (activeInHierarchy_) engine_->ActivateComponent(raw);
}

GameObject* GameObject::Root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : engine_->roots_;
    int from = SiblingIndex();
    int last = static_cast<int>(list.size()) - 1;
    // Out-of-range values are clamped: among three siblings, 10 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, std::max(last, 0));
    if (from == index) return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final position, counted after the removal: moving A to 2 in A, B, C gives
    // B, C, A.
    list.insert(list.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
    const auto& list = parent_ ? parent_->children_ : engine_->Roots();
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Prevents a cycle in the tree. IsChildOf counts the object itself, so making an object its
    // own parent is refused too.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot move '" + Name() + "' under its own descendant '" + parent->Name() + "'");
        return;
    }
    // Placement, activity and scene are all read before Detach, because they depend on the old
    // parent chain.
    const Vector3 local = transform_->LocalPosition();
    const Rect rect = transform_->GetRect();
    Vector3 worldPos = transform_->Position();
    Vector3 worldEuler = transform_->EulerAngles();
    Vector3 lossy = transform_->LossyScale();
    const bool wasActive = activeInHierarchy_;
    const int scene = SceneId();
    auto owned = engine_->Detach(this);
    if (parent) {
        parent_ = parent;
        if (parent->destroying_) engine_->MarkDestroying(this);
        parent->children_.push_back(std::move(owned));
    } else {
        parent_ = nullptr;
        // An object moved to the roots takes the scene id of its former root, not the active
        // scene's.
        sceneId_ = scene;
        engine_->AdoptRoot(std::move(owned));
    }
    // The local positions stay, the object's and those below it (a rectangle is anchored anew
    // against its new parent), then the world place when asked for.
    transform_->SetLocalPosition(local);
    transform_->ChildrenKeepLocal(rect);
    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        transform_->SetEulerAngles(worldEuler);
        Vector3 ps = parent ? parent->GetTransform()->LossyScale() : Vector3::One();
        // Local scale is world scale divided by the parent's: 2 under a parent of 4 gives 0.5. An
        // axis where the parent's scale is zero keeps the world value, avoiding a division by
        // zero.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        transform_->SetLocalScale({div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)});
    }
    const bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Moving between two active parents leaves the effective state unchanged, so nothing is
    // propagated.
    if (nowActive != wasActive) engine_->PropagateActive(this, nowActive);
    engine_->NoteParented(this);
}

// Empty segments are skipped, so "/A//B/" equals "A/B", and an empty path returns this object. The
// first child with a matching name is taken without backtracking: if only the second of two
// children named A holds B, "A/B" gives null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->Name() == part) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    std::string out = Name();
    for (const GameObject* g = parent_; g; g = g->parent_) out = g->Name() + "/" + out;
    return out;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The object's own flag is stored even under an inactive parent, where the effective state
    // stays false and nothing is propagated.
    activeSelf_ = active;
    const bool want = active && (!parent_ || parent_->activeInHierarchy_);
    if (want != activeInHierarchy_) engine_->PropagateActive(this, want);
}

int GameObject::SceneId() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->sceneId_;
}

void Destroy(GameObject* object, double delaySeconds) {
    if (object) object->GetEngine().Destroy(object, delaySeconds);
}

void Destroy(Component* component, double delaySeconds) {
    if (component && component->GetGameObject()) component->GetEngine().Destroy(component, delaySeconds);
}

GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    return original->GetEngine().Instantiate(original, parent, worldPositionStays);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->Root();
    // The id is set on the root, so passing a descendant keeps its whole tree.
    root->sceneId_ = 0;
}

}  // namespace Platform

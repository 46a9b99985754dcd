/*
 * Works out placement on demand: getters go through Derived(), which pulls the parent's values
 * first, while setters change stored values and end in Invalidate(), which pushes staleness down
 * the child list. Both meet in the pooled Placement block that Block() makes when first needed.
 * For a rectangle, x and y of the local position are computed from the anchors, so a setter given
 * a local position first converts it to an anchored one.
 */
#include "platform/engine/core/Transform.h"

#include <cstdio>

#include "platform/engine/core/GameObject.h"

namespace Platform {

namespace {
// Null for a root; callers then take local values as world values and the parent rectangle as
// empty.
const Transform* ParentTransform(const Transform* t) {
    GameObject* go = t->GetGameObject();
    return go && go->Parent() ? go->Parent()->GetTransform() : nullptr;
}
}  // namespace

const Transform::Placement Transform::kDefaultPlacement{};

Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localEuler_(other.localEuler_), localScale_(other.localScale_) {
    // The stored rectangle goes along; what was derived depends on where the copy goes.
    if (other.HasRectangle()) {
        // place_ is still null here, so Block() gives the copy a block of its own with clean
        // unset.
        Placement& p = Block();
        const Placement& o = *other.place_;
        p.anchorMin = o.anchorMin;
        p.anchorMax = o.anchorMax;
        p.pivot = o.pivot;
        p.sizeDelta = o.sizeDelta;
        p.anchored = o.anchored;
        p.rectangle = true;
    }
}

Transform::~Transform() {
    if (place_) ObjectPool::Free(place_, sizeof(Placement));
}

Transform::Placement& Transform::Block() const {
    if (!place_) place_ = new (ObjectPool::Allocate(sizeof(Placement))) Placement();
    return *place_;
}

const Transform::Placement& Transform::Derived() const {
    Placement& d = Block();
    if (d.clean) return d;
    const Transform* p = ParentTransform(this);
    // The recursion runs up to the root before anything is computed here, so a clean block implies
    // clean blocks above it.
    const Placement* up = p ? &p->Derived() : nullptr;
    const Rect parentRect = up ? up->rect : Rect{};
    // A plain transform's block holds the defaults, so rectangles below it anchor against {-50,
    // -50, 100, 100}.
    d.rect = RectIn(d, parentRect);
    Vector3 local = localPosition_;
    if (d.rectangle) {
        const Vector2 ref = AnchorReferenceIn(d, parentRect);
        d.local = {ref.x + d.anchored.x, ref.y + d.anchored.y};
        local.x = d.local.x;
        local.y = d.local.y;
    }
    const Matrix4x4 own = Matrix4x4::TRS(local, localEuler_, localScale_);
    if (up) {
        d.world = up->world * own;
        d.position = up->world.MultiplyPoint(local);
        // Angles add up level by level; SetEulerAngles() relies on this when it subtracts the
        // parent's sum.
        d.euler = up->euler + localEuler_;
        d.lossyScale = Vector3::Scale(up->lossyScale, localScale_);
    } else {
        d.world = own;
        d.position = local;
        d.euler = localEuler_;
        d.lossyScale = localScale_;
    }
    d.clean = true;
    return d;
}

void Transform::Invalidate() {
    // A child's Derived() creates and cleans its parent's block, so with no block here nothing
    // below can be clean either.
    if (!place_ || !place_->clean) return;
    place_->clean = false;
    GameObject* go = GetGameObject();
    for (size_t i = 0; go && i < go->ChildCount(); ++i)
        if (Transform* child = go->GetChild(i)->GetTransform()) child->Invalidate();
}

void Transform::SetLocalPosition(Vector3 p) {
    if (HasRectangle()) {
        // Inverse of the sum in Derived(): with the reference at x = 100, a local x of 130 is
        // stored as anchored x = 30.
        const Vector2 ref = AnchorReferenceIn(*place_, ParentRect());
        place_->anchored = {p.x - ref.x, p.y - ref.y};
        localPosition_.z = p.z;
    } else {
        localPosition_ = p;
    }
    Invalidate();
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = ParentTransform(this);
    SetLocalPosition(p ? p->WorldToLocal().MultiplyPoint(world) : world);
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = ParentTransform(this);
    localEuler_ = p ? world - p->EulerAngles() : world;
    Invalidate();
}

Rect Transform::ParentRect() const {
    const Transform* p = ParentTransform(this);
    return p ? p->GetRect() : Rect{};
}

Vector2 Transform::AnchorReferenceIn(const Placement& r, const Rect& pr) {
    // The pivot picks the point between the anchors: anchors 0 to 1 with pivot 0.25 give 0.25,
    // which in a parent rectangle with x = -200 and width 400 is -200 + 100 = -100.
    Vector2 a{r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x,
              r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Rect Transform::RectIn(const Placement& r, const Rect& pr) {
    // sizeDelta is added to the anchored span: anchors 0.25 to 0.75 in a width of 400 with a delta
    // of 100 give 200 + 100 = 300.
    float w = pr.width * (r.anchorMax.x - r.anchorMin.x) + r.sizeDelta.x;
    float h = pr.height * (r.anchorMax.y - r.anchorMin.y) + r.sizeDelta.y;
    return {-r.pivot.x * w, -r.pivot.y * h, w, h};
}

template <class Edit>
void Transform::EditRectangle(Edit edit) {
    // Must be read before the edit, because a rectangle's local position depends on its anchors
    // and pivot. The flag is set before SetLocalPosition() so that a plain transform's first edit
    // also stores its place as an anchored position.
    const Vector3 keep = LocalPosition();
    Placement& r = Block();
    edit(r);
    r.rectangle = true;
    SetLocalPosition(keep);
}

void Transform::ChildrenKeepLocal(const Rect& before) {
    const Rect after = GetRect();
    if (before == after) return;
    GameObject* go = GetGameObject();
    for (size_t i = 0; go && i < go->ChildCount(); ++i) {
        Transform* child = go->GetChild(i)->GetTransform();
        if (!child || !child->HasRectangle()) continue;  // a plain transform keeps its local position anyway
        Placement& c = *child->place_;
        // Adding from - to cancels the reference's move: if it goes from 50 to 100, an anchored x
        // of 0 becomes -50 and the local x stays 50.
        const Vector2 from = AnchorReferenceIn(c, before), to = AnchorReferenceIn(c, after);
        c.anchored = {c.anchored.x + from.x - to.x, c.anchored.y + from.y - to.y};
        child->Invalidate();
        // The child's old rectangle is rebuilt from `before`, since its block no longer holds it;
        // the walk ends where a size did not change.
        child->ChildrenKeepLocal(RectIn(c, before));
    }
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
    EditRectangle([&](Placement& r) {
        r.anchorMin = min;
        r.anchorMax = max;
    });
}

void Transform::SetPivot(Vector2 v) {
    EditRectangle([&](Placement& r) { r.pivot = v; });
}

void Transform::SetSizeDelta(Vector2 v) {
    EditRectangle([&](Placement& r) { r.sizeDelta = v; });
}

Vector2 Transform::AnchoredPosition() const {
    if (HasRectangle()) return place_->anchored;
    // The default anchors put the reference at the centre of the parent's rectangle.
    const Vector2 ref = AnchorReferenceIn(kDefaultPlacement, ParentRect());
    return {localPosition_.x - ref.x, localPosition_.y - ref.y};
}

void Transform::SetAnchoredPosition(Vector2 p) {
    if (HasRectangle()) {
        place_->anchored = p;
    } else {
        const Vector2 ref = AnchorReferenceIn(kDefaultPlacement, ParentRect());
        localPosition_.x = ref.x + p.x;
        localPosition_.y = ref.y + p.y;
    }
    Invalidate();
}

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect pr = ParentRect();
    Vector2 d = SizeDelta();
    // Solves RectIn() for the delta: size 300 in a parent 400 wide with anchors 0.25 to 0.75 gives
    // 300 - 200 = 100.
    if (axis == 0) d.x = size - pr.width * (AnchorMax().x - AnchorMin().x);
    else d.y = size - pr.height * (AnchorMax().y - AnchorMin().y);
    SetSizeDelta(d);
}

void Transform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    Matrix4x4 m = LocalToWorld();
    out[0] = m.MultiplyPoint({r.x, r.y, 0});
    out[1] = m.MultiplyPoint({r.x, r.YMax(), 0});
    out[2] = m.MultiplyPoint({r.XMax(), r.YMax(), 0});
    out[3] = m.MultiplyPoint({r.XMax(), r.y, 0});
}

Rect Transform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    // All four corners count because rotation can make any of them the extreme; a 100 by 100
    // square turned by 45 degrees gets bounds about 141 wide.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string Transform::Describe() const { return {}; }

}  // namespace Platform

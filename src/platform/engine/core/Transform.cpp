#include "platform/engine/core/Transform.h"

#include <cstdio>

#include "platform/engine/core/GameObject.h"

namespace Platform {

namespace {
const Transform* ParentTransform(const Transform* t) {
    GameObject* go = t->GetGameObject();
    return go && go->Parent() ? go->Parent()->GetTransform() : nullptr;
}
}  // namespace

const Transform::RectData Transform::kDefaultRect{};

Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.localPosition_), localEuler_(other.localEuler_), localScale_(other.localScale_) {
    if (other.rect_) rect_ = new (ObjectPool::Allocate(sizeof(RectData))) RectData(*other.rect_);
}

Transform::~Transform() {
    if (rect_) ObjectPool::Free(rect_, sizeof(RectData));
}

Transform::RectData& Transform::EditRectangle() {
    if (!rect_) rect_ = new (ObjectPool::Allocate(sizeof(RectData))) RectData();
    return *rect_;
}

Matrix4x4 Transform::LocalToWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localEuler_, localScale_);
    const Transform* p = ParentTransform(this);
    return p ? p->LocalToWorld() * local : local;
}

Vector3 Transform::Position() const {
    const Transform* p = ParentTransform(this);
    return p ? p->LocalToWorld().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = ParentTransform(this);
    localPosition_ = p ? p->WorldToLocal().MultiplyPoint(world) : world;
}

Vector3 Transform::EulerAngles() const {
    const Transform* p = ParentTransform(this);
    return p ? p->EulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = ParentTransform(this);
    localEuler_ = p ? world - p->EulerAngles() : world;
}

Vector3 Transform::LossyScale() const {
    const Transform* p = ParentTransform(this);
    return p ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

Rect Transform::ParentRect() const {
    const Transform* p = ParentTransform(this);
    return p ? p->GetRect() : Rect{};
}

Vector2 Transform::AnchorReferenceIn(const Rect& pr) const {
    const RectData& r = Rectangle();
    Vector2 a{r.anchorMin.x + (r.anchorMax.x - r.anchorMin.x) * r.pivot.x,
              r.anchorMin.y + (r.anchorMax.y - r.anchorMin.y) * r.pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Rect Transform::RectIn(const Rect& pr) const {
    const RectData& r = Rectangle();
    float w = pr.width * (r.anchorMax.x - r.anchorMin.x) + r.sizeDelta.x;
    float h = pr.height * (r.anchorMax.y - r.anchorMin.y) + r.sizeDelta.y;
    return {-r.pivot.x * w, -r.pivot.y * h, w, h};
}

template <class Edit>
void Transform::EditRectangleAndFollow(Edit edit) {
    GameObject* go = GetGameObject();
    // Objects without children (most, and every moving one) pay nothing for the following.
    if (!go || go->ChildCount() == 0) {
        edit(EditRectangle());
        return;
    }
    const Rect pr = ParentRect();
    const Rect before = RectIn(pr);
    edit(EditRectangle());
    const Rect after = RectIn(pr);
    if (!(before == after)) ChildrenFollow(before, after);
}

void Transform::ChildrenFollow(const Rect& before, const Rect& after) {
    GameObject* go = GetGameObject();
    for (size_t i = 0; go && i < go->ChildCount(); ++i) {
        Transform* child = go->GetChild(i)->GetTransform();
        // A plain transform (no rectangle ever set) keeps its local position.
        if (!child || !child->rect_) continue;
        const Vector2 from = child->AnchorReferenceIn(before), to = child->AnchorReferenceIn(after);
        child->localPosition_.x += to.x - from.x;
        child->localPosition_.y += to.y - from.y;
        // A child stretched between its anchors changes size too, and takes its own children along.
        const Rect childBefore = child->RectIn(before), childAfter = child->RectIn(after);
        if (!(childBefore == childAfter)) child->ChildrenFollow(childBefore, childAfter);
    }
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
    EditRectangleAndFollow([&](RectData& r) {
        r.anchorMin = min;
        r.anchorMax = max;
    });
}

void Transform::SetPivot(Vector2 v) {
    EditRectangleAndFollow([&](RectData& r) { r.pivot = v; });
}

void Transform::SetSizeDelta(Vector2 v) {
    EditRectangleAndFollow([&](RectData& r) { r.sizeDelta = v; });
}

Vector2 Transform::AnchoredPosition() const {
    Vector2 ref = AnchorReference();
    return {localPosition_.x - ref.x, localPosition_.y - ref.y};
}

void Transform::SetAnchoredPosition(Vector2 p) {
    Vector2 ref = AnchorReference();
    localPosition_.x = ref.x + p.x;
    localPosition_.y = ref.y + p.y;
}

Rect Transform::GetRect() const { return RectIn(ParentRect()); }

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect pr = ParentRect();
    Vector2 d = SizeDelta();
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

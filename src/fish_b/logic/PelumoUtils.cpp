/*
 * Creates, finds and clears scene objects and converts points between their spaces, keeping
 * nothing between calls. Copies from createGO and new empty objects share one placing step, while
 * a copy made by name keeps the placement it was instantiated with.
 */
#include "fish_b/logic/PelumoUtils.h"

#include "platform/crypto/Digest.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Vector3;

namespace {

bool IsZero(Vector3 v) {
    return Platform::Mathf::Approximately(v.x, 0) && Platform::Mathf::Approximately(v.y, 0) && Platform::Mathf::Approximately(v.z, 0);
}

// The values are local, so the object must already be under its parent. Scale (0, 0, 0) becomes
// (1, 1, 1), but (0, 2, 2) is kept, since only all three components near zero count as zero.
void Place(GameObject* object, Vector3 scale, Vector3 position) {
    Platform::Transform* t = object->GetTransform();
    t->SetLocalPosition(IsZero(position) ? Vector3{} : position);
    t->SetLocalScale(IsZero(scale) ? Vector3{1, 1, 1} : scale);
}

constexpr std::string_view kCloneSuffix = "(Clone)";

}  // namespace

GameObject* PelumoUtils::createGO(const GameObject* original, GameObject* parent, Vector3 scale, Vector3 position) {
    if (!original) return nullptr;
    GameObject* copy = Platform::Instantiate(original, parent);
    Place(copy, scale, position);
    return copy;
}

GameObject* PelumoUtils::CreateGameObjectNonPrefab(GameObject* parent, Vector3 scale, Vector3 position) {
    GameObject* object = GameObject::Create("GameObject", parent);
    Place(object, scale, position);
    return object;
}

GameObject* PelumoUtils::LoadPrefabByName(const std::string& name,
                                          const std::function<const GameObject*(const std::string&)>& load,
                                          GameObject* parent) {
    // Calling an empty std::function would throw, so a missing loader is treated like a missing
    // template.
    const GameObject* original = load ? load(name) : nullptr;
    if (!original) return nullptr;
    GameObject* copy = Platform::Instantiate(original, parent);
    std::string copyName = copy->Name();
    // The length is tested first, as the subtraction would wrap for a shorter name and substr
    // would throw. "Fish(Clone)" has 11 characters, less 7 gives "Fish".
    if (copyName.size() >= kCloneSuffix.size() &&
        std::string_view(copyName).substr(copyName.size() - kCloneSuffix.size()) == kCloneSuffix)
        copy->SetName(copyName.substr(0, copyName.size() - kCloneSuffix.size()));
    return copy;
}

GameObject* PelumoUtils::GetChildByName(GameObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    if (parent->Name() == name) return parent;
    // Each child's whole subtree is searched before its next sibling, so a match deep under the
    // first child wins over the second child itself.
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (GameObject* found = GetChildByName(parent->GetChild(i), name)) return found;
    return nullptr;
}

void PelumoUtils::cleanAllChilds(GameObject* parent) {
    if (!parent) return;
    for (GameObject* child : parent->Children()) Platform::Destroy(child);
}

void PelumoUtils::DetroyObject(GameObject* object) {
    if (object) Platform::Destroy(object);
}

void PelumoUtils::rotateGameObject(GameObject* parent, float z) {
    if (!parent) return;
    // The angles are set, not added: calling twice with 90 leaves the children at 90, and any x or
    // y turn is lost.
    for (GameObject* child : parent->Children()) child->GetTransform()->SetLocalEulerAngles({0, 0, z});
}

Vector3 PelumoUtils::convert2Local(const GameObject* object, Vector3 world) {
    return object->GetTransform()->InverseTransformPoint(world);
}

Vector3 PelumoUtils::convert2World(const GameObject* object, Vector3 local) {
    return object->GetTransform()->TransformPoint(local);
}

Vector3 PelumoUtils::convert2Another(const GameObject* from, const GameObject* to, Vector3 point) {
    // World space is the common ground. With unrotated, unscaled objects at (10, 0, 0) and (4, 0,
    // 0), the point (1, 0, 0) becomes (11, 0, 0) in the world and (7, 0, 0) in the second.
    return convert2Local(to, convert2World(from, point));
}

// The mask keeps the low 32 bits of one draw from `source`; the range itself is drawn from the
// temporary generator.
int PelumoUtils::getRandom(int low, int high, Platform::RandomSource& source) {
    // A fresh generator seeded with 32 bits, as a new identifier's first eight hex digits give.
    Platform::RandomSource generator(source.NextU64() & 0xFFFFFFFFull);
    return generator.Range(low, high);
}

std::string PelumoUtils::MD5(std::string_view text) { return Platform::Crypto::Md5Hex(text); }

}  // namespace Vantora

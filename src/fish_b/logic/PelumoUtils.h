#pragma once
// PelumoUtils: the game's scene-object helpers: objects made from templates or empty, children
// found by name, children cleared, points converted between objects' spaces, a stable sort and
// the MD5 of a text. VantoraUtils is the same set under its other name. No state.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Random.h"

namespace Vantora {

class PelumoUtils {
public:
    enum class Dir { ASCENDING = 0, DECENDING = 1 };

    // A copy of `original` under `parent` at `position` with `scale`; a zero scale means one.
    static Platform::GameObject* createGO(const Platform::GameObject* original, Platform::GameObject* parent,
                                          Platform::Vector3 scale, Platform::Vector3 position);
    static Platform::GameObject* CreateGameObjectNonPrefab(Platform::GameObject* parent, Platform::Vector3 scale,
                                                           Platform::Vector3 position);
    // A copy of the template `load` gives for `name`, named like the template (without the
    // copy's "(Clone)"); none when there is no such template.
    static Platform::GameObject* LoadPrefabByName(
        const std::string& name, const std::function<const Platform::GameObject*(const std::string&)>& load,
        Platform::GameObject* parent = nullptr);
    // `parent` itself when it bears the name, else the first descendant that does, depth first,
    // inactive ones included; none otherwise.
    static Platform::GameObject* GetChildByName(Platform::GameObject* parent, std::string_view name);
    template <class T>
    static T* FindChildByName(Platform::GameObject* parent, std::string_view path) {
        Platform::GameObject* child = parent ? parent->Find(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }
    static void cleanAllChilds(Platform::GameObject* parent);
    static void DetroyObject(Platform::GameObject* object);
    // Every direct child turned to (0, 0, z).
    static void rotateGameObject(Platform::GameObject* parent, float z);
    static Platform::Vector3 convert2Local(const Platform::GameObject* object, Platform::Vector3 world);
    static Platform::Vector3 convert2World(const Platform::GameObject* object, Platform::Vector3 local);
    static Platform::Vector3 convert2Another(const Platform::GameObject* from, const Platform::GameObject* to,
                                             Platform::Vector3 point);
    static constexpr Platform::Vector3 cloneVec3(float x, float y, float z) { return {x, y, z}; }
    static constexpr Platform::Vector3 Vec3(float x, float y, float z) { return {x, y, z}; }
    // From `low` inclusive to `high` exclusive, from a new generator seeded from `source`.
    static int getRandom(int low, int high, Platform::RandomSource& source = Platform::Random::Source());
    // Ordered by the key; equal keys keep their order.
    template <class T, class Key>
    static void Sort(std::vector<T>& list, Key key, Dir dir) {
        std::vector<T> sorted = list;
        if (dir == Dir::ASCENDING)
            std::stable_sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) { return key(a) < key(b); });
        else
            std::stable_sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) { return key(b) < key(a); });
        list = std::move(sorted);
    }
    // 32 lower-case hexadecimal digits of the MD5 of the text's bytes.
    static std::string MD5(std::string_view text);
};

using VantoraUtils = PelumoUtils;

}  // namespace Vantora

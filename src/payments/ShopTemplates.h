#pragma once
// ShopTemplates: the forms the shop bundle carries. A shop bundle lists each template as a
// resource of type "template" under DomainConfig.PrefabsPath, "/", its name and ".prefab"; the
// template's layout is compiled in and registered here under that name, as scene builders are.
// A name the bundle lists but nobody registered, or registered but the bundle lacks, is missing.

#include <functional>
#include <string>

namespace Platform {
class GameObject;
}

class ShopTemplates {
public:
    // Builds the form, inactive, under `parent`; returns it.
    using Builder = std::function<Platform::GameObject*(Platform::GameObject* parent)>;
    static constexpr const char* ResourceType = "template";
    static constexpr const char* Extension = ".prefab";

    static void Register(const std::string& name, Builder builder);
    static void Unregister(const std::string& name);
    static const Builder* Find(const std::string& name);
    // "<PrefabsPath>/<name>.prefab".
    static std::string PathOf(const std::string& name);
};

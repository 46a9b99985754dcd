#include "payments/ShopTemplates.h"

#include <map>

#include "core/appcore/GameManager.h"

namespace {

std::map<std::string, ShopTemplates::Builder>& Builders() {
    static std::map<std::string, ShopTemplates::Builder> builders;
    return builders;
}

}  // namespace

void ShopTemplates::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

void ShopTemplates::Unregister(const std::string& name) { Builders().erase(name); }

const ShopTemplates::Builder* ShopTemplates::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::string ShopTemplates::PathOf(const std::string& name) {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    const std::string folder = domain ? domain->PrefabsPath : std::string("Assets/Resources2d/Prefabs/NapTieu");
    return folder + "/" + name + Extension;
}

#include "net/config/DomainConfig.h"

#include <nlohmann/json.hpp>

#include "net/config/Deployment.h"

namespace {

constexpr int kCountedMembers = 0
#define PORTAL_DOMAIN_MEMBER(n, name, kind, initial, source, base, value) +1
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER
    ;
static_assert(kCountedMembers == DomainConfig::kMemberCount, "the endpoint table must have 292 members");

#define PORTAL_DOMAIN_HAS_Absent 0
#define PORTAL_DOMAIN_HAS_Text 1
#define PORTAL_DOMAIN_HAS_Base 1
#define PORTAL_DOMAIN_HAS_Host 1
#define PORTAL_DOMAIN_HAS_Setting 1
constexpr int kCountedBuiltIns = 0
#define PORTAL_DOMAIN_MEMBER(n, name, kind, initial, source, base, value) +PORTAL_DOMAIN_HAS_##source
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER
    ;
static_assert(kCountedBuiltIns == DomainConfig::kBuiltInCount, "272 members have a built-in value");

bool EqualsNoCase(std::string_view a, std::string_view b) { return Platform::Json::Detail::EqualsIgnoreCase(a, b); }

const std::optional<std::string>& AsOptional(const std::optional<std::string>& v) { return v; }
std::optional<std::string> AsOptional(const std::string& v) { return v; }

}  // namespace

DomainConfig::DomainConfig(DomainType type) : type_(type) {
    if (type == DomainType::ALPHA) SetToAlpha();
}

void DomainConfig::SetToAlpha() {
    const Deployment& d = Deployment::Current();
    const DeploymentBaseAddresses& b = d.BaseAddresses;
#define PORTAL_DOMAIN_SET_Absent(name, base, value)
#define PORTAL_DOMAIN_SET_Text(name, base, value) name = value;
#define PORTAL_DOMAIN_SET_Base(name, base, value) name = b.base + value;
#define PORTAL_DOMAIN_SET_Host(name, base, value) name = DeploymentBaseAddresses::HostOf(b.base) + value;
#define PORTAL_DOMAIN_SET_Setting(name, base, value) name = d.base + value;
#define PORTAL_DOMAIN_MEMBER(n, name, kind, initial, source, base, value) PORTAL_DOMAIN_SET_##source(name, base, value)
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER
}

void DomainConfig::AppendVersionFolder(std::string_view version) {
    AssetBundleUrl += std::string(version.substr(0, 6)) + "/";
}

std::optional<std::string> DomainConfig::Get(std::string_view name) const {
#define PORTAL_DOMAIN_MEMBER(n, member, kind, initial, source, base, value) \
    if (name == #member) return AsOptional(member);
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER
#define PORTAL_DOMAIN_MEMBER(n, member, kind, initial, source, base, value) \
    if (EqualsNoCase(name, #member)) return AsOptional(member);
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER
    return std::nullopt;
}

bool DomainConfig::HasMember(std::string_view name) const {
    for (const auto& m : Members())
        if (EqualsNoCase(m.name, name)) return true;
    return false;
}

const std::vector<DomainConfig::MemberInfo>& DomainConfig::Members() {
#define PORTAL_DOMAIN_IS_Field true
#define PORTAL_DOMAIN_IS_Property false
    static const std::vector<MemberInfo> members = {
#define PORTAL_DOMAIN_MEMBER(n, name, kind, initial, source, base, value) \
    {n, #name, PORTAL_DOMAIN_IS_##kind, PORTAL_DOMAIN_HAS_##source != 0},
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER
    };
    return members;
}

void DomainConfig::PortalJsonBeforeRead(const Platform::Json::Raw& object) {
    // The record is made anew through its constructor, with the document's "type" (0 when absent).
    DomainType type = DomainType::ALPHA;
    const nlohmann::ordered_json tree = object.Tree();
    const nlohmann::ordered_json* found = nullptr;
    if (tree.is_object()) {
        auto exact = tree.find("type");
        if (exact != tree.end()) {
            found = &*exact;
        } else {
            for (auto it = tree.begin(); it != tree.end(); ++it) {
                if (EqualsNoCase(it.key(), "type")) {
                    found = &it.value();
                    break;
                }
            }
        }
    }
    if (found) {
        // An unreadable "type" fails the member's own reading right after this.
        if (auto read = Platform::Json::Read<DomainType>(Platform::Json::Raw(*found))) type = *read;
    }
    *this = DomainConfig(type);
}

#pragma once
// DomainConfig: the table of every address the client talks to: one member for each REST endpoint,
// named after its operation, one for each hub (a full address for SignalR Core hubs, host and path
// for classic hubs), the bundle server, event images, links, the remote-log address and two shop
// resource paths. 292 text members: 8 fields that the constructor sets and 284 properties that are
// absent until set. Nothing is parsed or validated; each user takes its text unchanged.
//
// The members and their built-in values come from data/DomainConfig.tsv (generated into
// DomainConfigTable.inc at build time). A built-in value is one of the deployment's base addresses
// followed by a fixed path, so the record holds no host of its own.
//
// Reading from a configuration document: a document without "type" (or with type 0, ALPHA) starts
// from the built-in set and lays its members over it; with "type" 1 (PUBLIC) only the members it
// gives are set. Keys match member names, letter case ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

enum class DomainType : int32_t { ALPHA = 0, PUBLIC = 1 };
PORTAL_JSON_ENUM_NAMES(DomainType, ALPHA, PUBLIC)

#define PORTAL_DOMAIN_DECL_Field(name, initial) std::string name = initial;
#define PORTAL_DOMAIN_DECL_Property(name, initial) std::optional<std::string> name;

struct DomainConfig {
    // ---- the 292 members, in table order ----
#define PORTAL_DOMAIN_MEMBER(n, name, kind, initial, source, base, value) PORTAL_DOMAIN_DECL_##kind(name, initial)
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER

    static constexpr int kMemberCount = 292;
    static constexpr int kBuiltInCount = 272;

    // The constructor's fields only, every property absent (what PUBLIC gives).
    DomainConfig() = default;
    // PUBLIC: the constructor's fields only; ALPHA: then the built-in address set.
    explicit DomainConfig(DomainType type);

    // Assigns the built-in value to each of the 272 members that have one, from the deployment in
    // force; the other 20 keep what they hold.
    void SetToAlpha();
    // AssetBundleUrl += the first six characters of the app's version text + "/" (the bundle server
    // keeps one folder per app version).
    void AppendVersionFolder(std::string_view version);

    // The type the record was built with (ALPHA or PUBLIC; another number read from a document
    // builds like PUBLIC).
    DomainType Type() const { return type_; }

    // A member's text by name (exact, else letter case ignored): std::nullopt for an absent
    // property or an unknown name.
    std::optional<std::string> Get(std::string_view name) const;
    bool HasMember(std::string_view name) const;

    struct MemberInfo {
        int number;             // 1-based position in the table
        std::string_view name;
        bool isField;
        bool hasBuiltIn;
    };
    static const std::vector<MemberInfo>& Members();

    // ---- JSON (Json.h): the document's "type" first decides the starting set ----
    void PortalJsonBeforeRead(const Platform::Json::Raw& object);
    template <class Self, class Visit>
    static void PortalJsonFields(Self& self, Visit&& visit) {
        visit("type", self.type_);
#define PORTAL_DOMAIN_MEMBER(n, name, kind, initial, source, base, value) visit(#name, self.name);
#include "net/config/DomainConfigTable.inc"
#undef PORTAL_DOMAIN_MEMBER
    }

private:
    DomainType type_ = DomainType::PUBLIC;
};

#undef PORTAL_DOMAIN_DECL_Field
#undef PORTAL_DOMAIN_DECL_Property

#pragma once
// How a wire record names its members for the JSON mapper (see Json.h for the usage), and the
// key table that matches the keys of a text to them: exact name first, then ignoring letter case.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Platform::Json {
class Raw;
}

// ---- Macro machinery: FOR_EACH over up to 340 arguments (enough for the largest record, the
// endpoint table).
#define PORTAL_JSON_PARENS ()
#define PORTAL_JSON_EXPAND(...) \
    PORTAL_JSON_EXPAND4(PORTAL_JSON_EXPAND4(PORTAL_JSON_EXPAND4(PORTAL_JSON_EXPAND4(__VA_ARGS__))))
#define PORTAL_JSON_EXPAND4(...) \
    PORTAL_JSON_EXPAND3(PORTAL_JSON_EXPAND3(PORTAL_JSON_EXPAND3(PORTAL_JSON_EXPAND3(__VA_ARGS__))))
#define PORTAL_JSON_EXPAND3(...) \
    PORTAL_JSON_EXPAND2(PORTAL_JSON_EXPAND2(PORTAL_JSON_EXPAND2(PORTAL_JSON_EXPAND2(__VA_ARGS__))))
#define PORTAL_JSON_EXPAND2(...) \
    PORTAL_JSON_EXPAND1(PORTAL_JSON_EXPAND1(PORTAL_JSON_EXPAND1(PORTAL_JSON_EXPAND1(__VA_ARGS__))))
#define PORTAL_JSON_EXPAND1(...) __VA_ARGS__
#define PORTAL_JSON_FOR_EACH(m, ctx, ...) \
    __VA_OPT__(PORTAL_JSON_EXPAND(PORTAL_JSON_FOR_EACH_STEP(m, ctx, __VA_ARGS__)))
#define PORTAL_JSON_FOR_EACH_STEP(m, ctx, a1, ...) \
    m(ctx, a1) __VA_OPT__(PORTAL_JSON_FOR_EACH_AGAIN PORTAL_JSON_PARENS(m, ctx, __VA_ARGS__))
#define PORTAL_JSON_FOR_EACH_AGAIN() PORTAL_JSON_FOR_EACH_STEP

#define PORTAL_JSON_FIELD_(self, name) visit(#name, self.name);
#define PORTAL_JSON_KEYED_(self, pair) PORTAL_JSON_KEYED_2(self, PORTAL_JSON_UNPAREN_ pair)
#define PORTAL_JSON_UNPAREN_(...) __VA_ARGS__
#define PORTAL_JSON_KEYED_2(...) PORTAL_JSON_KEYED_3(__VA_ARGS__)
#define PORTAL_JSON_KEYED_3(self, key, name) visit(key, self.name);
#define PORTAL_JSON_ENUM_NAME_(Enum, name) ::Platform::Json::EnumName<Enum>{Enum::name, #name},

// Members listed by name; each travels under its own name as JSON key.
#define PORTAL_JSON_FIELDS(...)                                                             \
    template <class PortalJsonSelf, class PortalJsonVisit>                                  \
    static void PortalJsonFields(PortalJsonSelf& portalJsonSelf, PortalJsonVisit&& visit) { \
        PORTAL_JSON_FOR_EACH(PORTAL_JSON_FIELD_, portalJsonSelf, __VA_ARGS__)               \
    }

// Members with keys of their own: PORTAL_JSON_KEYED(("c", Code), ("d", Data)).
#define PORTAL_JSON_KEYED(...)                                                              \
    template <class PortalJsonSelf, class PortalJsonVisit>                                  \
    static void PortalJsonFields(PortalJsonSelf& portalJsonSelf, PortalJsonVisit&& visit) { \
        PORTAL_JSON_FOR_EACH(PORTAL_JSON_KEYED_, portalJsonSelf, __VA_ARGS__)               \
    }

// A record derived from another record: the base's members first, then these.
#define PORTAL_JSON_DERIVED(Base, ...)                                                      \
    template <class PortalJsonSelf, class PortalJsonVisit>                                  \
    static void PortalJsonFields(PortalJsonSelf& portalJsonSelf, PortalJsonVisit&& visit) { \
        Base::PortalJsonFields(portalJsonSelf, visit);                                      \
        PORTAL_JSON_FOR_EACH(PORTAL_JSON_FIELD_, portalJsonSelf, __VA_ARGS__)               \
    }

// Names of an enumeration's values, so that texts may carry them by name as well as by number.
// Use at namespace scope, in the namespace of the enumeration (or of its enclosing class).
#define PORTAL_JSON_SKIP_UNKNOWN_KEYS(Enum) \
    [[maybe_unused]] inline constexpr bool PortalJsonSkipUnknownKeys(Enum*) { return true; }

#define PORTAL_JSON_ENUM_NAMES(Enum, ...)                                          \
    [[maybe_unused]] inline std::span<const ::Platform::Json::EnumName<Enum>>      \
    PortalJsonEnumNames(Enum*) {                                                   \
        static const ::Platform::Json::EnumName<Enum> kNames[] = {                 \
            PORTAL_JSON_FOR_EACH(PORTAL_JSON_ENUM_NAME_, Enum, __VA_ARGS__)};      \
        return kNames;                                                             \
    }

namespace Platform::Json {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

namespace Detail {
struct KeyProbe {
    template <class M>
    void operator()(const char*, M&) const {}
};
}  // namespace Detail

// A type declared with PORTAL_JSON_FIELDS, PORTAL_JSON_KEYED or PORTAL_JSON_DERIVED.
template <class T>
concept Record = std::is_class_v<T> && requires(T& t, Detail::KeyProbe probe) {
    T::PortalJsonFields(t, probe);
};

// A record that looks at the whole object before its members are read (to lay built-in
// values under the text's, for instance).
template <class T>
concept RecordWithBeforeRead = Record<T> && requires(T& t, const Raw& raw) {
    t.PortalJsonBeforeRead(raw);
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
    { PortalJsonEnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// An enumeration whose maps skip an entry whose key is none of its values (a switch a newer
// server knows) instead of failing the whole read; declared by PORTAL_JSON_SKIP_UNKNOWN_KEYS.
template <class E>
concept SkipsUnknownKeys = std::is_enum_v<E> && requires(E* e) { PortalJsonSkipUnknownKeys(e); };

namespace Detail {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The JSON keys of one record type, in declaration order.
class KeyTable {
public:
    void Add(std::string_view key);
    void Seal();
    // Index of the member for `key`: an exact match first, else the first member whose key
    // matches ignoring ASCII letter case; -1 when none.
    int Find(std::string_view key) const;
    std::string_view KeyAt(int index) const { return keys_[static_cast<size_t>(index)]; }

private:
    std::vector<std::string_view> keys_;
    std::unordered_map<std::string_view, int> exact_;
    std::unordered_map<std::string, int> folded_;
};

template <Record T>
const KeyTable& KeysOf() {
    static const KeyTable table = [] {
        KeyTable t;
        T prototype{};
        T::PortalJsonFields(prototype, [&](const char* key, auto&) { t.Add(key); });
        t.Seal();
        return t;
    }();
    return table;
}

// Calls f(member) for the member at `index` in declaration order.
template <class T, class F>
bool VisitField(T& obj, int index, F&& f) {
    bool result = true;
    int i = 0;
    std::remove_const_t<T>::PortalJsonFields(obj, [&](const char*, auto& member) {
        if (i++ == index) result = f(member);
    });
    return result;
}

}  // namespace Detail
}  // namespace Platform::Json

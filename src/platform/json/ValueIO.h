/*
 * Maps the parser's events onto C++ objects and writes the objects back, with one ValueIO rule for
 * each kind of member. A scalar goes to ReadScalar, which sets the member at once; an object or
 * array goes to Begin, which either refuses it or pushes a Frame that takes the events up to the
 * closing bracket. A frame calls Begin of the nested type in turn, so the frame stack follows the
 * nesting of the text. Frames hold raw pointers into the target, which must therefore stay in
 * place until the read ends.
 */
#pragma once
// How each kind of member is read from the parser's events and written back: the type rules of
// the record mapper. Internal to Json.h.

#include "platform/json/DateTime.h"
#include "platform/json/Decimal.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Raw.h"
#include "platform/json/ReadContext.h"
#include "platform/json/Record.h"
#include "platform/json/Writer.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Platform::Json::Detail {

template <class T>
struct ValueIO;  // no rule for this member type: declare it as a record or use a supported type

template <class T>
using Bare = std::remove_cvref_t<T>;

// ---- Non-template helpers (ValueIO.cpp).

enum class IntegerParse { Ok, NotInteger, OutOfRange };
// A JSON number text that denotes an integer ("12", "1e3", "5.0"), exactly.
IntegerParse IntegerFromNumberText(std::string_view text, __int128& out);
// A text holding an integer: optional white space around, optional sign, decimal digits.
IntegerParse IntegerFromString(std::string_view text, __int128& out);
// Trimmed text for number parsing from strings.
std::string_view TrimSpace(std::string_view text);
// The JSON text of one scalar (for raw tokens).
std::string ScalarJson(const ScalarValue& value);
bool ReadDecimal(ReadContext& ctx, Decimal& out, const ScalarValue& value);
bool ReadDateTime(ReadContext& ctx, DateTime& out, const ScalarValue& value);
bool ReadDouble(ReadContext& ctx, double& out, const ScalarValue& value);
bool ReadBool(ReadContext& ctx, bool& out, const ScalarValue& value);
bool ReadString(ReadContext& ctx, std::string& out, ScalarValue& value);

template <class T>
constexpr const char* IntegerName() {
    constexpr bool s = std::is_signed_v<T>;
    switch (sizeof(T)) {
        case 1: return s ? "an 8-bit integer" : "an unsigned 8-bit integer";
        case 2: return s ? "a 16-bit integer" : "an unsigned 16-bit integer";
        case 4: return s ? "a 32-bit integer" : "an unsigned 32-bit integer";
        default: return s ? "a 64-bit integer" : "an unsigned 64-bit integer";
    }
}

// Compares in 128 bits, where the limits of signed and unsigned types both fit without wrapping:
// for a uint8_t, 300 is above 255 and -1 is below 0, so both fail and leave out unchanged.
template <class T>
bool StoreInteger(ReadContext& ctx, T& out, __int128 value) {
    if (value < static_cast<__int128>(std::numeric_limits<T>::min()) ||
        value > static_cast<__int128>(std::numeric_limits<T>::max())) {
        return ctx.Fail(std::string("number out of range for ") + IntegerName<T>());
    }
    out = static_cast<T>(value);
    return true;
}

// Reads an integer of any width from a scalar: JSON integers, number texts that denote an
// integer exactly, and strings holding one (as the servers' mapper accepts).
template <class T>
bool ReadInteger(ReadContext& ctx, T& out, const ScalarValue& v) {
    __int128 value = 0;
    IntegerParse r = IntegerParse::NotInteger;
    switch (v.kind) {
        case ScalarValue::Kind::Integer: return StoreInteger(ctx, out, __int128{v.integer});
        case ScalarValue::Kind::Unsigned: return StoreInteger(ctx, out, __int128{v.unsignedValue});
        case ScalarValue::Kind::Float: r = IntegerFromNumberText(*v.numberText, value); break;
        case ScalarValue::Kind::String: r = IntegerFromString(*v.string, value); break;
        default: return ctx.TypeError(IntegerName<T>(), v);
    }
    if (r == IntegerParse::OutOfRange)
        return ctx.Fail(std::string("number out of range for ") + IntegerName<T>());
    if (r == IntegerParse::NotInteger)
        return ctx.Fail(std::string("expected ") + IntegerName<T>() + ", got " +
                        (v.kind == ScalarValue::Kind::String ? "a string" : "a fraction"));
    // The text helpers accept values far wider than T, so the range is still to be checked: "300"
    // passes IntegerFromString and fails here for an 8-bit member.
    return StoreInteger(ctx, out, value);
}

// ---- Frames.

// Consumes a value nobody reads (an unknown key's), however nested.
class SkipFrame final : public Frame {
public:
    bool OnScalar(ReadContext&, ScalarValue&) override { return true; }
    bool OnBegin(ReadContext&, bool) override {
        ++inner_;
        return true;
    }
    bool OnEnd(ReadContext&, bool, bool& pop) override {
        // The opening bracket has already been taken when this frame is pushed, so inner_ starts
        // at 0 inside the value. For [1,[2]] the inner array takes inner_ to 1 and its end brings
        // it back to 0 without a pop; the outer end then finds 0 and pops.
        pop = inner_ == 0;
        if (inner_ > 0) --inner_;
        return true;
    }

private:
    int inner_ = 0;
};

// Captures an object or array as compact JSON text, then hands it to `complete`.
class CaptureFrame final : public Frame {
public:
    using Complete = bool (*)(ReadContext&, void* target, Raw&& value);
    // The parent frame's OnBegin has consumed the opening bracket, so the constructor writes it;
    // without that the text would close a bracket it had not opened.
    CaptureFrame(void* target, Complete complete, bool isObject)
        : target_(target), complete_(complete) {
        isObject ? writer_.BeginObject() : writer_.BeginArray();
    }
    bool OnKey(ReadContext&, std::string& key) override {
        writer_.Key(key);
        return true;
    }
    bool OnScalar(ReadContext&, ScalarValue& v) override;
    bool OnBegin(ReadContext&, bool isObject) override {
        ++inner_;
        isObject ? writer_.BeginObject() : writer_.BeginArray();
        return true;
    }
    bool OnEnd(ReadContext& ctx, bool isObject, bool& pop) override {
        isObject ? writer_.EndObject() : writer_.EndArray();
        if (inner_ > 0) {
            --inner_;
            pop = false;
            return true;
        }
        pop = true;
        // Runs at the outermost end only, when the captured text is whole. Its result becomes the
        // result of this event, so a record that fails in CompleteHookedRecord fails the outer
        // read too.
        return complete_(ctx, target_, Raw::FromValidText(writer_.Take()));
    }

private:
    // Untyped, since one frame class serves several target types; complete_ must be the function
    // that casts it back to the type it came from.
    void* target_;
    Complete complete_;
    int inner_ = 0;
    Writer writer_;
};

// Routes the value after each key to the member it names. The object is filled in place, so
// members whose keys are not in the text keep the values they had.
template <class T>
class RecordFrame final : public Frame {
public:
    explicit RecordFrame(T* obj) : obj_(obj) {}
    bool OnKey(ReadContext&, std::string& key) override {
        // An unknown key gives -1, and the value after it is then ignored: a scalar by OnScalar,
        // an object or array by a SkipFrame.
        field_ = KeysOf<T>().Find(key);
        return true;
    }
    bool OnScalar(ReadContext& ctx, ScalarValue& v) override {
        if (field_ < 0) return true;
        return VisitField(*obj_, field_,
                          [&](auto& m) { return ValueIO<Bare<decltype(m)>>::ReadScalar(ctx, m, v); });
    }
    bool OnBegin(ReadContext& ctx, bool isObject) override {
        // The nested events need a frame of their own; otherwise the inner keys would be looked up
        // as keys of this record.
        if (field_ < 0) return ctx.Push<SkipFrame>();
        return VisitField(*obj_, field_, [&](auto& m) {
            return ValueIO<Bare<decltype(m)>>::Begin(ctx, m, isObject);
        });
    }
    void AppendPath(std::string& out) const override {
        if (field_ < 0) return;
        out += '.';
        out += KeysOf<T>().KeyAt(field_);
    }

private:
    T* obj_;
    int field_ = -1;
};

template <class E>
class VectorFrame final : public Frame {
public:
    explicit VectorFrame(std::vector<E>* vec) : vec_(vec) {}
    bool OnScalar(ReadContext& ctx, ScalarValue& v) override {
        // Set before the element is read, so that a failure in the third element gives the path
        // [2].
        index_ = vec_->size();
        // Read into a local first, so a failure appends nothing. This also serves vector<bool>,
        // whose elements offer no bool& to pass on.
        E element{};
        if (!ValueIO<E>::ReadScalar(ctx, element, v)) return false;
        vec_->push_back(std::move(element));
        return true;
    }
    bool OnBegin(ReadContext& ctx, bool isObject) override {
        index_ = vec_->size();
        // back() of a vector<bool> is a proxy and not a bool&, so the other branch would not
        // compile for it; a nested value is an error for a boolean anyway.
        if constexpr (std::is_same_v<E, bool>) {
            return ctx.TypeError("a boolean", isObject);
        } else {
            vec_->emplace_back();
            // The child frame may keep the address of back(). It stays valid because the next
            // append comes only after the child has ended.
            return ValueIO<E>::Begin(ctx, vec_->back(), isObject);
        }
    }
    void AppendPath(std::string& out) const override {
        out += '[';
        out += std::to_string(index_);
        out += ']';
    }

private:
    std::vector<E>* vec_;
    size_t index_ = 0;
};

// ---- Map keys: text, integers and enumerations (by name or number).

template <class K>
struct MapKey;

template <>
struct MapKey<std::string> {
    static bool Parse(ReadContext&, std::string& text, std::string& out) {
        out = std::move(text);
        return true;
    }
    static std::string Text(const std::string& key) { return key; }
};

template <class K>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct MapKey<K> {
    static bool Parse(ReadContext& ctx, std::string& text, K& out) {
        __int128 value = 0;
        // One message covers text that is no integer and integers that do not fit: "abc" and "300"
        // are both refused for a uint8_t key.
        if (IntegerFromString(text, value) != IntegerParse::Ok ||
            value < static_cast<__int128>(std::numeric_limits<K>::min()) ||
            value > static_cast<__int128>(std::numeric_limits<K>::max())) {
            return ctx.Fail(std::string("map key \"") + text + "\" is not " + IntegerName<K>());
        }
        out = static_cast<K>(value);
        return true;
    }
    static std::string Text(K key) { return std::to_string(key); }
};

template <class E>
bool EnumFromName(std::string_view text, E& out) {
    if constexpr (NamedEnum<E>) {
        // The null pointer only selects the overload by its type.
        const auto names = PortalJsonEnumNames(static_cast<E*>(nullptr));
        for (const auto& n : names) {
            if (n.name == text) return out = n.value, true;
        }
        // Exact spelling gets a full pass first, so two names that differ only in case stay
        // distinct.
        for (const auto& n : names) {
            if (EqualsIgnoreCase(n.name, text)) return out = n.value, true;
        }
    }
    (void)text;
    (void)out;
    return false;
}

template <class E>
    requires std::is_enum_v<E>
struct MapKey<E> {
    using U = std::underlying_type_t<E>;
    // A name or a number in range; false for anything else.
    static bool Read(const std::string& text, E& out) {
        if (EnumFromName(TrimSpace(text), out)) return true;
        __int128 value = 0;
        if (IntegerFromString(text, value) != IntegerParse::Ok ||
            value < static_cast<__int128>(std::numeric_limits<U>::min()) ||
            value > static_cast<__int128>(std::numeric_limits<U>::max())) {
            return false;
        }
        out = static_cast<E>(static_cast<U>(value));
        return true;
    }
    static bool Parse(ReadContext& ctx, std::string& text, E& out) {
        return Read(text, out) || ctx.Fail("map key \"" + text + "\" is not a value of the enumeration");
    }
    // Keys are written as numbers even if they were read by name: a key read as "Red" with the
    // value 2 goes out as "2".
    static std::string Text(E key) { return std::to_string(static_cast<U>(key)); }
};

template <class M>
class MapFrame final : public Frame {
public:
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    explicit MapFrame(M* map) : map_(map) {}
    bool OnKey(ReadContext& ctx, std::string& key) override {
        // The frame serves one entry after another, so both flags are cleared first; after a key
        // that fails to parse, AppendPath must not show the key before it.
        keyValid_ = skip_ = false;
        if constexpr (SkipsUnknownKeys<K>) {
            // Read only answers yes or no, so an unknown key raises no error here; Parse would
            // fail the whole read.
            skip_ = !MapKey<K>::Read(key, key_);
            if (skip_) return true;  // its value is read past; the other entries count
        } else if (!MapKey<K>::Parse(ctx, key, key_)) {
            return false;
        }
        keyValid_ = true;
        return true;
    }
    bool OnScalar(ReadContext& ctx, ScalarValue& v) override {
        if (skip_) return true;
        // Read into a fresh value, so a failed read neither adds an entry nor changes the one
        // already held under this key.
        V value{};
        if (!ValueIO<V>::ReadScalar(ctx, value, v)) return false;
        (*map_)[key_] = std::move(value);
        return true;
    }
    bool OnBegin(ReadContext& ctx, bool isObject) override {
        if (skip_) return ctx.Push<SkipFrame>();
        // A key present in the text replaces that entry whole; other entries stay.
        V& slot = (*map_)[key_];
        // This matters for a key the map already holds: a record or an inner map would otherwise
        // be filled in over its old content.
        slot = V{};
        return ValueIO<V>::Begin(ctx, slot, isObject);
    }
    void AppendPath(std::string& out) const override {
        if (!keyValid_) return;
        out += '.';
        out += MapKey<K>::Text(key_);
    }

private:
    M* map_;
    K key_{};
    bool keyValid_ = false;
    bool skip_ = false;
};

// The first value of a read: the target itself.
template <class T>
class RootFrame final : public Frame {
public:
    explicit RootFrame(T* target) : target_(target) {}
    bool OnScalar(ReadContext& ctx, ScalarValue& v) override {
        // This null check is for the root alone. Inside a record, array or map, null goes straight
        // to ReadScalar, where it empties a string, vector or map.
        if (v.kind == ScalarValue::Kind::Null && !ValueIO<T>::kNullable)
            return ctx.TypeError(ValueIO<T>::kExpected, v);
        return ValueIO<T>::ReadScalar(ctx, *target_, v);
    }
    bool OnBegin(ReadContext& ctx, bool isObject) override {
        return ValueIO<T>::Begin(ctx, *target_, isObject);
    }

private:
    T* target_;
};

// The object of a record whose PortalJsonBeforeRead has run: members only.
template <class T>
class RecordRootFrame final : public Frame {
public:
    explicit RecordRootFrame(T* target) : target_(target) {}
    bool OnScalar(ReadContext& ctx, ScalarValue& v) override {
        return ctx.TypeError("an object", v);
    }
    bool OnBegin(ReadContext& ctx, bool isObject) override {
        if (!isObject) return ctx.TypeError("an object", false);
        // Pushes the member frame directly. Going through ValueIO<T>::Begin would capture the
        // object once more and run PortalJsonBeforeRead again, without end.
        return ctx.Push<RecordFrame<T>>(target_);
    }

private:
    T* target_;
};

// ---- Type rules.

template <>
struct ValueIO<bool> {
    // The rules share one shape: kExpected names the type in error messages, kNullable tells
    // RootFrame whether null may stand for the whole value, ReadScalar and Begin take the two
    // kinds of event, and Write emits one value.
    static constexpr const char* kExpected = "a boolean";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, bool& v, ScalarValue& s) { return ReadBool(ctx, v, s); }
    static bool Begin(ReadContext& ctx, bool&, bool isObject) {
        return ctx.TypeError(kExpected, isObject);
    }
    static void Write(Writer& w, bool v) { w.Bool(v); }
};

template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct ValueIO<T> {
    static constexpr const char* kExpected = IntegerName<T>();
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, T& v, ScalarValue& s) {
        return ReadInteger(ctx, v, s);
    }
    static bool Begin(ReadContext& ctx, T&, bool isObject) {
        return ctx.TypeError(kExpected, isObject);
    }
    static void Write(Writer& w, T v) {
        if constexpr (std::is_signed_v<T>) {
            w.Int(v);
        } else {
            w.Uint(v);
        }
    }
};

template <std::floating_point T>
struct ValueIO<T> {
    static constexpr const char* kExpected = "a number";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, T& v, ScalarValue& s) {
        double d = 0;
        if (!ReadDouble(ctx, d, s)) return false;
        v = static_cast<T>(d);
        return true;
    }
    static bool Begin(ReadContext& ctx, T&, bool isObject) {
        return ctx.TypeError(kExpected, isObject);
    }
    static void Write(Writer& w, T v) {
        // A float widened to double is a different number to print, as 0.1f becomes
        // 0.10000000149011612, so it has a writer call of its own.
        if constexpr (std::is_same_v<T, float>) {
            w.Float(v);
        } else {
            w.Double(static_cast<double>(v));
        }
    }
};

template <>
struct ValueIO<std::string> {
    static constexpr const char* kExpected = "a string";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, std::string& v, ScalarValue& s) {
        return ReadString(ctx, v, s);
    }
    static bool Begin(ReadContext& ctx, std::string&, bool isObject) {
        return ctx.TypeError(kExpected, isObject);
    }
    static void Write(Writer& w, const std::string& v) { w.String(v); }
};

template <>
struct ValueIO<Decimal> {
    static constexpr const char* kExpected = "a decimal number";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, Decimal& v, ScalarValue& s) {
        return ReadDecimal(ctx, v, s);
    }
    static bool Begin(ReadContext& ctx, Decimal&, bool isObject) {
        return ctx.TypeError(kExpected, isObject);
    }
    static void Write(Writer& w, const Decimal& v) { w.Number(v.ToString()); }
};

template <>
struct ValueIO<DateTime> {
    static constexpr const char* kExpected = "a date-time text";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, DateTime& v, ScalarValue& s) {
        return ReadDateTime(ctx, v, s);
    }
    static bool Begin(ReadContext& ctx, DateTime&, bool isObject) {
        return ctx.TypeError(kExpected, isObject);
    }
    static void Write(Writer& w, const DateTime& v) { w.String(v.ToString()); }
};

bool CompleteRaw(ReadContext& ctx, void* target, Raw&& value);

template <>
struct ValueIO<Raw> {
    static constexpr const char* kExpected = "a JSON value";
    static constexpr bool kNullable = true;
    static bool ReadScalar(ReadContext&, Raw& v, ScalarValue& s) {
        // A JSON null is kept here as the text null, so it is not the same as an absent Raw,
        // though both are written as null.
        v = Raw::FromValidText(ScalarJson(s));
        return true;
    }
    static bool Begin(ReadContext& ctx, Raw& v, bool isObject) {
        return ctx.Push<CaptureFrame>(static_cast<void*>(&v), &CompleteRaw, isObject);
    }
    static void Write(Writer& w, const Raw& v) {
        if (v.IsAbsent()) {
            w.Null();
        } else {
            w.RawValue(v.Text());
        }
    }
};

template <class E>
    requires std::is_enum_v<E>
struct ValueIO<E> {
    using U = std::underlying_type_t<E>;
    static constexpr const char* kExpected = "an enumeration value";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, E& v, ScalarValue& s) {
        // Refused here so that the message speaks of an enumeration; ReadInteger would name an
        // integer type instead.
        if (s.kind == ScalarValue::Kind::Null || s.kind == ScalarValue::Kind::Bool)
            return ctx.TypeError(kExpected, s);
        if (s.kind == ScalarValue::Kind::String) {
            if (EnumFromName(TrimSpace(*s.string), v)) return true;
            __int128 value = 0;
            // This parse only picks the message for text that is neither a name nor an integer;
            // ReadInteger below parses the text again and checks the range.
            if (IntegerFromString(*s.string, value) != IntegerParse::Ok)
                return ctx.Fail("expected an enumeration value, got a string");
        }
        U u{};
        if (!ReadInteger(ctx, u, s)) return false;
        // The value is not compared with the names: a number that fits U is stored even if no
        // enumerator has it.
        v = static_cast<E>(u);
        return true;
    }
    static bool Begin(ReadContext& ctx, E&, bool isObject) {
        return ctx.TypeError(kExpected, isObject);
    }
    static void Write(Writer& w, E v) { ValueIO<U>::Write(w, static_cast<U>(v)); }
};

template <class T>
struct ValueIO<std::optional<T>> {
    static constexpr const char* kExpected = ValueIO<T>::kExpected;
    static constexpr bool kNullable = true;
    static bool ReadScalar(ReadContext& ctx, std::optional<T>& v, ScalarValue& s) {
        if (s.kind == ScalarValue::Kind::Null) {
            v.reset();
            return true;
        }
        if (!v) v.emplace();
        return ValueIO<T>::ReadScalar(ctx, *v, s);
    }
    static bool Begin(ReadContext& ctx, std::optional<T>& v, bool isObject) {
        // A held value is kept and read into, so a record inside it merges with what it had; only
        // an empty optional gets a new value.
        if (!v) v.emplace();
        return ValueIO<T>::Begin(ctx, *v, isObject);
    }
    static void Write(Writer& w, const std::optional<T>& v) {
        if (v) {
            ValueIO<T>::Write(w, *v);
        } else {
            w.Null();
        }
    }
};

template <class E>
struct ValueIO<std::vector<E>> {
    static constexpr const char* kExpected = "an array";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, std::vector<E>& v, ScalarValue& s) {
        if (s.kind != ScalarValue::Kind::Null) return ctx.TypeError(kExpected, s);
        v.clear();
        return true;
    }
    // An array replaces the old elements, whereas a map read by MapIO keeps the entries the text
    // does not name.
    static bool Begin(ReadContext& ctx, std::vector<E>& v, bool isObject) {
        if (isObject) return ctx.TypeError(kExpected, true);
        v.clear();
        return ctx.Push<VectorFrame<E>>(&v);
    }
    static void Write(Writer& w, const std::vector<E>& v) {
        w.BeginArray();
        for (const auto& e : v) ValueIO<E>::Write(w, e);
        w.EndArray();
    }
};

// Maps read key by key into what the map already holds.
template <class M>
struct MapIO {
    static constexpr const char* kExpected = "an object";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, M& v, ScalarValue& s) {
        if (s.kind != ScalarValue::Kind::Null) return ctx.TypeError(kExpected, s);
        v.clear();
        return true;
    }
    // Nothing is cleared here: if the map holds a = 1 and b = 2, reading {"b":3} leaves a = 1 and
    // b = 3. A null, in contrast, empties the map.
    static bool Begin(ReadContext& ctx, M& v, bool isObject) {
        if (!isObject) return ctx.TypeError(kExpected, false);
        return ctx.Push<MapFrame<M>>(&v);
    }
    static void Write(Writer& w, const M& v) {
        w.BeginObject();
        for (const auto& [key, value] : v) {
            // JSON keys are text, so the key goes through its MapKey rule: the integer 5 is
            // written as "5".
            w.Key(MapKey<typename M::key_type>::Text(key));
            ValueIO<typename M::mapped_type>::Write(w, value);
        }
        w.EndObject();
    }
};

template <class K, class V, class C, class A>
struct ValueIO<std::map<K, V, C, A>> : MapIO<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct ValueIO<std::unordered_map<K, V, H, E, A>> : MapIO<std::unordered_map<K, V, H, E, A>> {};
template <class K, class V>
struct ValueIO<OrderedMap<K, V>> : MapIO<OrderedMap<K, V>> {};

// The second half of reading a record that has a PortalJsonBeforeRead. CaptureFrame has gathered
// the whole object as text; the hook is called with it before any member is read, and then the
// text is parsed a second time to fill the members.
template <RecordWithBeforeRead T>
bool CompleteHookedRecord(ReadContext& ctx, void* target, Raw&& value) {
    T& record = *static_cast<T*>(target);
    record.PortalJsonBeforeRead(value);
    // The new context starts from the path reached so far, so that an error inside the record is
    // placed within the whole text.
    ReadContext inner(ctx.NestedOptions(), ctx.CurrentPath());
    inner.Push<RecordRootFrame<T>>(&record);
    ReadResult r = inner.Run(value.Text());
    // Passed on as it is, since the inner context was already given the outer path and adding it
    // again would repeat it.
    return r ? true : ctx.FailVerbatim(r.Error());
}

template <Record T>
struct ValueIO<T> {
    static constexpr const char* kExpected = "an object";
    static constexpr bool kNullable = false;
    static bool ReadScalar(ReadContext& ctx, T& v, ScalarValue& s) {
        if (s.kind != ScalarValue::Kind::Null) return ctx.TypeError(kExpected, s);
        // Null resets the whole record to its defaults, unlike an object, which changes only the
        // members it names.
        v = T{};
        return true;
    }
    static bool Begin(ReadContext& ctx, T& v, bool isObject) {
        if (!isObject) return ctx.TypeError(kExpected, false);
        // The hook needs the complete object before any member is set, so the events are captured
        // first instead of going straight to the members.
        if constexpr (RecordWithBeforeRead<T>) {
            return ctx.Push<CaptureFrame>(static_cast<void*>(&v), &CompleteHookedRecord<T>, true);
        } else {
            return ctx.Push<RecordFrame<T>>(&v);
        }
    }
    static void Write(Writer& w, const T& v) {
        w.BeginObject();
        // Members go out in the order in which PortalJsonFields visits them, and an empty optional
        // is written as null rather than left out.
        T::PortalJsonFields(v, [&](const char* key, const auto& member) {
            w.Key(key);
            ValueIO<Bare<decltype(member)>>::Write(w, member);
        });
        w.EndObject();
    }
};

}  // namespace Platform::Json::Detail

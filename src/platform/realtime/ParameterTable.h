#pragma once
// ParameterTable: the byte-keyed table of typed values that every operation request, response and
// event of the real-time link carries, and ParameterValue, one value of it.
//
// A value has exactly one of the wire types below. Reading is exact-type: Get<int32_t>(key) on a
// key that holds an int64 gives nothing, as the games' readers expect ("a value of another type
// fails"). Enums are stored as int32. Entries are kept sorted by key, which is also the order
// they travel in.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Realtime {

enum class ParameterType : uint8_t {
    Bool = 1,
    Byte = 2,
    Int16 = 3,
    Int32 = 4,
    Int64 = 5,
    Float = 6,
    Double = 7,
    String = 8,
    ByteArray = 9,
    BoolArray = 10,
    Int32Array = 11,
    Int64Array = 12,
    FloatArray = 13,
    StringArray = 14,
    Table = 15,
};

const char* ParameterTypeName(ParameterType type);

using ByteArray = std::vector<uint8_t>;
using BoolArray = std::vector<bool>;
using Int32Array = std::vector<int32_t>;
using Int64Array = std::vector<int64_t>;
using FloatArray = std::vector<float>;
using StringArray = std::vector<std::string>;

class ParameterValue;

class ParameterTable {
public:
    struct Entry;

    // The special members are defined below Entry, which needs ParameterValue complete.
    ParameterTable() noexcept;
    ParameterTable(std::initializer_list<std::pair<uint8_t, ParameterValue>> entries);
    ParameterTable(const ParameterTable& other);
    ParameterTable(ParameterTable&& other) noexcept;
    ParameterTable& operator=(const ParameterTable& other);
    ParameterTable& operator=(ParameterTable&& other) noexcept;
    ~ParameterTable();

    bool Has(uint8_t key) const { return Find(key) != nullptr; }
    // The value under `key`, or null.
    const ParameterValue* Find(uint8_t key) const;
    // The value under `key` when it holds exactly type T, else null.
    template <class T>
    const T* Get(uint8_t key) const;
    // Copies the value under `key` into `out` when it holds exactly type T.
    template <class T>
    bool TryGet(uint8_t key, T& out) const {
        if (const T* v = Get<T>(key)) {
            out = *v;
            return true;
        }
        return false;
    }

    // Adds or replaces the value under `key`.
    void Set(uint8_t key, ParameterValue value);
    bool Remove(uint8_t key);
    void Clear();
    void Reserve(size_t n);
    size_t Size() const;
    bool Empty() const;

    // Entries in key order.
    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    bool operator==(const ParameterTable& other) const;

    // One line naming each key with its type and size, for logs. Never shows the contents of
    // strings or byte arrays: tokens and account records travel in them.
    std::string Describe() const;

    // Set for a key above every key present, in constant time (the decoder's path); any other
    // key falls back to Set. Returns the stored value.
    ParameterValue& AppendSorted(uint8_t key, ParameterValue value);

private:
    std::vector<Entry> entries_;
};

class ParameterValue {
public:
    using Storage = std::variant<bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string, ByteArray,
                                 BoolArray, Int32Array, Int64Array, FloatArray, StringArray, ParameterTable>;

    ParameterValue() : v_(false) {}
    ParameterValue(bool v) : v_(v) {}
    ParameterValue(uint8_t v) : v_(v) {}
    ParameterValue(int16_t v) : v_(v) {}
    ParameterValue(int32_t v) : v_(v) {}
    ParameterValue(int64_t v) : v_(v) {}
    ParameterValue(float v) : v_(v) {}
    ParameterValue(double v) : v_(v) {}
    ParameterValue(std::string v) : v_(std::move(v)) {}
    ParameterValue(std::string_view v) : v_(std::string(v)) {}
    ParameterValue(const char* v) : v_(std::string(v)) {}
    ParameterValue(ByteArray v) : v_(std::move(v)) {}
    ParameterValue(BoolArray v) : v_(std::move(v)) {}
    ParameterValue(Int32Array v) : v_(std::move(v)) {}
    ParameterValue(Int64Array v) : v_(std::move(v)) {}
    ParameterValue(FloatArray v) : v_(std::move(v)) {}
    ParameterValue(StringArray v) : v_(std::move(v)) {}
    ParameterValue(ParameterTable v) : v_(std::move(v)) {}
    // Enums travel as their 32-bit value.
    template <class E>
        requires std::is_enum_v<E>
    ParameterValue(E e) : v_(static_cast<int32_t>(e)) {}
    // Other integer types must be converted on purpose, so that a `long` never lands as an
    // unintended wire type.
    template <class I>
        requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, uint8_t> &&
                 !std::is_same_v<I, int16_t> && !std::is_same_v<I, int32_t> && !std::is_same_v<I, int64_t>)
    ParameterValue(I) = delete;

    ParameterType Type() const { return static_cast<ParameterType>(v_.index() + 1); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&v_);
    }
    const Storage& Raw() const { return v_; }

    bool operator==(const ParameterValue& other) const { return v_ == other.v_; }

private:
    Storage v_;
};

struct ParameterTable::Entry {
    uint8_t key;
    ParameterValue value;
    bool operator==(const Entry&) const = default;
};

inline ParameterTable::ParameterTable() noexcept = default;
inline ParameterTable::ParameterTable(const ParameterTable& other) = default;
inline ParameterTable::ParameterTable(ParameterTable&& other) noexcept = default;
inline ParameterTable& ParameterTable::operator=(const ParameterTable& other) = default;
inline ParameterTable& ParameterTable::operator=(ParameterTable&& other) noexcept = default;
inline ParameterTable::~ParameterTable() = default;
inline void ParameterTable::Clear() { entries_.clear(); }
inline void ParameterTable::Reserve(size_t n) { entries_.reserve(n); }
inline size_t ParameterTable::Size() const { return entries_.size(); }
inline bool ParameterTable::Empty() const { return entries_.empty(); }

template <class T>
const T* ParameterTable::Get(uint8_t key) const {
    const ParameterValue* v = Find(key);
    return v ? v->As<T>() : nullptr;
}

}  // namespace Platform::Realtime

/*
 * Keeps a table's values in one vector sorted by key, so that lookup, insertion and removal share
 * the same binary search and iteration runs in key order. Set may be given keys in any order,
 * while AppendSorted skips the search when keys arrive ascending. Equality compares the vectors
 * directly and so depends on that order and on keys being unique. Describe turns a table, nested
 * ones included, into a line of text for logs.
 */
#include "platform/realtime/ParameterTable.h"

#include <algorithm>

namespace Platform::Realtime {

const char* ParameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Byte: return "byte";
        case ParameterType::Int16: return "int16";
        case ParameterType::Int32: return "int32";
        case ParameterType::Int64: return "int64";
        case ParameterType::Float: return "float";
        case ParameterType::Double: return "double";
        case ParameterType::String: return "string";
        case ParameterType::ByteArray: return "byte[]";
        case ParameterType::BoolArray: return "bool[]";
        case ParameterType::Int32Array: return "int32[]";
        case ParameterType::Int64Array: return "int64[]";
        case ParameterType::FloatArray: return "float[]";
        case ParameterType::StringArray: return "string[]";
        case ParameterType::Table: return "table";
    }
    // Reached when a number outside the enumerators, say 0 or 16, was cast to the type.
    return "?";
}

// Goes through Set, so the list may be unsorted and a repeated key keeps its last value: keys 5,
// 2, 5 give two entries, 2 and then 5.
ParameterTable::ParameterTable(std::initializer_list<std::pair<uint8_t, ParameterValue>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

const ParameterValue* ParameterTable::Find(uint8_t key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, uint8_t k) { return e.key < k; });
    // The search stops at the first key not below the wanted one, which may be a larger key: with
    // 2, 5 and 9 present, looking for 4 lands on 5. The pointer returned goes stale once the
    // vector grows or shifts.
    return it != entries_.end() && it->key == key ? &it->value : nullptr;
}

void ParameterTable::Set(uint8_t key, ParameterValue value) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, uint8_t k) { return e.key < k; });
    if (it != entries_.end() && it->key == key) it->value = std::move(value);
    else entries_.insert(it, Entry{key, std::move(value)});
}

bool ParameterTable::Remove(uint8_t key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                               [](const Entry& e, uint8_t k) { return e.key < k; });
    if (it == entries_.end() || it->key != key) return false;
    entries_.erase(it);
    return true;
}

ParameterValue& ParameterTable::AppendSorted(uint8_t key, ParameterValue value) {
    if (!entries_.empty() && entries_.back().key >= key) {
        // Equal or lower keys would break the order if appended. Find cannot give null here,
        // because Set has just stored the key.
        Set(key, std::move(value));
        return const_cast<ParameterValue&>(*Find(key));
    }
    return entries_.emplace_back(Entry{key, std::move(value)}).value;
}

std::vector<ParameterTable::Entry>::const_iterator ParameterTable::begin() const { return entries_.begin(); }
std::vector<ParameterTable::Entry>::const_iterator ParameterTable::end() const { return entries_.end(); }

// Tables filled in different orders compare equal. One that holds a NaN differs even from its own
// copy.
bool ParameterTable::operator==(const ParameterTable& other) const { return entries_ == other.entries_; }

namespace {

void DescribeValue(const ParameterValue& v, std::string& out) {
    out += ParameterTypeName(v.Type());
    std::visit(
        [&out](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // An int32 of 7 reads "int32 7", a three-byte string "string(3 bytes)" and an array of
            // four int32 "int32[](4)". A nested table calls back into Describe.
            if constexpr (std::is_same_v<T, bool>) out += x ? " true" : " false";
            else if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
                               std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                out.append(" ").append(std::to_string(x));
            else if constexpr (std::is_same_v<T, std::string>)
                out.append("(").append(std::to_string(x.size())).append(" bytes)");
            else if constexpr (std::is_same_v<T, ParameterTable>)
                out += x.Describe();
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                (void)x;  // numbers of no secret value, but not needed to follow a message
            else
                out.append("(").append(std::to_string(x.size())).append(")");
        },
        v.Raw());
}

}  // namespace

std::string ParameterTable::Describe() const {
    std::string out = "{";
    bool first = true;
    for (const auto& e : entries_) {
        if (!first) out += ", ";
        first = false;
        out.append(std::to_string(e.key)).append(": ");
        DescribeValue(e.value, out);
    }
    out += "}";
    return out;
}

}  // namespace Platform::Realtime

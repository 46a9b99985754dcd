#pragma once
// A map that keeps its entries in insertion order: a JSON object read into it is walked in the
// order the server listed the members (the players of a table, for instance). Lookup is by hash,
// so a hostile object with many members stays cheap; a repeated key replaces the value in place.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Json {

template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        index_.clear();
    }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }

    // The value under `key`, added default-constructed at the end when missing.
    V& operator[](const K& key) {
        auto [it, added] = index_.try_emplace(key, items_.size());
        if (added) items_.emplace_back(key, V{});
        return items_[it->second].second;
    }
    void InsertOrAssign(const K& key, V value) { (*this)[key] = std::move(value); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, size_t> index_;
};

}  // namespace Platform::Json

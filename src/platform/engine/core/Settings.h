#pragma once
// The key-value settings store: strings, integers and floats by key, as the engine's store was.
// Values are kept in memory and written to an SQLite file in one transaction by Save(); the program
// saves at the end of any frame in which something changed. A crash or a kill at any moment loses
// at most what was set since the last save and never leaves a store that cannot be read.
//
// A value read with another type than it was stored with gives the default, as before.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace Platform {

class Settings {
public:
    Settings();  // in memory only, until Open
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Opens (or creates) the store file and loads it. A file that is no usable store (damaged, or
    // a folder in its place) is moved aside as "<path>.damaged-<date>-<time>", with one warning,
    // and a fresh store is made. False, with one logged error, when that cannot be done either;
    // the store then keeps working in memory and later saves stay silent.
    bool Open(const std::string& path);
    bool IsOpen() const { return db_ != nullptr; }
    void Close();

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    int GetInt(const std::string& key, int def = 0) const;
    int64_t GetInt64(const std::string& key, int64_t def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value) { SetInt64(key, value); }
    void SetInt64(const std::string& key, int64_t value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes what changed since the last save; true when the store is consistent on disk.
    bool Save();
    bool Dirty() const { return !changes_.empty() || clearAll_; }

    // The shared store of the program (set up by the app; a memory store until then).
    static Settings& Shared();
    static void SetShared(Settings* settings);

private:
    using Value = std::variant<std::string, int64_t, float>;
    std::map<std::string, Value> values_;
    std::map<std::string, std::optional<Value>> changes_;  // nullopt: deleted
    bool clearAll_ = false;
    sqlite3* db_ = nullptr;
};

// A store of integers that keeps a check value beside each one; a value whose check does not
// match (edited by hand, or half-copied) reads as 0. It is a guard against casual editing of the
// stored file, not a secret.
class CheckedSettings {
public:
    explicit CheckedSettings(Settings& store, std::string salt = "portal") : store_(store), salt_(std::move(salt)) {}
    int GetInt(const std::string& key, int def = 0) const;
    int64_t GetInt64(const std::string& key, int64_t def = 0) const;
    void SetInt(const std::string& key, int64_t value);
    bool HasKey(const std::string& key) const { return store_.HasKey(key); }
    void DeleteKey(const std::string& key);
    static std::string CheckKey(const std::string& key) { return key + "#check"; }

private:
    std::string Check(const std::string& key, int64_t value) const;
    Settings& store_;
    std::string salt_;
};

}  // namespace Platform

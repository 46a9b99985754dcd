#include "platform/engine/core/Settings.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/engine/core/Log.h"

namespace Platform {

namespace {
Settings* g_shared = nullptr;

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        Log::Error(std::string("settings store: ") + (err ? err : "error"));
        sqlite3_free(err);
        return false;
    }
    return true;
}
}  // namespace

Settings::Settings() = default;

Settings::~Settings() {
    if (db_) {
        Save();
        Close();
    }
}

bool Settings::Open(const std::string& path) {
    Close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        Log::Error("settings store: cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    // WAL with full sync: a commit is durable and a torn write is rolled back on the next open.
    if (!Exec(db, "PRAGMA journal_mode=WAL;") || !Exec(db, "PRAGMA synchronous=FULL;") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                  "value NOT NULL) WITHOUT ROWID;")) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr) != SQLITE_OK) {
        Log::Error(std::string("settings store: ") + sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    std::map<std::string, Value> loaded;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case 0: {
                const unsigned char* v = sqlite3_column_text(st, 2);
                loaded[key] = std::string(v ? reinterpret_cast<const char*>(v) : "",
                                          static_cast<size_t>(sqlite3_column_bytes(st, 2)));
                break;
            }
            case 1: loaded[key] = static_cast<int64_t>(sqlite3_column_int64(st, 2)); break;
            case 2: loaded[key] = static_cast<float>(sqlite3_column_double(st, 2)); break;
            default: break;  // unknown kind: skipped
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        Log::Error(std::string("settings store: reading failed: ") + sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    db_ = db;
    // What was set before the store was opened stays, on top of the stored values.
    for (auto& [k, v] : values_) loaded[k] = v;
    values_ = std::move(loaded);
    return true;
}

void Settings::Close() {
    if (!db_) return;
    sqlite3_close(db_);
    db_ = nullptr;
}

bool Settings::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::string Settings::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
}

int64_t Settings::GetInt64(const std::string& key, int64_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int64_t>(&it->second)) return *v;
    return def;
}

int Settings::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int64_t>(&it->second)) return static_cast<int>(*v);
    return def;
}

float Settings::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

void Settings::SetString(const std::string& key, std::string value) {
    values_[key] = value;
    changes_[key] = Value(std::move(value));
}

void Settings::SetInt64(const std::string& key, int64_t value) {
    values_[key] = value;
    changes_[key] = Value(value);
}

void Settings::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    changes_[key] = Value(value);
}

void Settings::DeleteKey(const std::string& key) {
    values_.erase(key);
    changes_[key] = std::nullopt;
}

void Settings::DeleteAll() {
    values_.clear();
    changes_.clear();
    clearAll_ = true;
}

bool Settings::Save() {
    if (!db_) {
        changes_.clear();
        clearAll_ = false;
        return false;
    }
    if (!Dirty()) return true;
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    bool ok = true;
    if (clearAll_) ok = Exec(db_, "DELETE FROM settings;");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)", -1, &put,
                                  nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = changes_.begin(); ok && it != changes_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* st = it->second ? put : del;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it->second) {
            const Value& v = *it->second;
            if (auto* s = std::get_if<std::string>(&v)) {
                sqlite3_bind_int(st, 2, 0);
                sqlite3_bind_text(st, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
            } else if (auto* i = std::get_if<int64_t>(&v)) {
                sqlite3_bind_int(st, 2, 1);
                sqlite3_bind_int64(st, 3, *i);
            } else {
                sqlite3_bind_int(st, 2, 2);
                sqlite3_bind_double(st, 3, std::get<float>(v));
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    if (!ok) Log::Error(std::string("settings store: saving failed: ") + sqlite3_errmsg(db_));
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && Exec(db_, "COMMIT;")) {
        changes_.clear();
        clearAll_ = false;
        return true;
    }
    Exec(db_, "ROLLBACK;");
    return false;
}

Settings& Settings::Shared() {
    if (g_shared) return *g_shared;
    static Settings memory;
    return memory;
}

void Settings::SetShared(Settings* settings) { g_shared = settings; }

// ---- checked integers ----

std::string CheckedSettings::Check(const std::string& key, int64_t value) const {
    // FNV-1a over salt, key and value: a stable fingerprint, not a cipher.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff;
        h *= 1099511628211ull;
    };
    mix(salt_);
    mix(key);
    mix(std::to_string(value));
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

int64_t CheckedSettings::GetInt64(const std::string& key, int64_t def) const {
    if (!store_.HasKey(key)) return def;
    int64_t v = store_.GetInt64(key, 0);
    if (store_.GetString(CheckKey(key)) != Check(key, v)) return 0;
    return v;
}

int CheckedSettings::GetInt(const std::string& key, int def) const { return static_cast<int>(GetInt64(key, def)); }

void CheckedSettings::SetInt(const std::string& key, int64_t value) {
    store_.SetInt64(key, value);
    store_.SetString(CheckKey(key), Check(key, value));
}

void CheckedSettings::DeleteKey(const std::string& key) {
    store_.DeleteKey(key);
    store_.DeleteKey(CheckKey(key));
}

}  // namespace Platform

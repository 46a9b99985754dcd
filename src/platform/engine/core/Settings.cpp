/*
 * Keeps typed values by key in memory and mirrors them to an SQLite table. Open loads the table,
 * replacing an unusable file with a fresh one; the getters read only values_, while the setters
 * and deletes also record the change in changes_ or clearAll_. Save replays those records in one
 * transaction and forgets them only after the commit. CheckedSettings sits on top and stores a
 * fingerprint under a second key beside each integer.
 */
#include "platform/engine/core/Settings.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/engine/core/Log.h"

namespace Platform {

namespace {
// Not owned: the object passed to SetShared must outlive its use through Shared.
Settings* g_shared = nullptr;

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        // Copied first, because the SQLite message is released with sqlite3_free below. With an
        // error string given, the caller decides what to log.
        const std::string text = err ? err : "error";
        if (error)
            *error = text;
        else
            Log::Error("settings store: " + text);
        sqlite3_free(err);
        return false;
    }
    return true;
}

using Values = std::map<std::string, std::variant<std::string, int64_t, float>>;

// Opens (or creates) the store file and reads every value; none, with the reason, when the file
// is no usable store.
sqlite3* OpenStore(const std::string& path, Values& loaded, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, to carry the message, and it
        // still has to be closed. Only a lack of memory leaves it null.
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db, 2000);
    // WAL with full sync: a commit is durable and a torn write is rolled back on the next open.
    sqlite3_stmt* st = nullptr;
    // Opening alone does not read the file, so a damaged one usually shows up at these first
    // statements.
    if (!Exec(db, "PRAGMA journal_mode=WAL;", &error) || !Exec(db, "PRAGMA synchronous=FULL;", &error) ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                  "value NOT NULL) WITHOUT ROWID;", &error)) {
        sqlite3_close(db);
        return nullptr;
    }
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        // The kind numbers are part of the file format and must match those Save binds: 0 text, 1
        // integer, 2 float.
        switch (sqlite3_column_int(st, 1)) {
            case 0: {
                const unsigned char* v = sqlite3_column_text(st, 2);
                // The length comes from SQLite, not from a terminator, so text with embedded zero
                // bytes survives.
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
    // The loop stops at any result but a row; only SQLITE_DONE means the whole table was read.
    // Values gathered before an error are dropped, so Open never merges half a store.
    if (rc != SQLITE_DONE) {
        error = std::string("reading failed: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        loaded.clear();
        return nullptr;
    }
    return db;
}

// Moves a store that cannot be used out of the way, with its write-ahead log, under a name that
// says when: "<file>.damaged-YYYYMMDD-HHMMSS". The name moved to, or none with the reason.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".damaged-" + stamp;
    std::error_code ec;
    // The stamp counts in seconds, so a second move within one second gets "-2", the next "-3".
    // The log's name is tested as well, to avoid overwriting an older one.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = path + ".damaged-" + stamp + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // The log belongs to the old file: a fresh store must not replay it.
    if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
    // SQLite's shared-memory index can be rebuilt from the log, so it is not worth keeping.
    fs::remove(path + "-shm", ec);
    return aside;
}
}  // namespace

Settings::Settings() = default;

Settings::~Settings() {
    if (db_) {
        // Close does not write pending changes, so saving has to come first.
        Save();
        Close();
    }
}

bool Settings::Open(const std::string& path) {
    Close();
    Values loaded;
    std::string error;
    sqlite3* db = OpenStore(path, loaded, error);
    if (!db) {
        std::error_code ec;
        // symlink_status looks at the path itself, so a link to a missing target still counts as
        // present. When nothing is there, for example because the folder is missing, there is
        // nothing to move aside.
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
            Log::Error("settings store: cannot open " + path + ": " + error);
            return false;
        }
        // Damaged (cut short, overwritten, a folder in its place) or unreadable: keeping it would
        // lose every setting on every run. It is kept aside and a fresh store takes its place.
        std::string moveError;
        auto aside = MoveAside(path, moveError);
        if (!aside) {
            Log::Error("settings store: " + path + " cannot be used (" + error + ") nor moved aside (" + moveError +
                       "); settings are kept for this run only");
            return false;
        }
        std::string freshError;
        db = OpenStore(path, loaded, freshError);
        if (!db) {
            Log::Error("settings store: " + path + " cannot be used (" + error + "), moved aside to " + *aside +
                       ", and no fresh store can be made (" + freshError + "); settings are kept for this run only");
            return false;
        }
        Log::Warning("settings store: " + path + " could not be used (" + error + "); moved aside to " + *aside +
                     " and started afresh");
    }
    db_ = db;
    // What was set before the store was opened stays, on top of the stored values.
    for (auto& [k, v] : values_) loaded[k] = v;
    values_ = std::move(loaded);
    return true;
}

void Settings::Close() {
    if (!db_) return;
    // Closing needs prepared statements to be finalized; OpenStore and Save finalize theirs before
    // they return.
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
    // Integers are stored as 64 bits whatever setter was used. A value outside int wraps: with a
    // 32-bit int, 4294967297 reads as 1.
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
    // The empty optional stays as a record of the deletion; without it Save would leave the row in
    // the file.
    changes_[key] = std::nullopt;
}

void Settings::DeleteAll() {
    values_.clear();
    // Earlier changes are moot once the table is emptied. Values set after this call are recorded
    // anew, and Save writes them after its DELETE.
    changes_.clear();
    clearAll_ = true;
}

bool Settings::Save() {
    if (!db_) {
        // With no file there is nothing to replay to, so the records are dropped rather than left
        // to grow; values_ keeps its contents.
        changes_.clear();
        clearAll_ = false;
        return false;
    }
    if (!Dirty()) return true;
    // Takes the write lock at once, so a busy store fails here, before any change is made. The
    // records stay for the next Save.
    if (!Exec(db_, "BEGIN IMMEDIATE;")) return false;
    bool ok = true;
    if (clearAll_) ok = Exec(db_, "DELETE FROM settings;");
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?, ?, ?)", -1, &put,
                                  nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
    // The map holds one record per key, so a key set five times since the last save costs one
    // write.
    for (auto it = changes_.begin(); ok && it != changes_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* st = it->second ? put : del;
        // A statement that has been stepped must be reset before it accepts new bindings.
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
    // Either pointer may still be null after a failed prepare; finalizing null does nothing.
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && Exec(db_, "COMMIT;")) {
        // Forgotten only now that the commit succeeded; after a failure the next Save tries the
        // same changes again.
        changes_.clear();
        clearAll_ = false;
        return true;
    }
    // Also reached when COMMIT fails; a transaction left open would make the next BEGIN fail.
    Exec(db_, "ROLLBACK;");
    return false;
}

Settings& Settings::Shared() {
    if (g_shared) return *g_shared;
    // Fallback until SetShared is called; values set in it do not move to the store installed
    // later.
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
        // Ends each part with a separator, so salt "ab" with key "c" hashes differently from "a"
        // with "bc".
        h ^= 0xff;
        h *= 1099511628211ull;
    };
    // Salt, order and number format all shape the stored check; changing one makes existing values
    // read as 0.
    mix(salt_);
    mix(key);
    mix(std::to_string(value));
    // Sixteen hex digits, zero-padded, plus the terminator.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

int64_t CheckedSettings::GetInt64(const std::string& key, int64_t def) const {
    if (!store_.HasKey(key)) return def;
    int64_t v = store_.GetInt64(key, 0);
    // A mismatch gives 0, not def; def is only for a missing key. As the key is hashed too, a
    // value and check copied from another key do not match either.
    if (store_.GetString(CheckKey(key)) != Check(key, v)) return 0;
    return v;
}

int CheckedSettings::GetInt(const std::string& key, int def) const { return static_cast<int>(GetInt64(key, def)); }

void CheckedSettings::SetInt(const std::string& key, int64_t value) {
    store_.SetInt64(key, value);
    // Value and check are both pending until Save, which commits them together.
    store_.SetString(CheckKey(key), Check(key, value));
}

void CheckedSettings::DeleteKey(const std::string& key) {
    store_.DeleteKey(key);
    store_.DeleteKey(CheckKey(key));
}

}  // namespace Platform

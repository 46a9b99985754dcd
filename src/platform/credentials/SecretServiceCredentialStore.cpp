/*
 * Passes each read, write and erase to libsecret as a blocking call, matching items by schema and
 * a single "entry" attribute. Nothing is cached here: the object holds just the names and the
 * schema that the calls need. Available is a separate check of the session bus, meant to come
 * before construction, as the constructor itself contacts nothing.
 */
#include "platform/credentials/SecretServiceCredentialStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <cstring>

#include "platform/engine/core/Log.h"

namespace Platform {

// Defined here so that the class's header needs no libsecret header.
struct SecretServiceCredentialStore::Schema {
    SecretSchema schema{};
};

namespace {

constexpr const char* kEntryAttribute = "entry";
constexpr const char* kServiceName = "org.freedesktop.secrets";

// Takes over the error and frees it, so callers must not use it afterwards; null is accepted.
void LogFailure(const char* what, GError* error) {
    // The message of the service, never the secret.
    Log::Error(std::string("secret service: ") + what + " failed: " + (error && error->message ? error->message : "unknown error"));
    if (error) g_error_free(error);
}

// Serves two bus methods, told apart by the type of the reply: NameHasOwner takes the name and
// answers with one boolean, ListActivatableNames takes nothing and answers with a list to search.
// A failed call, or one that exceeds the 1000 ms limit, counts as not found.
bool NameListed(GDBusConnection* bus, const char* method) {
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        std::strcmp(method, "NameHasOwner") == 0 ? g_variant_new("(s)", kServiceName) : nullptr, nullptr,
        G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, &error);
    if (!reply) {
        if (error) g_error_free(error);
        return false;
    }
    bool found = false;
    if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(b)"))) {
        gboolean has = FALSE;
        g_variant_get(reply, "(b)", &has);
        found = has;
    } else if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(as)"))) {
        GVariantIter* iter = nullptr;
        const gchar* name = nullptr;
        g_variant_get(reply, "(as)", &iter);
        while (!found && g_variant_iter_loop(iter, "&s", &name)) found = std::strcmp(name, kServiceName) == 0;
        g_variant_iter_free(iter);
    }
    g_variant_unref(reply);
    return found;
}

}  // namespace

SecretServiceCredentialStore::SecretServiceCredentialStore(std::string appId)
    : appId_(std::move(appId)), schemaName_(appId_ + ".Credential"), schema_(std::make_unique<Schema>()) {
    SecretSchema& s = schema_->schema;
    // The schema borrows this text, so schemaName_ must stay unchanged for as long as schema_ is
    // used.
    s.name = schemaName_.c_str();
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0] = {kEntryAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    // The null name marks the end of the attribute list.
    s.attributes[1] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
}

// Defaulted here because unique_ptr can delete a Schema only where the type is complete.
SecretServiceCredentialStore::~SecretServiceCredentialStore() = default;

bool SecretServiceCredentialStore::Available() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Tested first, because without an address GLib may try to launch a bus.
    if (!address || !*address) return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        if (error) g_error_free(error);
        return false;
    }
    // The first query finds a running service, the second one that the bus can start on demand.
    bool found = NameListed(bus, "NameHasOwner") || NameListed(bus, "ListActivatableNames");
    g_object_unref(bus);
    return found;
}

std::optional<std::string> SecretServiceCredentialStore::Read(const std::string& entry) {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(&schema_->schema, nullptr, &error, kEntryAttribute, entry.c_str(), nullptr);
    if (error) {
        LogFailure("reading a remembered entry", error);
        return std::nullopt;
    }
    // Null without an error means that no item matches.
    if (!secret) return std::nullopt;
    std::string out(secret);
    secret_password_free(secret);  // wipes the service's copy
    return out;
}

bool SecretServiceCredentialStore::Write(const std::string& entry, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = appId_ + " " + entry;
    // An item with the same attributes is replaced; the label is only what keyring tools display.
    gboolean ok = secret_password_store_sync(&schema_->schema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                             nullptr, &error, kEntryAttribute, entry.c_str(), nullptr);
    if (error) {
        LogFailure("remembering an entry", error);
        return false;
    }
    return ok;
}

bool SecretServiceCredentialStore::Erase(const std::string& entry) {
    GError* error = nullptr;
    // The result is ignored because it is also false when nothing matched, which counts as
    // forgotten; only an error is a failure.
    secret_password_clear_sync(&schema_->schema, nullptr, &error, kEntryAttribute, entry.c_str(), nullptr);
    if (error) {
        LogFailure("forgetting an entry", error);
        return false;
    }
    return true;
}

}  // namespace Platform

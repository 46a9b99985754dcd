/*
 * Adds the list read that tolerates a missing key, and the one log line shared by the typed reads.
 */
#include "fish_b/logic/PayloadReader.h"

#include "platform/engine/core/Log.h"

namespace Vantora {

namespace {
// Static, so the pointer Texts() returns outlives the call.
const std::vector<std::string> kNoTexts;
}

const std::vector<std::string>* PayloadReader::Texts(uint8_t key) const {
    // Tested first because Get() would log a missing key as a failure.
    if (!table_.Has(key)) return &kNoTexts;
    return Get<Platform::Realtime::StringArray>(key);
}

void PayloadReader::Fail(uint8_t key) const {
    // Found without a type, to tell a missing key from a mistyped one.
    const Platform::Realtime::ParameterValue* v = table_.Find(key);
    Platform::Log::Warning("fish b: message " + std::to_string(code_) + " key " + std::to_string(key) + " is " +
                           (v ? Platform::Realtime::ParameterTypeName(v->Type()) : "missing") +
                           "; the rest of the message is dropped");
}

}  // namespace Vantora

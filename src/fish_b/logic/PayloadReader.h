#pragma once
// PayloadReader: the typed reads of a message's payload keys. A key that is missing or holds
// another type fails once, with a log line naming the message, the key and the type found (never
// the value); the caller stops that message there. A missing text list reads as empty.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/realtime/Operation.h"

namespace Vantora {

class PayloadReader {
public:
    PayloadReader(const Platform::Realtime::OperationResponse& response, int32_t code)
        : table_(response.parameters), code_(code) {}

    template <class T>
    const T* Get(uint8_t key) const {
        if (const T* v = table_.Get<T>(key)) return v;
        Fail(key);
        return nullptr;
    }
    // A text list; a missing key gives an empty one, another type fails.
    const std::vector<std::string>* Texts(uint8_t key) const;

private:
    void Fail(uint8_t key) const;

    const Platform::Realtime::ParameterTable& table_;
    int32_t code_;
};

}  // namespace Vantora

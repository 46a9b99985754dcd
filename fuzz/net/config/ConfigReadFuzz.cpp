// Random bytes read as a server configuration document and as the REST answer envelope around an
// account: both come from servers, and either must read or be refused, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "net/records/AccountModel.h"
#include "net/rest/ClientMessage.h"
#include "net/config/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    GameConfig::FromJson(text, &error);
    Platform::Json::Read<ClientMessage<AccountModel>>(text);
    Platform::Json::Read<ClientMessage<>>(text);
    return 0;
}

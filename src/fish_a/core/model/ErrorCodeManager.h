#pragma once
// ErrorCodeManager: the phrase names of the portal REST services' error codes, which the exchange
// shop shows for a failed exchange. A code outside the table gives its decimal text.

#include <cstdint>
#include <string>

namespace Vurev {

class ErrorCodeManager {
public:
    static std::string GetErrorCode(int64_t errorCode);
};

}  // namespace Vurev

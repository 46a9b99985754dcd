/*
 * Reports only whether each of the two optional records is present, not its contents.
 */
#include "fish_b/logic/Darorud2ApiConfig.h"

namespace Vantora {

std::string Darorud2ApiConfig::Describe() const {
    return std::string("endpoints ") + (ApiUrlConfig ? "loaded" : "none") + ", game configuration " +
           (GameData ? "loaded" : "none");
}

}  // namespace Vantora

#pragma once
// The body encoder of REST POSTs: a key/value table written as one JSON object, keys in the
// table's order, pure ASCII (short escapes for quote, backslash, \b \f \n \r \t; \u with four
// lower-case hex digits for every other character outside printable ASCII). Integers are written
// exactly, so ids and amounts of any size survive; put them in the table as integers, not
// doubles. A null table gives the text null.

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Platform::Json {

std::string WriteRestBody(const nlohmann::ordered_json& table);

}  // namespace Platform::Json

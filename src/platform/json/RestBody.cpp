/*
 * Passes the table to WriteOrderedTree together with a local Writer set to ASCII escaping, then
 * returns the text gathered there.
 */
#include "platform/json/RestBody.h"

#include "platform/json/Writer.h"

#include <nlohmann/json.hpp>

namespace Platform::Json {

namespace Detail {
void WriteOrderedTree(Writer& w, const nlohmann::ordered_json& v);
}

std::string WriteRestBody(const nlohmann::ordered_json& table) {
    Writer w(Writer::Escaping::Ascii);
    Detail::WriteOrderedTree(w, table);
    return w.Take();
}

}  // namespace Platform::Json

/*
 * Turns the added fields into one name=value&name=value string, escaping both sides so that a '&'
 * or '=' inside them is not taken for a separator.
 */
#include "platform/http/Form.h"

namespace Platform::Http {

std::string Form::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
            c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first, then the low four: byte 0xE9 gives "%E9".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Form::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        // Even an empty first field leaves "=" in out, so this test holds from the second field
        // on.
        if (!out.empty()) out += '&';
        out += Escape(name);
        out += '=';
        out += Escape(value);
    }
    return out;
}

}  // namespace Platform::Http

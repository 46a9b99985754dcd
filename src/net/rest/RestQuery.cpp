/*
 * Appends keys and values to one text in the order of the calls; text values pass through Escape,
 * while keys and Fixed text go in unchanged.
 */
#include "net/rest/RestQuery.h"

RestQuery& RestQuery::Add(std::string_view key, std::string_view value) {
    text_ += key;
    text_ += Escape(value);
    return *this;
}

RestQuery& RestQuery::Fixed(std::string_view text) {
    text_ += text;
    return *this;
}

std::string RestQuery::Escape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (unsigned char c : value) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then the low four: '&' is 0x26 and becomes "%26".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

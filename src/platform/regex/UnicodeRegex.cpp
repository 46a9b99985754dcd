/*
 * Compiles the pattern once in the constructor and runs it on each IsMatch call. A null `code_`
 * stands for a failed compile or a moved-from object, and both match nothing.
 */
#include "platform/regex/UnicodeRegex.h"

// Must precede the include: it makes the unsuffixed pcre2 names mean the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <utility>

namespace Platform {

struct UnicodeRegex::Code {
    pcre2_code* code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

UnicodeRegex::UnicodeRegex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                         PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
    if (compiled) code_ = new Code{compiled};
}

UnicodeRegex::~UnicodeRegex() { delete code_; }

UnicodeRegex::UnicodeRegex(UnicodeRegex&& other) noexcept : code_(std::exchange(other.code_, nullptr)) {}

UnicodeRegex& UnicodeRegex::operator=(UnicodeRegex&& other) noexcept {
    if (this != &other) {
        delete code_;
        code_ = std::exchange(other.code_, nullptr);
    }
    return *this;
}

bool UnicodeRegex::IsMatch(std::string_view text) const {
    if (!code_) return false;
    // Each call has its own match data, so calls share only the compiled pattern.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
    if (!data) return false;
    // Without PCRE2_NO_UTF_CHECK the subject is checked: invalid UTF-8 is an error, not a match.
    const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data, nullptr);
    pcre2_match_data_free(data);
    // No match and every error are negative codes.
    return rc >= 0;
}

}  // namespace Platform

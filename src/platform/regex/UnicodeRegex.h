#pragma once
// UnicodeRegex: a regular expression over UTF-8 text whose classes know every script: \w is a
// letter, digit or "_" of any language, \s any white space, \S anything else. The standard
// library's expressions know ASCII only, so a Vietnamese name would fail a word-letter rule.

#include <memory>
#include <string_view>

namespace Platform {

class UnicodeRegex {
public:
    // A pattern that does not compile matches nothing.
    explicit UnicodeRegex(std::string_view pattern);
    ~UnicodeRegex();
    UnicodeRegex(UnicodeRegex&&) noexcept;
    UnicodeRegex& operator=(UnicodeRegex&&) noexcept;

    bool IsValid() const { return code_ != nullptr; }
    // Whether the pattern matches somewhere in `text` (anchor it with ^ and $ for the whole text).
    // Text that is not valid UTF-8 matches nothing.
    bool IsMatch(std::string_view text) const;

    static bool IsMatch(std::string_view text, std::string_view pattern) { return UnicodeRegex(pattern).IsMatch(text); }

private:
    struct Code;
    Code* code_ = nullptr;
};

}  // namespace Platform

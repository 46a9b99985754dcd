#pragma once
// Form: the fields of an ordinary HTML form post, kept in the order they were added and encoded
// as "application/x-www-form-urlencoded" (space as '+', letters, digits and "*-._" as they are,
// every other byte of the UTF-8 text as %XX).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Http {

class Form {
public:
    static constexpr const char* ContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    std::string Encode() const;

    static std::string Escape(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace Platform::Http

#pragma once
// Streams JSON text: the output side of the record mapper and of the REST body encoder.
// Integers are written exactly; strings are validated UTF-8 (an invalid byte becomes U+FFFD), and
// in Ascii mode every character outside printable ASCII becomes a \u escape with four lower-case
// hex digits, so the text is pure ASCII. Commas and colons are placed by the writer; callers
// only have to nest Begin/End calls correctly.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Json {

class Writer {
public:
    enum class Escaping { Utf8, Ascii };

    explicit Writer(Escaping escaping = Escaping::Utf8) : escaping_(escaping) {}

    void Null();
    void Bool(bool value);
    void Int(int64_t value);
    void Uint(uint64_t value);
    // Shortest text that reads back as the same value (2.0 is written 2); NaN and infinities
    // become null.
    void Double(double value);
    void Float(float value);
    // A number given as JSON number text (exact decimals, numbers captured as sent).
    void Number(std::string_view text);
    void String(std::string_view utf8);
    void Key(std::string_view utf8);
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // An already valid JSON value (a captured raw token); re-escaped in Ascii mode when needed.
    void RawValue(std::string_view json);

    Escaping GetEscaping() const { return escaping_; }
    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void Escaped(std::string_view utf8);

    std::string out_;
    std::vector<bool> hasItem_;
    bool afterKey_ = false;
    Escaping escaping_;
};

}  // namespace Platform::Json

#include "platform/json/ReadContext.h"

#include <nlohmann/json.hpp>

namespace Platform::Json::Detail {

namespace {

// nlohmann's SAX interface, forwarded to the frames of a ReadContext.
struct SaxAdapter {
    ReadContext& ctx;
    using Json = nlohmann::json;

    bool null() {
        ScalarValue v;
        return ctx.Scalar(v);
    }
    bool boolean(bool b) {
        ScalarValue v;
        v.kind = ScalarValue::Kind::Bool;
        v.boolean = b;
        return ctx.Scalar(v);
    }
    bool number_integer(Json::number_integer_t n) {
        ScalarValue v;
        v.kind = ScalarValue::Kind::Integer;
        v.integer = n;
        return ctx.Scalar(v);
    }
    bool number_unsigned(Json::number_unsigned_t n) {
        ScalarValue v;
        v.kind = ScalarValue::Kind::Unsigned;
        v.unsignedValue = n;
        return ctx.Scalar(v);
    }
    bool number_float(Json::number_float_t d, const std::string& text) {
        ScalarValue v;
        v.kind = ScalarValue::Kind::Float;
        v.floating = d;
        v.numberText = &text;
        return ctx.Scalar(v);
    }
    bool string(std::string& s) {
        ScalarValue v;
        v.kind = ScalarValue::Kind::String;
        v.string = &s;
        return ctx.Scalar(v);
    }
    bool binary(Json::binary_t&) { return ctx.Fail("binary values are not JSON text"); }
    bool start_object(std::size_t) { return ctx.Begin(true); }
    bool key(std::string& k) { return ctx.Key(k); }
    bool end_object() { return ctx.End(true); }
    bool start_array(std::size_t) { return ctx.Begin(false); }
    bool end_array() { return ctx.End(false); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return ctx.SyntaxError(e.what());
    }
};

const char* KindName(const ScalarValue& v) {
    switch (v.kind) {
        case ScalarValue::Kind::Null: return "null";
        case ScalarValue::Kind::Bool: return "a boolean";
        case ScalarValue::Kind::Integer:
        case ScalarValue::Kind::Unsigned: return "an integer";
        case ScalarValue::Kind::Float: return "a number";
        case ScalarValue::Kind::String: return "a string";
    }
    return "a value";
}

}  // namespace

ReadContext::ReadContext(const ReadOptions& options, std::string pathPrefix)
    : pathPrefix_(std::move(pathPrefix)), maxDepth_(options.maxDepth) {}

ReadContext::~ReadContext() {
    while (!frames_.empty()) PopFrame();
}

void ReadContext::PopFrame() {
    frames_.back()->~Frame();
    frames_.pop_back();
}

ReadResult ReadContext::Run(std::string_view text) {
    if (frames_.empty()) return ReadResult("nothing to read into");
    SaxAdapter sax{*this};
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &sax,
                                              nlohmann::json::input_format_t::json,
                                              /*strict=*/true, /*ignore_comments=*/false);
    if (!ok) return ReadResult(error_.empty() ? "JSON reading failed" : error_);
    return {};
}

bool ReadContext::Fail(std::string_view what) {
    if (error_.empty()) {
        error_ = "at ";
        error_ += CurrentPath();
        error_ += ": ";
        error_ += what;
    }
    return false;
}

bool ReadContext::FailVerbatim(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
}

bool ReadContext::TypeError(const char* expected, const ScalarValue& got) {
    return Fail(std::string("expected ") + expected + ", got " + KindName(got));
}

bool ReadContext::TypeError(const char* expected, bool gotObject) {
    return Fail(std::string("expected ") + expected + ", got " +
                (gotObject ? "an object" : "an array"));
}

std::string ReadContext::CurrentPath() const {
    std::string path = pathPrefix_;
    for (const Frame* f : frames_) f->AppendPath(path);
    return path;
}

ReadOptions ReadContext::NestedOptions() const {
    ReadOptions o;
    o.maxDepth = maxDepth_ - depth_;
    return o;
}

bool ReadContext::Scalar(ScalarValue& value) { return frames_.back()->OnScalar(*this, value); }

bool ReadContext::Key(std::string& key) { return frames_.back()->OnKey(*this, key); }

bool ReadContext::Begin(bool isObject) {
    if (++depth_ > maxDepth_) {
        return Fail("nesting deeper than " + std::to_string(maxDepth_) + " levels");
    }
    return frames_.back()->OnBegin(*this, isObject);
}

bool ReadContext::End(bool isObject) {
    --depth_;
    bool pop = true;
    if (!frames_.back()->OnEnd(*this, isObject, pop)) return false;
    if (pop) PopFrame();
    return true;
}

bool ReadContext::SyntaxError(const std::string& message) {
    if (!error_.empty()) return false;  // a frame stopped the parse; keep its reason
    // nlohmann's text: "[json.exception.parse_error.101] parse error at line 1, column 9: syntax
    // error while parsing value - invalid literal; last read: 'tru,'; expected ...". The prefix
    // is noise, and the echo of the input is dropped: it may be part of a secret.
    std::string m = message;
    if (const auto close = m.find("] "); m.rfind("[json.exception.", 0) == 0 && close != m.npos)
        m.erase(0, close + 2);
    if (const auto read = m.find("; last read: '"); read != m.npos) {
        const auto expected = m.rfind("'; expected ");
        if (expected != m.npos && expected > read) {
            m.erase(read, expected + 1 - read);
        } else {
            m.erase(read);
        }
    }
    if (m.rfind("number overflow", 0) == 0) m = "number overflow";
    error_ = "JSON syntax error: " + m;
    return false;
}

}  // namespace Platform::Json::Detail

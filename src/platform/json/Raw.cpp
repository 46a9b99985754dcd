#include "platform/json/Raw.h"

#include "platform/json/ValueIO.h"
#include "platform/json/Writer.h"

#include <nlohmann/json.hpp>

namespace Platform::Json {

namespace {

template <class Tree>
void WriteTree(Writer& w, const Tree& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::object:
            w.BeginObject();
            for (auto it = v.begin(); it != v.end(); ++it) {
                w.Key(it.key());
                WriteTree(w, it.value());
            }
            w.EndObject();
            break;
        case nlohmann::json::value_t::array:
            w.BeginArray();
            for (const auto& e : v) WriteTree(w, e);
            w.EndArray();
            break;
        case nlohmann::json::value_t::string: w.String(v.template get_ref<const std::string&>()); break;
        case nlohmann::json::value_t::boolean: w.Bool(v.template get<bool>()); break;
        case nlohmann::json::value_t::number_integer: w.Int(v.template get<int64_t>()); break;
        case nlohmann::json::value_t::number_unsigned: w.Uint(v.template get<uint64_t>()); break;
        case nlohmann::json::value_t::number_float: w.Double(v.template get<double>()); break;
        default: w.Null(); break;  // null, discarded, binary
    }
}

}  // namespace

Raw::Raw(const nlohmann::ordered_json& value) {
    Writer w;
    WriteTree(w, value);
    text_ = w.Take();
}

Raw Raw::Null() { return FromValidText("null"); }

std::optional<Raw> Raw::Parse(std::string_view json, std::string* error) {
    Raw value;
    ReadResult r;
    try {
        Detail::ReadContext ctx(ReadOptions{});
        ctx.Push<Detail::RootFrame<Raw>>(&value);
        r = ctx.Run(json);
        if (r) return value;
    } catch (const std::exception& e) {
        r = ReadResult(std::string("JSON reading failed: ") + e.what());
    }
    if (error) *error = r.Error();
    return std::nullopt;
}

Raw::Kind Raw::GetKind() const {
    if (text_.empty()) return Kind::Absent;
    switch (text_[0]) {
        case 'n': return Kind::Null;
        case 't':
        case 'f': return Kind::Bool;
        case '"': return Kind::String;
        case '[': return Kind::Array;
        case '{': return Kind::Object;
        default: return Kind::Number;
    }
}

nlohmann::ordered_json Raw::Tree() const {
    if (text_.empty()) return nullptr;
    auto tree = nlohmann::ordered_json::parse(text_, nullptr, false);
    return tree.is_discarded() ? nlohmann::ordered_json() : tree;
}

std::string Raw::ScalarText() const {
    switch (GetKind()) {
        case Kind::Absent:
        case Kind::Null: return {};
        case Kind::String: {
            auto tree = Tree();
            return tree.is_string() ? tree.get<std::string>() : std::string();
        }
        default: return text_;
    }
}

}  // namespace Platform::Json

// Shared with the REST body encoder.
namespace Platform::Json::Detail {
void WriteOrderedTree(Writer& w, const nlohmann::ordered_json& v) { WriteTree(w, v); }
}  // namespace Platform::Json::Detail

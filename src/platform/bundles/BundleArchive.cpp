#include "platform/bundles/BundleArchive.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Platform {

using nlohmann::json;

std::string BundleArchive::Encode(const BundleContents& contents) {
    json resources = json::array();
    std::string payload;
    for (const auto& r : contents.resources) {
        resources.push_back({{"path", r.path}, {"type", r.type}, {"offset", payload.size()}, {"size", r.data.size()}});
        payload += r.data;
    }
    json manifest = {{"name", contents.name}, {"scenes", contents.scenes}, {"resources", resources}};
    std::string text = manifest.dump();
    std::string out(kMagic);
    out += std::to_string(text.size());
    out += '\n';
    out += text;
    out += payload;
    return out;
}

std::optional<BundleContents> BundleArchive::Decode(std::string_view bytes, std::string& error) {
    auto fail = [&](std::string why) -> std::optional<BundleContents> {
        error = std::move(why);
        return std::nullopt;
    };
    if (!bytes.starts_with(kMagic)) return fail("not a bundle file");
    std::string_view rest = bytes.substr(kMagic.size());
    size_t eol = rest.find('\n');
    if (eol == rest.npos || eol == 0 || eol > 8) return fail("bad manifest length");
    size_t length = 0;
    for (char c : rest.substr(0, eol)) {
        if (c < '0' || c > '9') return fail("bad manifest length");
        length = length * 10 + static_cast<size_t>(c - '0');
    }
    rest.remove_prefix(eol + 1);
    if (length > kMaxManifestBytes) return fail("manifest too large");
    if (length > rest.size()) return fail("truncated manifest");
    json manifest = json::parse(rest.substr(0, length), nullptr, false);
    std::string_view payload = rest.substr(length);
    if (manifest.is_discarded() || !manifest.is_object()) return fail("manifest is not a JSON object");

    BundleContents c;
    auto name = manifest.find("name");
    if (name == manifest.end() || !name->is_string()) return fail("manifest without a name");
    c.name = name->get<std::string>();

    auto scenes = manifest.find("scenes");
    if (scenes != manifest.end()) {
        if (!scenes->is_array()) return fail("\"scenes\" is not a list");
        std::set<std::string> seen;
        for (const auto& s : *scenes) {
            if (!s.is_string() || s.get_ref<const std::string&>().empty()) return fail("a scene name is not a text");
            if (!seen.insert(s.get<std::string>()).second) return fail("scene listed twice: " + s.get<std::string>());
            c.scenes.push_back(s.get<std::string>());
        }
    }

    auto resources = manifest.find("resources");
    if (resources != manifest.end()) {
        if (!resources->is_array()) return fail("\"resources\" is not a list");
        std::set<std::string> seen;
        for (const auto& r : *resources) {
            if (!r.is_object()) return fail("a resource is not an object");
            auto path = r.find("path"), type = r.find("type"), offset = r.find("offset"), size = r.find("size");
            if (path == r.end() || !path->is_string() || path->get_ref<const std::string&>().empty())
                return fail("a resource without a path");
            std::string p = path->get<std::string>();
            if (type != r.end() && !type->is_string()) return fail("bad type of resource " + p);
            if (offset == r.end() || !offset->is_number_unsigned() || size == r.end() || !size->is_number_unsigned())
                return fail("bad offset or size of resource " + p);
            uint64_t off = offset->get<uint64_t>(), len = size->get<uint64_t>();
            if (off > payload.size() || len > payload.size() - off) return fail("resource " + p + " lies outside the file");
            if (!seen.insert(p).second) return fail("resource listed twice: " + p);
            c.resources.push_back({p, type == r.end() ? std::string() : type->get<std::string>(),
                                   std::string(payload.substr(off, len))});
        }
    }
    return c;
}

}  // namespace Platform

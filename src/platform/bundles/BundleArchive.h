#pragma once
// BundleArchive: the file format of a downloadable bundle. A bundle names the scenes it makes
// loadable (their builders are compiled into the program) and carries resources by path.
//
// Layout, all in one file:
//   "PBDL1\n"                 magic and format version
//   <N> "\n"                  length of the manifest in bytes, decimal
//   <manifest>                N bytes of UTF-8 JSON:
//                               { "name": "tienlen",
//                                 "scenes": ["TienLenScene"],
//                                 "resources": [ { "path": "Sounds/deal", "type": "audio",
//                                                  "offset": 0, "size": 1234 } ] }
//   <payload>                 the resources' bytes; offset and size count from its first byte
//
// Reading checks everything: a file that is truncated, oversized or inconsistent is an error,
// never a partial bundle.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct BundleResource {
    std::string path;
    std::string type;
    std::string data;
};

struct BundleContents {
    std::string name;
    std::vector<std::string> scenes;
    std::vector<BundleResource> resources;
};

class BundleArchive {
public:
    static constexpr std::string_view kMagic = "PBDL1\n";
    static constexpr size_t kMaxManifestBytes = 1 << 20;

    static std::string Encode(const BundleContents& contents);
    // The contents, or nullopt with `error` saying why the bytes are not a bundle.
    static std::optional<BundleContents> Decode(std::string_view bytes, std::string& error);
};

}  // namespace Platform

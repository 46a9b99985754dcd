#pragma once
// TextAsset: the text or bytes of a data file (phrase tables, configuration samples).

#include <memory>
#include <string>

namespace Platform {

struct TextAsset {
    std::string name;
    std::string text;  // the bytes as they are; UTF-8 for text files
};

using TextAssetPtr = std::shared_ptr<const TextAsset>;

}  // namespace Platform

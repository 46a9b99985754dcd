/*
 * Keeps one root folder for the whole process and joins relative paths to it.
 */
#include "core/AssetPaths.h"

namespace {
std::string& RootFolder() {
    static std::string root = "assets";
    return root;
}
}  // namespace

const std::string& AssetPaths::Root() { return RootFolder(); }

void AssetPaths::SetRoot(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    RootFolder() = std::move(folder);
}

std::string AssetPaths::Resolve(std::string_view relative) {
    std::string out = RootFolder();
    // Root "/" gets no second slash, and an empty root leaves the path relative.
    if (!out.empty() && out.back() != '/') out.push_back('/');
    out.append(relative);
    return out;
}

#pragma once
// Where the program's data files (phrase sources and the like) live at run time. The program sets
// the folder from its deployment file or command line; tests point it at the source tree's
// assets/ folder. Until set it is "assets" below the working folder.

#include <string>
#include <string_view>

class AssetPaths {
public:
    static const std::string& Root();
    static void SetRoot(std::string folder);
    // Root() joined with a relative path ("localization/English.txt").
    static std::string Resolve(std::string_view relative);
};

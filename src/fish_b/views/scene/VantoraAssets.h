#pragma once
// VantoraAssets: the content of the game's bundle as code builds it: under the game's resource
// root, the four panel templates, the lobby background template, the game background sheet, the
// table's templates (seat panel, board, lock marker, gun, fish, coin, bullet and the effects)
// with the gun sheet, and the sound clips. Registered once per app run; a second visit finds
// them in place.

#include <string>
#include <vector>

namespace Vantora {

class VantoraAssets {
public:
    // Registers the content unless it is registered already.
    static void Build();
    // The bundle's clip paths, as its manifest lists them.
    static std::vector<std::string> ClipPaths();
};

}  // namespace Vantora

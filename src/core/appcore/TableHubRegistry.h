#pragma once
// TableHubRegistry: which hub client the app core adds to its object for each table game's hub
// field (keyed by the game that names the field: TLMN for the Tien Len hub both Tien Len games
// share, and so on). The table games live above the app core, so they register their classes
// before the menu scene starts; a later registration for a game replaces the earlier one, and a
// game without one has no hub (its field stays empty). Main thread only.

#include <functional>
#include <map>

#include "net/config/GameIds.h"
#include "net/hubs/BSignalRCore.h"
#include "platform/engine/core/GameObject.h"

class TableHubRegistry {
public:
    using Maker = std::function<BSignalRCore*(Platform::GameObject& object)>;

    static void Register(EGame game, Maker maker) { Makers()[game] = std::move(maker); }
    // Registers class T (default-constructible component) for `game`.
    template <class T>
    static void Register(EGame game) {
        Register(game, [](Platform::GameObject& object) -> BSignalRCore* { return object.AddComponent<T>(); });
    }
    static void Clear() { Makers().clear(); }
    // Whether a client is registered for `game`.
    static bool Has(EGame game) {
        auto it = Makers().find(game);
        return it != Makers().end() && it->second;
    }

    // Adds the registered client for `game` to `object` when it is of kind Face; none otherwise.
    template <class Face>
    static Face* Add(EGame game, Platform::GameObject& object) {
        auto it = Makers().find(game);
        if (it == Makers().end() || !it->second) return nullptr;
        return dynamic_cast<Face*>(it->second(object));
    }

private:
    static std::map<EGame, Maker>& Makers() {
        static std::map<EGame, Maker> makers;
        return makers;
    }
};

#pragma once
// What fish game A's connection, idle timer and lobby handler ask of the table model (the battle
// scene's GameLogic): whether a game runs, who the local player is at it, and leaving the table.

#include <cstdint>

namespace Vurev {

class IGameLogic {
public:
    virtual ~IGameLogic() = default;
    // The table model; null outside a table.
    static IGameLogic* instance() { return current_; }
    static void SetInstance(IGameLogic* table) { current_ = table; }

    // A join answer has been applied.
    virtual bool IsGameStarted() const = 0;
    // Clears the table (the table handler's ClearInfo) and drops the room record.
    virtual void LeaveTable() = 0;
    // GAME_TYPE of the table (1 normal room, 2 battle).
    virtual int32_t GameType() const = 0;
    // The local player watches instead of playing.
    virtual bool IsViewer() const = 0;
    // A viewer who may stay only after buying gems (normal rooms only).
    virtual bool IsBadViewer() const = 0;
    virtual void SetBadViewer(bool badViewer) = 0;
    // The local player has a seat at the table whose viewer kind is BAD_VIEWER.
    virtual bool LocalSeatIsBadViewer() const = 0;

private:
    static inline IGameLogic* current_ = nullptr;
};

}  // namespace Vurev

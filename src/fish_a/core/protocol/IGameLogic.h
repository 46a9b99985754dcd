#pragma once
// What fish game A's connection asks of the table model (the battle scene's GameLogic): whether
// a game runs, and leaving the table.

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

private:
    static inline IGameLogic* current_ = nullptr;
};

}  // namespace Vurev

#pragma once
// IVurevGameLogic: what the idle counter needs of the room model: whether the own seat only
// watches, and the end of the own target-item turn.

namespace Vantora {

class IVurevGameLogic {
public:
    virtual ~IVurevGameLogic() = default;
    virtual bool IsViewer() const = 0;
    virtual void HandleEndTurnTargetClient() = 0;
};

}  // namespace Vantora

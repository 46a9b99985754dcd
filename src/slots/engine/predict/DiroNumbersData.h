#pragma once
// DiroNumbersData: the strip of the numbers drawn in the turn under the track, with its fill bar
// (numbers out of 48). The number pictures are pooled: hidden ones are taken again in creation
// order, a new one is made only when none is free. The container is n x 45 + 12 wide.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
}  // namespace Platform

class DiroNumbersData : public Platform::Component {
public:
    static constexpr float CellWidth = 45;
    static constexpr float Margin = 12;
    static constexpr float Shift = 10;

    Platform::Handle<Platform::Image> sampleNumber, imgNumbers;
    Platform::Handle<Platform::GameObject> numberContend;
    Platform::Handle<Platform::Button> btnMoveRight, btnMoveLeft;

    // Adds n (1..48; another number is ignored).
    void AddNumber(int32_t number);
    void InitListNumber(std::string_view lsNumber);
    void Reset();
    void Move(bool isMoveLeft);

    int32_t Count() const { return _currentNumber; }
    size_t PoolSize() const { return _lsNumber.size(); }

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroNumbersData"; }

protected:
    void Start() override;

private:
    Platform::Image* Take();

    std::vector<Platform::Handle<Platform::Image>> _lsNumber;
    int32_t _currentNumber = 0;
};

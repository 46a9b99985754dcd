#pragma once
// A test view of a fish: one label under the
// room's "Fish" node, named after the fish id, showing its type, place and status. The label sits
// where the fish swims and is its body: a round collider tagged "Fish" that the bullets' triggers
// meet, off while the fish is shocked or dying.

#include "fish_b/logic/IRoomViews.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vantora {

class HeadlessFishUI : public IFishUI {
public:
    static constexpr float kBodyRadius = 30;

    explicit HeadlessFishUI(Platform::GameObject* container) : container_(container) {}
    ~HeadlessFishUI() override { Dispose(); }
    void Setup(Fish& fish) override;
    void SetPose(Platform::Vector2 position, float angle, Platform::Vector3 scale) override;
    void SetSpeedAnimation(const std::vector<float>&) override {}
    void StatusChanged() override { Refresh(); }
    void Dispose() override;
    Platform::GameObject* Body() const override;

private:
    void Refresh();

    Platform::Handle<Platform::GameObject> container_;
    Platform::Handle<Platform::Text> label_;
    Fish* fish_ = nullptr;
    Platform::Vector2 position_;
};

}  // namespace Vantora

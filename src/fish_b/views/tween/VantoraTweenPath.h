#pragma once
// VantoraTweenPath: the path tween components: the property through `points`, each leg straight
// over its own duration, the whole path one sequence eased as a whole. `isClosed` does not
// change the motion.

#include <vector>

#include "fish_b/views/tween/VantoraMyTween.h"

namespace Vantora {

class VantoraTweenPath : public VantoraMyTween {
public:
    void PlayTween(std::function<void()> finishDelegate = nullptr) override {
        BeginPlay(std::move(finishDelegate));
        PlayPath(points, listDuration);
    }
    void ResetToStart() override { SetProperty(from); }

    bool isClosed = false;
    std::vector<Platform::Vector3> points;
    std::vector<float> listDuration;
};

}  // namespace Vantora

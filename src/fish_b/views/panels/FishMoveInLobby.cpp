/*
 * Builds one looping tween sequence at start, which then moves the fish without an Update.
 */
#include "fish_b/views/panels/FishMoveInLobby.h"

#include "platform/engine/animation/Tween.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

namespace Vantora {

void FishMoveInLobby::Start() {
    index = 0;
    // Also guards the size() - 1 below, which would wrap round on an empty list.
    if (listPosition.empty()) return;
    GetTransform()->SetLocalPosition(listPosition[0]);
    // Legs without a point to reach (or a duration) are left out.
    const size_t legs = std::min(listDuration.size(), listPosition.size() - 1);
    if (legs == 0) return;
    Platform::Sequence sequence;
    for (size_t k = 0; k < legs; ++k)
        sequence.Append(Platform::Tweens::LocalMove(GetTransform(), listPosition[k + 1], listDuration[k]));
    // Restart jumps back to the first point before each new round.
    sequence.SetLoops(-1, Platform::LoopType::Restart);
    sequence.Play();
}

}  // namespace Vantora

#pragma once
// Dancing::View::SpinView: the normal-play sub-game. It registers as the root's normal spin when
// the screen starts; resuming it or asking it for a step leaves a running win presentation alone.

#include "slots/engine/SlotNormalSpinView.h"

namespace Dancing {
class DancingManager;
namespace Managers {
class NormalGameManager;
}
}  // namespace Dancing

namespace Dancing::View {

class SpinView : public SlotNormalSpinView<DancingManager, Managers::NormalGameManager> {};

}  // namespace Dancing::View

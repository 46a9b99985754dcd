#pragma once
// Dizuzad::View::SpinView: the normal-play sub-game. It registers as the root's normal spin when
// the screen starts (which makes it current); a step of it readies the next spin.

#include "slots/engine/SlotNormalSpinView.h"

namespace Dizuzad {
class DizuzadManager;
namespace Managers {
class NormalGameManager;
}
}  // namespace Dizuzad

namespace Dizuzad::View {

class SpinView : public SlotNormalSpinView<DizuzadManager, Managers::NormalGameManager> {
public:
    void PlayResume() override {
        isPlaying = true;
        PlayOne();
    }
    void PlayOne() override;
    void PlayLostConnect() override { PlayOne(); }
};

}  // namespace Dizuzad::View

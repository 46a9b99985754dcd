/*
 * Readies the next spin by calling EnableSpin on the normal game; without a normal game the step
 * does nothing.
 */
#include "slots/themes_a/dizuzad/SpinView.h"

#include "slots/engine/SlotNormalSpinView.inc"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

template class SlotNormalSpinView<Dizuzad::DizuzadManager, Dizuzad::Managers::NormalGameManager>;

namespace Dizuzad::View {

void SpinView::PlayOne() {
    if (auto* normal = NormalGame()) normal->EnableSpin();
}

}  // namespace Dizuzad::View

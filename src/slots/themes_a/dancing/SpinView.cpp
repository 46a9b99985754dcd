/*
 * Instantiates the shared normal-spin template for this theme, with the manager headers included
 * so their types are complete.
 */
#include "slots/themes_a/dancing/SpinView.h"

#include "slots/engine/SlotNormalSpinView.inc"
#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/NormalGameManager.h"
#include "slots/themes_a/dancing/ViewManager.h"

template class SlotNormalSpinView<Dancing::DancingManager, Dancing::Managers::NormalGameManager>;

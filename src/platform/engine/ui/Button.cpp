/*
 * Routes pointer clicks through Press, so both share one check before listeners run.
 */
#include "platform/engine/ui/Button.h"

namespace Platform {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace Platform

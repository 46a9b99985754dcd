/*
 * Forwards pointer enter and exit to callbacks, with one cancellable routine handle for a delayed
 * exit.
 */
#include "core/UITouch.h"

void UITouch::OnPointerEnter(Platform::PointerEventData&) {
    if (_waittimeCor) StopCoroutine(_waittimeCor);
    _waittimeCor = {};
    if (EnterEvent) EnterEvent();
}

void UITouch::OnPointerExit(Platform::PointerEventData&) {
    if (!isHaveWait) {
        if (ExitEvent) ExitEvent();
        return;
    }
    if (_waittimeCor) StopCoroutine(_waittimeCor);
    _waittimeCor = StartCoroutine(DelayedExit());
}

Platform::Routine UITouch::DelayedExit() {
    co_await Platform::WaitForSeconds(0.1);
    // Cleared before the callback, so a wait started inside it keeps its handle.
    _waittimeCor = {};
    if (ExitEvent) ExitEvent();
}

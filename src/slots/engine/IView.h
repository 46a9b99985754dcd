#pragma once
// IView: a sub-game panel that can be shown and hidden, at once or as a routine across frames.
// The sub-game machine never calls it; the theme views implement it beside ISubGame.

#include "platform/engine/core/Routine.h"

class IView {
public:
    virtual ~IView() = default;
    virtual void Show() = 0;
    virtual Platform::Routine IEShow() = 0;
    virtual void Hide() = 0;
    virtual Platform::Routine IEHide() = 0;
};

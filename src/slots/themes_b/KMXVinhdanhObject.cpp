#include "slots/themes_b/KMXVinhdanhObject.h"

#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/Transform.h"

void KMXVinhdanhObject::Start() {
    // A text set in the frame the line was made is fitted again once the layout has sized it.
    SlotUi::FitWidthToText(Line.Get());
    InvokeRepeating("CheckPosition", 0, CheckEvery, [this] { CheckPosition(); });
}

void KMXVinhdanhObject::CheckPosition() {
    Platform::Transform* t = GetTransform();
    if (t->LocalPosition().x > ReturnX) return;
    // A line still on its way is taken off its move first.
    Platform::Tweens::Kill(t);
    t->SetLocalPosition({1000, 0, 0});
    if (OnReturned) OnReturned(*this);
}

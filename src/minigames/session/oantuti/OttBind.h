#pragma once
// Binds a button to an operation of its panel that takes one fixed value (a money kind, a hand);
// the listener ends with the panel.

#include "platform/engine/ui/Button.h"

namespace OttBind {

template <class C, class V>
void Bind(C* owner, const Platform::Handle<Platform::Button>& button, void (C::*action)(V), V value) {
    Platform::Button* b = button.Get();
    if (!b) return;
    Platform::Handle<C> self(owner);
    b->OnClick().AddListener(owner, [self, action, value] {
        if (C* c = self.Get()) (c->*action)(value);
    });
}

}  // namespace OttBind

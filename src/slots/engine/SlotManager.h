#pragma once
// SlotManager<T>: the base of a slot theme's root (T is the root class itself, e.g.
// DizuzadManager : SlotManager<DizuzadManager>). Besides the sub-game machine and message plumbing
// of SlotManagerBase it gives each theme its own registry, SlotManager<T>::Instance(): the first
// live root of the theme registers when it wakes; a second live one leaves the registry alone.
// The registry holds the root by the engine's handle: once the theme scene has closed the handle
// reads as none (never freed memory) until a new root of the theme wakes and replaces it. Before
// any root registered, Instance() looks for an active T in the loaded scenes. Each theme has its
// own registry, current sub-game and chain.

#include "core/BSingleton.h"
#include "slots/engine/SlotManagerBase.h"

template <class T>
class SlotManager : public BSingleton<T, SlotManagerBase> {};

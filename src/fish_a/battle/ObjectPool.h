#pragma once
// The fish tables' one pool of play-field objects (shared by both fish games).
#include "core/SceneObjectPool.h"

namespace Vurev {
using ObjectPool = ::SceneObjectPool;
}  // namespace Vurev

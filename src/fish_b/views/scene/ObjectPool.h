#pragma once
// The scene's pools of the play field's objects: the one pool class both fish games use.
#include "core/SceneObjectPool.h"

namespace Vantora {
using ObjectPool = ::SceneObjectPool;
}  // namespace Vantora

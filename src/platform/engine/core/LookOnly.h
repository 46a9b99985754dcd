#pragma once
// LookOnly marks an object made only for the look (a field's caption from a layout): no code reads
// it, so a screen dump leaves out the object and everything below it.

#include "platform/engine/core/Component.h"

namespace Platform {

class LookOnly final : public Component {};

}  // namespace Platform

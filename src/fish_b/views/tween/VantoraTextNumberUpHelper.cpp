/*
 * Seeds the label's current number when it is still 0, then leaves the counting to
 * TextNumberHelper.
 */
#include "fish_b/views/tween/VantoraTextNumberUpHelper.h"

namespace Vantora {

void VantoraTextNumberUpHelper::StartIncreaseTo(int64_t toNum, int runTime, int64_t startNumber) {
    if (startNumber != 0 && curNum == 0) curNum = startNumber;
    TextNumberHelper::StartIncreaseTo(toNum, runTime);
}

}  // namespace Vantora

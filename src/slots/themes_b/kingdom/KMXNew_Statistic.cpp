/*
 * Readies the statistics window as it opens; type 0 leaves the window's present title alone.
 */
#include "slots/themes_b/kingdom/KMXNew_Statistic.h"

#include "slots/themes_b/kingdom/StatisticManager.h"

namespace RoruDozadodOvo {

void KMXNew_Statistic::OnOpened(int32_t type) {
    if (StatisticManager* w = Window.Get()) {
        w->ShowLoading();
        if (type != 0) w->SetTitle(type);
    }
}

}  // namespace RoruDozadodOvo

#include "tables/framework/JackpotConfig.h"

namespace {

int Sign(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

}  // namespace

int JackpotConfig::CompareTo(const JackpotConfig& a, const JackpotConfig& b) {
    if (a.Status != b.Status) return Sign(int64_t{a.Status} - b.Status);
    if (a.Status == 1) return Sign(int64_t{a.RemainTime} - b.RemainTime);
    // A waiting time of 0 ranks first; two zeros rank alike.
    const bool aZero = a.WaitingTime == 0, bZero = b.WaitingTime == 0;
    if (aZero || bZero) return aZero == bZero ? 0 : aZero ? -1 : 1;
    return Sign(int64_t{b.WaitingTime} - a.WaitingTime);
}

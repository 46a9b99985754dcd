/*
 * Judges a reply code after remapping it: 5 passes Negative but fails NonZero.
 */
#include "tables/framework/CasinoBoundHub.h"

bool CasinoReplyRule::Passes(int64_t& code) const {
    if (remap) code = remap(code);
    return fails == Fails::NonZero ? code == 0 : code >= 0;
}

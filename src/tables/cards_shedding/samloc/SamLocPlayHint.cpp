/*
 * Builds the Sam Loc hint with its rule switches on first use and hands the same object to later
 * callers.
 */
#include "tables/cards_shedding/samloc/SamLocPlayHint.h"

#include "tables/cards_shedding/samloc/SamLocGame.h"

const SheddingPlayHint& SamLocPlayHint::Rules() {
    static const SheddingPlayHint hint({.higherTwo = false, .rankOnly = true, .tenCardRows = false});
    return hint;
}

const SheddingPlayHint& SamLocGame::Hint() { return SamLocPlayHint::Rules(); }

/*
 * Creates the Tien Len rule set once, on first use, and shares it between TLMNPlayHint and
 * TienLenGame.
 */
#include "tables/cards_shedding/tienlen/TLMNPlayHint.h"

#include "tables/cards_shedding/tienlen/TienLenGame.h"

const SheddingPlayHint& TLMNPlayHint::Rules() {
    static const SheddingPlayHint hint({.higherTwo = true, .rankOnly = false, .tenCardRows = true});
    return hint;
}

const SheddingPlayHint& TienLenGame::Hint() { return TLMNPlayHint::Rules(); }

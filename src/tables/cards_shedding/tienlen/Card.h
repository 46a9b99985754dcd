#pragma once
// TienLenMienNam::Card: the Tien Len card is the shedding tables' card, which orders by rank,
// then by suit value (BICH < TEP < RO < CO).

#include "tables/cards_shedding/common/SheddingCard.h"
#include "tables/cards_shedding/tienlen/TienLenEnums.h"

namespace TienLenMienNam {
using Card = Shedding::Card;
}  // namespace TienLenMienNam

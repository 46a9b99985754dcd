#pragma once
// The Tien Len tables' wire records: the shedding tables' record set with the Tien Len card and
// result enumerations (GameSession, PlayerModel, TienLenResult, TienLenGameLoop, TimerTlmn ...).

#include "tables/cards_shedding/common/SheddingRecords.h"
#include "tables/cards_shedding/tienlen/Card.h"
#include "tables/cards_shedding/tienlen/TienLenEnums.h"

namespace TienLenMienNam {

// What the record set of the Tien Len tables is made of.
struct Records {
    using Card = TienLenMienNam::Card;
    using ResultFamily = TienLenMienNam::ResultFamily;
    using ToiTrangType = TienLenMienNam::ToiTrangType;
    using ActionName = TienLenMienNam::ActionName;
};

using PlayerModel = Shedding::PlayerModel<Records>;
using TienLenResult = Shedding::TienLenResult<Records>;
using SessionResult = Shedding::SessionResult<Records>;
using TienLenGameLoop = Shedding::TienLenGameLoop<Records>;
using Players = Shedding::Players<Records>;
using GameSession = Shedding::GameSession<Records>;
using State = Shedding::State;
using TimerTlmn = Shedding::TimerTlmn;

}  // namespace TienLenMienNam

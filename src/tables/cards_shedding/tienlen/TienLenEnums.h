#pragma once
// The Tien Len tables' enumerations with their wire values (several are not sequential). A value
// the client does not know is kept as its number. The currency, rule, connection, player-status
// and suit enumerations are those every shedding table shares.

#include <cstdint>

#include "tables/cards_shedding/common/SheddingRecords.h"

namespace TienLenMienNam {

using MoneyType = Shedding::MoneyType;
using GameRule = Shedding::GameRule;
using ConnectionStatus = Shedding::ConnectionStatus;
using PlayerStatus = Shedding::PlayerStatus;
// Cards of one rank are ordered by the values.
using Suite = Shedding::Suite;
enum class ActionName : int32_t { START_GAME = 1000, WAIT = -1, DANH_BAI = 1, BO_LUOT = 2, CHAT_BAI = 3, THANG_THUA = 4 };
enum class ToiTrangType : int32_t {
    None = -1,
    TuQuyBa = 0,
    BaDoiThongChuaBaBich = 1,
    SanhRong = 2,
    NamDoiThong = 3,
    SauDoiBatKy = 4,
    TuQuyHai = 5
};
enum class ResultFamily : int32_t { CONG_VA_THOI = 0, CONG = 1, THOI_BAI = 2, BET = 3, NHAT = 4, TOI_TRANG = 5 };

}  // namespace TienLenMienNam

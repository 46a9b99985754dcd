#pragma once
// The Tien Len tables' enumerations with their wire values (several are not sequential). A value
// the client does not know is kept as its number.

#include <cstdint>

namespace TienLenMienNam {

enum class MoneyType : int32_t { XU = 0, ZUL = 1 };
enum class GameRule : int32_t { DEM_LA = 0, NHAT_AN_TAT = 1 };
enum class ConnectionStatus : int32_t { DISCONNECTED = 0, CONNECTED = 1, LEAVING = 2 };
enum class PlayerStatus : int32_t { NOT_IN_GAME = -1, VIEWER = 0, PLAYING = 1, WAITING = 2 };
// Declared in this order; cards of one rank are ordered by the values.
enum class Suite : int32_t { BICH = 0, TEP = 13, CO = 39, RO = 26 };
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

#pragma once
// The Mau Binh table's enumerations with their wire values. A value the client does not know is
// kept as its number.

#include <cstdint>

#include "tables/cards_showdown/TablePlayerModel.h"

namespace MauBinh {

// Negative: settlements and bonuses; 0 to 9: a row's hand types; 10 to 16: instant wins.
enum class ResultType : int32_t {
    Normal = -100, LamSap = -10, SapBaChi = -9, SamChiCuoi = -7, CuLuchiGiua = -6, TuQuyChiDau = -5,
    ThungPhaSanhChiDau = -4, TuQuyChiGiua = -3, ThungPhaSanhChiGiua = -2, BinhLung = -1, MauThau = 0, Doi = 1,
    Thu = 2, SamCo = 3, Sanh = 4, Thung = 5, CuLu = 6, TuQuy = 7, ThungPhaSanh = 8, ThungPhaSanhLon = 9,
    BaSanh = 10, BaThung = 11, LucPheBon = 12, NamDoiMotSam = 13, DongHoa = 14, SanhRong = 15, RongCuon = 16
};
enum class MauBinhActionName : int32_t { START_GAME = 1000, XEP_BAI = 1, HA_BAI = 2, KET_THUC = 3 };
enum class Suite : int32_t { BICH = 0, TEP = 9, CO = 18, RO = 27 };
enum class GameRule : int32_t { DEFAULT = 0, SAP = 1, VAY = 2, SAP_VAY = 3 };
using PlayerStatus = TablePlayerStatus;
using ConnectionStatus = TableConnectionStatus;
using RoleInGame = TableRoleInGame;
using MoneyType = TableMoneyType;

}  // namespace MauBinh

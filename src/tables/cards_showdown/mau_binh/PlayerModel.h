#pragma once
// MauBinh::PlayerModel: one seat of the Mau Binh table with its 13 cards in slot order and its
// settlement of the hand.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/cards_showdown/TablePlayerModel.h"
#include "tables/cards_showdown/mau_binh/Card.h"
#include "tables/cards_showdown/mau_binh/MauBinhEnums.h"

namespace MauBinh {

struct PlayerModel : TablePlayerModel {
    std::optional<std::vector<Card>> BaiRac;  // slots 0-4 first row, 5-9 second, 10-12 last
    int32_t SapBaChi = 0;
    bool BinhLung = false;
    int64_t Money = 0;
    int64_t SapBaChiMoney = 0;
    ResultType MauBinhToiTrang = ResultType::MauThau;
    std::string MauBinhResultName;
    bool LamSapBaChi = false;

    PORTAL_JSON_DERIVED(TablePlayerModel, BaiRac, SapBaChi, BinhLung, Money, SapBaChiMoney, MauBinhToiTrang,
                        MauBinhResultName, LamSapBaChi)
};

}  // namespace MauBinh

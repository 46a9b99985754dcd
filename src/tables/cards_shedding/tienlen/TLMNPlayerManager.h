#pragma once
// TLMNPlayerManager: one seat of the Tien Len table: the shedding tables' seat with the Tien Len
// children ("TlmnMyCards", "TlmnPlayerEffect", "TlmnSpecialLoseEffect") and the Tien Len result
// families and instant-win types. Money of 0 or less shows as a loss.

#include <cstdint>
#include <string>

#include "tables/cards_shedding/common/SheddingPlayerManager.h"
#include "tables/cards_shedding/tienlen/TienLenEnums.h"

class TLMNPlayerManager : public SheddingPlayerManager {
public:
    TLMNPlayerManager() : SheddingPlayerManager({"TlmnMyCards", "TlmnPlayerEffect", "TlmnSpecialLoseEffect"}) {}

    // The localisation key of an instant-win type's name; empty for None and unknown values.
    static std::string ToiTrangKey(TienLenMienNam::ToiTrangType type);

    virtual void ShowResult(TienLenMienNam::ResultFamily family, int64_t money, TienLenMienNam::ToiTrangType type,
                            bool isMyPlayer);
    void ShowSpecialLose(TienLenMienNam::ResultFamily type);
    void ShowUltimateWin(TienLenMienNam::ToiTrangType type);
    void ShowToiTrangWhenLose(TienLenMienNam::ToiTrangType type);
    // Besides the shared effects, every child of the effect player's object is hidden.
    void HideAllEffect() override;

    std::string TypeName() const override { return "TLMNPlayerManager"; }
};

#pragma once
// SamlocPlayerManager: one seat of the Sam Loc table: the shedding tables' seat with the Sam Loc
// children ("SamlocCards", "SamPlayerEffect", "SamSpecialLoseEffect"), the Sam Loc result
// families and instant-win types, and Sam Loc's own displays: the Sam declaration, the draw (an
// amount of 0), the CHAN_SAM win ("ca214") and the AN_CA_LANG win, whose falling coins show 2 s
// after the effect.

#include <cstdint>
#include <string>

#include "platform/engine/ui/Text.h"
#include "tables/cards_shedding/common/SheddingPlayerManager.h"
#include "tables/cards_shedding/samloc/SamLocRecords.h"

class SamlocPlayerManager : public SheddingPlayerManager {
public:
    static constexpr float CoinsDelay = 2;
    static constexpr const char* GetAdvantageEff = "SamGetAdvantageEff";    // Sam declared (effect player)
    static constexpr const char* PairEff = "SamlocPairEff";                 // a draw (special-loss player)
    static constexpr const char* LoseAdvantageEff = "SamLoseAdvantageEff";  // DEN_SAM (special-loss player)

    SamlocPlayerManager() : SheddingPlayerManager({"SamlocCards", "SamPlayerEffect", "SamSpecialLoseEffect"}) {}

    virtual void ShowResult(SamLoc::ResultFamily family, int64_t money, SamLoc::ToiTrangType type, bool isMyPlayer);
    // The win with its caption "ca85".
    void ShowWin(int64_t winValue) override;
    void ShowSpecialLose(SamLoc::ResultFamily type);
    void ShowUltimateWin(SamLoc::ToiTrangType type);
    void ShowToiTrangWhenLose(SamLoc::ToiTrangType type);
    void HideAllEffect() override;

    // The Sam declaration of this seat's player.
    virtual void ShowXinSam();
    // The seat's effect shows (its first child is active): only then does a round end end it.
    virtual bool CheckFold() const;
    void ShowPair();
    void ShowChanSam(int64_t winValue);
    void ShowWinAdvantage();

    std::string TypeName() const override { return "SamlocPlayerManager"; }

protected:
    void Awake() override;

private:
    Platform::Routine IeShowCoins();
    void SetWinCaption(const char* key);

    Platform::Handle<Platform::GameObject> _winAdvantageEffect;  // "WinAdvantageEffect"; third child: the coins
    Platform::Handle<Platform::Text> _txtWinType;                // "SamPlayerEffect/WinEffect/Text"
};

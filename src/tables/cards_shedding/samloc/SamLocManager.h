#pragma once
// SamLocManager: the controller of the Sam Loc table scene, for the four-player game (15) and the
// two-player one (35): the shedding tables' controller with the Sam Loc turn clock and the Sam
// offer. The server may offer the own player to declare Sam ("askBaoSam", or an own turn clock
// that allows BAO_SAM): 1.5 s later "ca62" shows for 5 s with the panel of the two answer buttons;
// an answer ("BaoSam") that went out disables both; "playerBaoSam" closes the panel and plays the
// declaring seat's effect.
//
// The panel is hidden by a table set-up, "playerBaoSam", a turn clock whose scan meets DANH_BAI
// and the own leave; each of these also drops the offers still waiting, so an offer that arrived
// just before cannot bring the panel back once its wait ends.
//
// The card faces come from the scene in suit blocks (TempCardSprites); the start-up builds the
// list by card number from them (ConvertCardSprites).

#include <cstdint>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "tables/cards_shedding/common/SheddingManager.h"
#include "tables/cards_shedding/samloc/SamLocGame.h"
#include "tables/cards_shedding/samloc/SamLocHub.h"
#include "tables/cards_shedding/samloc/SamLocTableEffects.h"
#include "tables/cards_shedding/samloc/SamlocPlayerManager.h"

extern template class SheddingManager<SamLocGame>;

class SamLocManager : public BSingleton<SamLocManager, SheddingManager<SamLocGame>> {
public:
    static constexpr float OfferDelay = 1.5f, OfferMessageSeconds = 5;

    // Set in the scene.
    std::vector<Platform::SpritePtr> TempCardSprites;  // the 52 faces in suit blocks, two to ace
    Platform::Handle<Platform::GameObject> PanelBtnStart;  // the Sam offer's panel
    Platform::Handle<Platform::Button> BtnGetadvantage, BtnCanceladvantage;  // declare, decline

    // The faces by card number: card o shows TempCardSprites[(o mod 4)*13 + o/4 + 1], a two
    // (48 to 51) TempCardSprites[(o mod 4)*13]; a face the scene lacks is the back.
    std::vector<Platform::SpritePtr> ConvertCardSprites() const;

    // ISamLocManager.
    void AskBaoSam(int32_t duration) override;
    void PlayerBaoSam(const std::string& accountId) override;

    // The table's stake.
    int32_t BetValue() const { return _minBet; }
    // An offer is waiting for its 1.5 s.
    bool IsOfferPending() const { return pendingOffers_ > 0; }

    std::string Describe() const override;
    std::string TypeName() const override { return "SamLocManager"; }

protected:
    void Start() override;
    void TurnActions(const std::vector<int32_t>& allowActions) override;
    void OwnTurnAction(int32_t action) override;
    void OnTableSetUp() override { HideOffer(); }
    void OnOwnLeave() override { HideOffer(); }

private:
    void ShowOffer();
    // The panel hidden and every waiting offer dropped.
    void HideOffer();
    void AnswerOffer(bool isSam);
    void EnableOffer(bool on);
    Platform::Routine IeShowBtnAdvantage(uint64_t generation);

    uint64_t offerGeneration_ = 0;  // moves on whenever the panel is hidden
    int pendingOffers_ = 0;
};

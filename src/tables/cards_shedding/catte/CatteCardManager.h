#pragma once
// CatteCardManager: one row of six card slots of a Catte seat (the hand row "CatteMyCards" or the
// played row "CatteFightCards", and the table's row of the own instant-win hand). The controller
// says which card goes where; the row draws faces, backs, grey (lost) cards, the enlarged last
// card, and turns cards over. Slot positions are the scene's; the row only raises a selected slot
// and scales slots.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "tables/cards_shedding/catte/CatteMyCard.h"
#include "tables/cards_shedding/catte/HandModel.h"

class CatteCardManager : public Platform::Component {
public:
    static constexpr int Slots = 6;
    static constexpr float TurnSeconds = 0.15f;   // each half of a turn-over
    static constexpr float ShowDownScale = 1.5f;

    std::vector<Platform::Handle<CatteMyCard>> Cards;

    // A row of six slots under `parent`, 70 units apart; `touchable` for the own hand.
    static CatteCardManager* Build(Platform::GameObject* parent, const std::string& name, bool touchable);

    void InitCard();
    void ShowMyPlayerCardHide();
    Platform::Routine SortingCard(std::vector<Catte::CardModel> cards);
    void RenderMyHand(const std::vector<Catte::CardModel>& cards, bool isShowHand, bool toitrang);
    void FightCard(int32_t cardValue, int32_t position, bool faceDown, bool current);
    void ShowAllCard(int32_t cardValue, int32_t position, bool faceDown, bool current);
    Platform::Routine IeMoveToNReverse(int32_t value, int32_t pos);
    Platform::Routine EndRound(bool isCurrent, Catte::CardModel model, int32_t position, bool lastRound);
    void CancelSelectedCard(int32_t cardValue);
    void DisableCard(int32_t position);
    void DisableAllHand();
    void OverLay(int32_t position);
    void UnOverlay();

    CatteMyCard* Slot(int32_t position) const;
    // The shown slots as "4 | back grey | ...", "empty" when none is shown.
    std::string Describe() const override;
    std::string TypeName() const override { return "CatteCardManager"; }

private:
    // Shared by FightCard and ShowAllCard: the slot at `position` takes the card.
    void PutCard(int32_t cardValue, int32_t position, bool faceDown, bool current, bool showDown);
};

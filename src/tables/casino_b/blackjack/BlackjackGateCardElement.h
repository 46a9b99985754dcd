#pragma once
// BlackjackGateCardElement: one hand of cards on the Blackjack table (four per box, one for the
// dealer): the card slots in dealing order, the total board, the turn arrow and border and the
// blackjack label. It deals cards with flights, turns the newest card, shows a whole hand at once
// and writes totals as the server sends them ("7/17" for a player, the higher for the dealer, the
// bust text above 21, "21" in yellow). A card code outside 0..51 shows the back.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/Room.h"

class BlackjackManager;

class BlackjackGateCardElement : public Platform::Component {
public:
    static constexpr float DealFlight = 0.3f;
    static constexpr float DealStep = 0.9f;
    static constexpr float LaterFlight = 0.5f;
    static constexpr float FlipHalf = 0.3f;
    static constexpr float BorderDelay = 0.5f;
    static constexpr float HiddenScale = 0.7f;
    static constexpr Platform::Vector3 OrgPos{-17, 66, 0};
    static constexpr Platform::Vector3 SplitPos{-90, 26, 0};

    Platform::Handle<BlackjackManager> Table;
    std::vector<Platform::Handle<Platform::Image>> Cards;
    bool IsShow = false;
    bool IsWin = false;

    void Init();
    void SetBestSum(const std::vector<int32_t>& sum, bool isDealer, bool isStop);
    void ShowBlearCard(bool isBlear);
    void ShowLabelBlackjack();
    void ShowTurn(bool isShow, bool isDealer, bool isMainCard);
    Platform::Routine RenderBorder(int32_t numCard, bool isDealer, bool isMainCard);
    Platform::Routine MainCardSplitBoard(float time);
    void ResetMainCard();
    void MapValueCards(const std::vector<int32_t>& cards, const std::vector<int32_t>& sum);
    Platform::Routine IeDealingCard(std::vector<int32_t> cards, std::vector<int32_t> sum, bool isDealer);
    Platform::Routine IeMapValueCards(std::vector<int32_t> cardsValue, std::vector<int32_t> sum, bool isDealer, bool isStop);
    Platform::Routine IeFlipCard(Platform::Handle<Platform::Image> slot, int32_t cardValue);
    Platform::Routine EffectDealerWithAce();
    void SetUpByCurrency(ECurrencyQuery currency);

    // Starts one of this view's routines on its own object.
    void Run(Platform::Routine routine) { StartCoroutine(std::move(routine)); }
    // Card slot i shows the face of `code` (the back for a code outside 0..51) at once.
    void ShowCardAt(size_t i, int32_t code);
    // The code on card slot i (-1 for the back), or -2 when the slot is hidden or missing.
    int32_t CodeAt(size_t i) const;
    int32_t VisibleCards() const;
    Platform::Text* TxtScore() const { return _txtScore.Get(); }
    bool ShowsBoard() const { return _boardObj.Get() && _boardObj->ActiveSelf(); }
    bool ShowsArrow() const { return _imgArrow.Get() && _imgArrow->ActiveSelf(); }
    bool ShowsBorder() const { return _imgBorder.Get() && _imgBorder->ActiveSelf(); }
    bool ShowsBlackjack() const { return _imgBlackjack.Get() && _imgBlackjack->ActiveSelf(); }
    bool IsGreyed() const { return _greyed; }
    Platform::GameObject* Board() const { return _boardObj.Get(); }
    Platform::GameObject* Border() const { return _imgBorder.Get(); }

    // A view with `slots` card slots under `parent`.
    static BlackjackGateCardElement* Build(Platform::GameObject* parent, const std::string& name, size_t slots,
                                           bool withLabel = true);
    std::string Describe() const override;
    std::string TypeName() const override { return "BlackjackGateCardElement"; }

protected:
    void Awake() override;

private:
    void FindParts();
    Platform::Image* Slot(size_t i) const { return i < Cards.size() ? Cards[i].Get() : nullptr; }

    Platform::Handle<Platform::GameObject> _imgArrow, _boardObj, _imgBorder, _imgBlackjack;
    Platform::Handle<Platform::Text> _txtScore;
    std::vector<int32_t> _codes;  // per slot: the code shown, -1 the back
    bool _greyed = false;
};

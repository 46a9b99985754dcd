#pragma once
// BaccaratEffectManager: the round's cards at the Baccarat table: the faces of the Player and
// Banker hands in six slots, the point texts (the first card's point, computed here; the hand
// totals as the server sent them), the animation states that deal and turn the cards ("Fase1",
// a Player third card "Fase2", a Banker one "Fase4" after a Player draw, else "Fase3"), the pair
// markers' flights and the winner's lights. A newcomer sees the dealt state at once
// ("Fase1Done" .. "Fase4Done" by the card counts). A code outside 0..51 shows the card back and no
// point text. Clearing the table cancels pair markers still waiting.

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/BaccaratRecords.h"

class BaccaratEffectManager : public Platform::Component {
public:
    static constexpr float BankerPairWait = 6.5f;
    static constexpr float PlayerPairWait = 4.6f;

    std::vector<Platform::SpritePtr> lsSpriteCard;  // 52 faces by card code
    Platform::SpritePtr CardBack;
    std::vector<Platform::Handle<Platform::GameObject>> lsAnimCard;
    Platform::Handle<Platform::GameObject> StartPlayerPosition, EndPlayerPosition, StartBankerPosition, EndBankerPosition,
        EffectPairPlayerCard, EffectPairBankerCard, PairPlayerEffect, PairBankerEffect, TxtPlayer, TxtBanker, ResultPlayer,
        ResultBanker, PlayerWinEffect, BankerWinEffect, TieEffect, WinPlayerGateEffect, WinBankerGateEffect,
        WinTieGateEffect, WinPPlayerGateEffect, WinPBankerGateEffect;

    // The point text of a card's rank: "2".."9", "1" for the ace, "0" for 10 to king; "" for a
    // code that is no card.
    static std::string ConvertCard(int32_t code);

    void Init();
    void ClearCard();
    void StartMoveCard(const BaccaratSession& session);
    void StartMoveBonuscard(const BaccaratHand& hand);
    void UpdateCardMove(const BaccaratSession& session);
    void ShowWin(const BaccaratSessionResult& result);
    void FinishAnimation(const std::string& stateName);

    const std::string& State() const;
    Platform::Image* Slot(bool player, int index) const;
    Platform::Text* PointText(bool player, int index) const;

    // The effects under `parent` ("Effects"), with the animation states and a face per card.
    static BaccaratEffectManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "BaccaratEffectManager"; }

protected:
    void Awake() override { Init(); }

private:
    void SetFace(Platform::Handle<Platform::Image>& slot, const std::vector<int32_t>& cards, size_t index);
    void Play(const std::string& state);
    Platform::Routine PairRoutine(bool banker);
    void StopPairs();

    Platform::Handle<Platform::Image> _imgPlayerCard1, _imgPlayerCard2, _imgPlayerCard3, _imgBankerCard1, _imgBankerCard2,
        _imgBankerCard3;
    Platform::Handle<Platform::GameObject> _playerResult, _bankerResult;
    Platform::Handle<Platform::Text> _txtPlayerResult1, _txtPlayerResult2, _txtBankerResult1, _txtBankerResult2;
    Platform::Handle<AnimationControl> _animationControl;
    Platform::RoutineHandle _pairBanker, _pairPlayer;
    int32_t _playerCount = 0, _bankerCount = 0;
    bool _isInit = false;
};

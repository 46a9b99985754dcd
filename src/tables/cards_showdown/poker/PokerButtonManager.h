#pragma once
// PokerButtonManager: the local player's controls at the Poker table: the action row (check,
// bet, call, raise, fold, all-in, flip) for the own turn and the three pre-selection toggles
// (call, check, fold) between turns; the two rows replace each other. Buttons not offered stay
// visible and greyed. Every choice goes to the server through the table's hub.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "tables/cards_showdown/poker/GameSession.h"
#include "tables/cards_showdown/poker/PlayerModel.h"
#include "tables/cards_showdown/poker/PokerBettingManager.h"

class PokerButtonManager : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> PanelButton, PanelAuto;
    Platform::Handle<Platform::Button> BtnAllin, BtnBet, BtnRaise, BtnConfirm, BtnCall, BtnCheck, BtnFold, BtnFlipCard;
    Platform::Handle<Platform::Toggle> TgCall, TgCheck, TgFold;
    Platform::Handle<Platform::Text> TxtCall, TxtCallAuto;
    Platform::Handle<PokerBettingManager> BettingManager;

    void DisableButton();
    void ShowAction(const std::vector<Poker::PokerActionDetail>& actions);
    void ShowAuto(const std::vector<Poker::PokerAutoDetail>& autos, Poker::PokerAuto currentAuto);
    void OnCheckAuto();

    // The controls under `parent`: both rows, the flip button and the betting panel.
    static PokerButtonManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "PokerButtonManager"; }

protected:
    void Awake() override;

private:
    void Bet(int64_t amount, Poker::PokerActions action);
    void OpenPanel(const Poker::PokerActionDetail& detail, Platform::Handle<Platform::Button> chosen);
};

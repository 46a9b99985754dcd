/*
 * Creates the battle screens and wires them to the lobby and the table through stored pointers and
 * callbacks. The waiting room comes first because the battle page, the table and the lobby link
 * all refer to it. The lobby and table parts are each skipped when their panel is absent or of
 * another type.
 */
#include "fish_a/screens/BattleLayer.h"

#include "fish_a/battle/GameLogic.h"
#include "fish_a/screens/BattleUI.h"
#include "fish_a/screens/EndGamePopup.h"
#include "fish_a/screens/InGameUI.h"
#include "fish_a/screens/MenuPanel.h"
#include "fish_a/screens/ScaleBtnBattle.h"
#include "fish_a/screens/ScreenManager.h"
#include "fish_a/screens/SelectChallengePopup.h"
#include "fish_a/screens/WaitingPanel.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

void BattleLayer::Build(ScreenManager& screens, GameObject* canvas) {
    WaitingPanel* room = WaitingPanel::Build(canvas);
    screens.waitingPanel = room;

    if (MenuPanel* menu = dynamic_cast<MenuPanel*>(screens.menuPanel.Get())) {
        GameObject* pages = menu->listRoomPlay ? menu->listRoomPlay.Get() : menu->GetGameObject();
        SelectChallengePopup* picker = SelectChallengePopup::Build(pages);
        picker->waitingPanel = room;
        // The callbacks hold handles and look them up on each call, so they do nothing once the
        // page is destroyed.
        const Handle<SelectChallengePopup> page(picker);
        menu->selectChallengePopup.show = [page] {
            SelectChallengePopup* p = page.Get();
            if (!p) return;
            // The page is shown before its carousel is told to play the check point and the light
            // effect.
            p->Show();
            if (ScaleBtnBattle* carousel = p->scaleBtnChalleng.Get()) {
                carousel->PlayCheckPoint();
                carousel->ShowLightEffect();
            }
        };
        menu->selectChallengePopup.hide = [page] {
            if (SelectChallengePopup* p = page.Get()) p->Hide();
        };
        const Handle<MenuPanel> lobby(menu);
        room->openBattlePage = [lobby] {
            if (MenuPanel* m = lobby.Get()) m->ClickBattleBtn();
        };
    }

    // The battle board on the table, the end-of-battle popup in the upper layer.
    InGameUI* table = dynamic_cast<InGameUI*>(screens.inGamePanel.Get());
    if (!table) return;
    table->waitingPanel = room;
    BattleUI* board = BattleUI::Build(table->GetGameObject());
    table->battleUI = board;
    // Falls back to the canvas when the scene has no upper popup layer.
    GameObject* above = screens.abovePopup ? screens.abovePopup.Get() : canvas;
    EndGamePopup* end = EndGamePopup::Build(above);
    end->battleUI = board;
    screens.endGamePopup = end;
    table->endGamePopup = end;
    // The handle is copied now, so the table's gameLogic must already be set when Build runs; a
    // later replacement is not picked up here.
    const Handle<GameLogic> logic = table->gameLogic;
    // Gives no value when the logic is gone or the id has no seat, so the popup can tell that
    // apart from a real sitting id.
    end->sittingIdOf = [logic](const std::string& id) -> std::optional<int32_t> {
        GameLogic* l = logic.Get();
        ITableSeat* seat = l ? l->GetActorById(id) : nullptr;
        if (!seat) return std::nullopt;
        return seat->SittingId();
    };
}

}  // namespace Vurev

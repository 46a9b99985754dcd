#include "fish_a/screens/BattleLayer.h"

#include "fish_a/core/protocol/HeadlessScreenManager.h"
#include "fish_a/core/protocol/HeadlessTable.h"
#include "fish_a/screens/BattleUI.h"
#include "fish_a/screens/EndGamePopup.h"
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
        const Handle<SelectChallengePopup> page(picker);
        menu->selectChallengePopup.show = [page] {
            SelectChallengePopup* p = page.Get();
            if (!p) return;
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

    HeadlessScreenManager* standIn = screens.standIn.Get();
    HeadlessTable* table = standIn ? standIn->Table() : nullptr;
    if (!table) return;
    BattleUI* board = BattleUI::Build(table->GetGameObject());
    GameObject* above = screens.abovePopup ? screens.abovePopup.Get() : canvas;
    EndGamePopup* end = EndGamePopup::Build(above);
    end->battleUI = board;
    screens.endGamePopup = end;
    const Handle<HeadlessTable> tableHandle(table);
    end->sittingIdOf = [tableHandle](const std::string& id) -> std::optional<int32_t> {
        HeadlessTable* t = tableHandle.Get();
        ITableSeat* seat = t ? t->Model().GetActorById(id) : nullptr;
        if (!seat) return std::nullopt;
        return seat->SittingId();
    };
    const Handle<BattleUI> b(board);
    const Handle<EndGamePopup> e(end);
    const Handle<WaitingPanel> w(room);
    auto& views = table->battle;
    // The board opens drawn: its rows would otherwise stay blank until the first points.
    views.showBoard = [b](bool shown) {
        BattleUI* x = b.Get();
        if (!x) return;
        x->GetGameObject()->SetActive(shown);
        if (shown) x->FillInfoToLeaderBoard();
    };
    views.timeCount = [b](int32_t seconds) {
        if (BattleUI* x = b.Get()) x->SetTimeCount(seconds > 0, seconds);
    };
    views.addPlayer = [b](const std::string& id, const std::string& name) {
        if (BattleUI* x = b.Get()) x->AddPlayerToLeaderBoard(id, name);
    };
    views.updatePoints = [b](const std::string& id, int64_t points) {
        if (BattleUI* x = b.Get()) x->UpdatePointPlayer(id, points);
    };
    views.reset = [b] {
        if (BattleUI* x = b.Get()) x->ResetInfo();
    };
    views.showEnd = [e](const std::vector<std::string>&, const std::vector<int64_t>&, const std::vector<int64_t>& money,
                        const std::vector<std::string>& ids, bool isEqual) {
        EndGamePopup* x = e.Get();
        if (!x) return;
        x->ClearTopEndGameInfo();
        if (isEqual) x->ShowEndGameEqual(money, ids);
        else x->ShowEndGame(money, ids);
    };
    views.hideEnd = [e] {
        if (EndGamePopup* x = e.Get()) x->Hide();
    };
    views.rematch = [w](const Platform::Realtime::OperationResponse& response) {
        if (WaitingPanel* x = w.Get()) x->HandleRematchGame(response);
    };
}

}  // namespace Vurev

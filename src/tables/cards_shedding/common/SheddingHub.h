#pragma once
// SheddingHub<I>: the hub client of a shedding table, over the card-hub base: it hands the
// table's pushes to the table controller bound by ListenTable (called right after Init on each
// scene entry), in the table's order, and sends the table's calls: "DanhBai" and "SortHandCards"
// are invokes whose replies go to the controller, "BoLuot" a send. `I` is the game's controller
// face (an ISheddingManager); a game with pushes of its own registers them after "startGame".

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/framework/CardTableHub.h"

template <class I>
class SheddingHub : public CardTableHub {
public:
    void StartGame() { Call("StartGame", {}); }  // "StartGame" []
    // "DanhBai" [cards] -> bool
    void DanhBai(const std::vector<int32_t>& cards) {
        Call<bool>("DanhBai", [this](bool ok) {
            if (auto* c = Manager()) c->DanhBaiConfirm(ok);
        }, cards);
    }
    void BoLuot() { Call("BoLuot", {}); }  // "BoLuot" []
    // "SortHandCards" [] -> cards
    void SortHandCards() {
        Call<std::vector<typename I::Card>>("SortHandCards", [this](std::vector<typename I::Card> cards) {
            if (auto* c = Manager()) c->SortingCard(cards);
        });
    }

    // The bound table controller while its scene lives.
    I* Manager() const { return Controller<I>(); }

protected:
    // Binds `manager` and registers the pushes in the table's order; `own` registers the game's
    // own pushes right after "startGame".
    void ListenTable(I& manager, const std::function<void()>& own = {}) {
        Bind(manager);
        Route("joinGame", &I::JoinGame);
        Route("playerJoin", &I::PlayerJoin);
        ListenPlayerLeave();
        ListenPlayerOtherDevice();
        Route("updateConnectionStatus", &I::UpdateConnectionStatus);
        Route("startGame", &I::StartGame);
        if (own) own();
        Route("danhBai", &I::DanhBai);
        Route("boLuot", &I::BoLuot);
        Route("allowChanNgay", &I::AllowChanNgay);
        Route("cancelChanNgay", &I::CancelChanNgay);
        Route("endRound", &I::EndRound);
        Route("startActionTimer", &I::StartActionTimer);
        Route("showResult", &I::ShowResult);
        Route("updateAccount", &I::UpdateAccount);
        ListenTableMessage();
        Route("error", &I::Error);
        Route("recieveMessage", &I::RecieveMessage);
        Route("stopHub", &I::StopHub);
        Route("forceLogout", &I::ForceLogout);
    }
};

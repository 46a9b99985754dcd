#pragma once
// CatteHub: the Catte table's hub client ("/catte/hub"), kept by the app core for the whole run.
// It speaks the casino envelope over the casino hub base: on connect and on each currency change
// it enters the game (the reply goes to the table), sends "ShowCard" [card int32, face down bool],
// and forwards the table's pushes. No keep-alive is sent.
//
// Error check of replies and pushes: a negative code shows the casino text of the code for 3.5 s
// and passes nothing on; 0 and positive codes pass the record on. The two leave pushes are passed
// on whatever their code. A push that does not read as its record, or that arrives while no
// table is bound, is logged and skipped. A failure while handling "roomData" is shown as a 10 s
// toast of its message and where it happened.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tables/cards_shedding/catte/ICatteTable.h"
#include "tables/framework/CasinoHub.h"

class CatteHub final : public CasinoHub {
public:
    // Binds the table controller and registers the pushes on the connection Init opened.
    void ClientListener(ICatteTable& manager);
    using CasinoHub::ClientListener;

    void OnConnected(HubConnection& connection) override;
    void OnChangeCurrency(int32_t currencyId) override;

    // "ShowCard": the reply's action goes to `callBackSuccess` unless its code is negative.
    void ShowCard(int32_t value, bool faceDown, std::function<void(const Catte::ActionModel&)> callBackSuccess);

    // The bound table, or none (never bound, or destroyed since).
    ICatteTable* Table() const;

    std::string TypeName() const override { return "CatteHub"; }

    // The error check: true when `code` passes; otherwise the casino error toast.
    static bool Passes(int64_t code);

private:
    // `event` with an enveloped record that reaches `forward` only when its code passes.
    template <class T, class F>
    void Checked(std::string_view event, F forward);

    ICatteTable* manager_ = nullptr;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};

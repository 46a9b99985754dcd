/*
 * Moves gold into the safe and back out, with one view for each direction. Either request runs the
 * same course: check the input, empty it, take a ticket from the gate safe_, send, and let
 * Answered decide whether the answer still counts. Apply then writes the new balances to the
 * shared account data and the labels, while Fail only reports. Both report through Tell, which
 * picks the message line or a toast.
 */
#include "account/PanelDongBang.h"

#include "account/FormFields.h"
#include "account/Visibility.h"
#include "core/AmountInput.h"
#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/rest/Connector.h"
#include "lobby/LayoutKit.h"

using namespace FormFields;
using Platform::Handle;
using Visibility::SetShown;

void PanelDongBang::Start() {
    LayoutKit::Bind(this, btnSealMox, &PanelDongBang::SealBalance);
    LayoutKit::Bind(this, btnOpenSealMox, &PanelDongBang::OpenSealBalance);
    Handle<PanelDongBang> self(this);
    // Both toggles share one listener that ignores the passed value and reads the state afresh, so
    // a change that fires both simply sets the same view twice.
    for (auto* toggle : {&sealMox, &openSealMox})
        if (auto* t = toggle->Get())
            t->OnValueChanged().AddListener(this, [self](bool) {
                if (auto* panel = self.Get()) panel->SwitchSeal();
            });
}

void PanelDongBang::OnEnable() { loadInformation(); }

// Empties labels as well as inputs, so the next showing cannot flash old balances or a used code.
void PanelDongBang::OnDisable() {
    SetShown(notify, false);
    SetShown(panelSealMox, false);
    SetShown(panelOpenSealMox, false);
    for (auto* text : {&accountName, &valueMox, &valueMoxSeal}) SetText(*text, "");
    for (auto* input : {&moxSealValueInput, &moxOpenSealValueInput, &otpInput}) Empty(*input);
}

void PanelDongBang::loadInformation() {
    SetShown(panelSealMox, true);
    SetShown(panelOpenSealMox, false);
    // The toggles are set without notice because the matching views were already chosen above;
    // SwitchSeal need not run.
    if (auto* t = sealMox.Get()) t->SetIsOnWithoutNotify(true);
    if (auto* t = openSealMox.Get()) t->SetIsOnWithoutNotify(false);
    for (auto* input : {&moxSealValueInput, &moxOpenSealValueInput, &otpInput}) Empty(*input);
    ShowBalances();
}

void PanelDongBang::ShowBalances() {
    auto gm = GameManager::Instance();
    if (!gm) return;
    // A part that has not been loaded shows the placeholder, so an unknown balance is not mistaken
    // for zero.
    SetText(valueMox, gm->AccountInfo ? Utils::NumberGroupAll(gm->AccountInfo->GoldBalance) : kPlaceholder);
    const auto& stock = gm->StockAccount;
    SetText(accountName, stock ? stock->UserName.value_or("") : kPlaceholder);
    SetText(valueMoxSeal, stock ? Utils::NumberGroupAll(stock->StockBalance) : kPlaceholder);
}

void PanelDongBang::SwitchSeal() {
    // The view follows sealMox alone; when that toggle is missing or off, the release view is
    // shown.
    const bool seal = sealMox && sealMox->IsOn();
    SetShown(panelSealMox, seal);
    SetShown(panelOpenSealMox, !seal);
    SetShown(notify, false);
}

// Returns an amount from 0 up, or nothing after telling the player why. An empty field gives
// "me-999000"; a text that does not parse, or a negative number such as -5, gives "me-600".
std::optional<int64_t> PanelDongBang::CheckBalanceInput(const Handle<Platform::InputField>& input) {
    const std::string text = Read(input);
    if (text.empty()) {
        SayOutcome(notify, Phrase("me-999000"), false);
        return std::nullopt;
    }
    const std::optional<int64_t> amount = AmountInput::Parse(text);
    if (!amount || *amount < 0) {
        SayOutcome(notify, Phrase("me-600"), false);
        return std::nullopt;
    }
    return amount;
}

void PanelDongBang::SealBalance() {
    ::Connector* connector = Rest();
    auto gm = GameManager::Instance();
    if (!connector || !gm) return;
    const std::optional<int64_t> amount = CheckBalanceInput(moxSealValueInput);
    if (!amount) return;
    // The field is emptied before sending, so a second click meets an empty input and is stopped
    // by CheckBalanceInput instead of locking the same amount twice. After a failure the amount
    // has to be typed again.
    Empty(moxSealValueInput);
    Handle<PanelDongBang> self(this);
    // The ticket is taken before the request leaves, and both callbacks carry it so that Answered
    // can match the answer to this sending.
    const RequestGate::Ticket ticket = safe_.Send(*gm, {});
    connector->LockZul(
        gm->CurrencyId, std::to_string(*amount),
        [self, ticket](const StockBalance& b) {
            if (auto* panel = Answered(self, ticket)) panel->Apply(b, "se49");
        },
        [self, ticket](const std::string& text) {
            if (auto* panel = Answered(self, ticket)) panel->Fail(text);
        });
}

void PanelDongBang::OpenSealBalance() {
    ::Connector* connector = Rest();
    auto gm = GameManager::Instance();
    if (!connector || !gm) return;
    const std::optional<int64_t> amount = CheckBalanceInput(moxOpenSealValueInput);
    if (!amount) return;
    const std::string otp = Read(otpInput);
    // The code is checked before either field is emptied, so a forgotten code does not cost the
    // player the typed amount.
    if (otp.empty()) {
        SayOutcome(notify, Phrase("me-999000"), false);
        return;
    }
    Empty(moxOpenSealValueInput);
    Empty(otpInput);
    // The kind is read now, together with the code it belongs to; without a selector it goes out
    // empty.
    const std::string kind = lsOTP ? lsOTP->Kind() : std::string();
    Handle<PanelDongBang> self(this);
    const RequestGate::Ticket ticket = safe_.Send(*gm, {});
    connector->UnLockZul(
        gm->CurrencyId, std::to_string(*amount), otp, kind,
        [self, ticket](const StockBalance& b) {
            if (auto* panel = Answered(self, ticket)) panel->Apply(b, "se50");
        },
        [self, ticket](const std::string& text) {
            if (auto* panel = Answered(self, ticket)) panel->Fail(text);
        });
}

// Gives the panel back only for an answer that still counts. A destroyed panel and a stale ticket
// both yield null, so callers need a single test; the gate is told of the arrival in either case.
PanelDongBang* PanelDongBang::Answered(const Handle<PanelDongBang>& self, RequestGate::Ticket ticket) {
    PanelDongBang* panel = self.Get();
    if (RequestGate::Arrived(panel ? &panel->safe_ : nullptr, ticket) == RequestGate::Fate::Stale) return nullptr;
    return panel;
}

void PanelDongBang::Tell(const std::string& text, bool success) {
    // The player may have gone to another tab while the safe's answer travelled: the money's
    // outcome still reaches them, as a toast.
    if (GetGameObject()->ActiveInHierarchy()) {
        SayOutcome(notify, text, success);
    } else if (auto gm = GameManager::Instance()) {
        gm->ShowMessage(text, 3.5f);
    }
}

// Takes the answer's figures as new totals, not as the amount moved: with Balance 700 and Stock
// 300, the gold label shows 700 and the safe label 300, whichever direction the request had.
void PanelDongBang::Apply(const StockBalance& b, const char* doneKey) {
    Tell(Phrase(doneKey), true);
    auto gm = GameManager::Instance();
    if (!gm) return;
    // Balances.Take() is asked only when there is an account to write to, and the gold is stored
    // before UpdateAccountInfo, so that call works with the new figure.
    if (gm->AccountInfo && gm->Balances.Take()) {
        gm->AccountInfo->GoldBalance = b.Balance;
        gm->UpdateAccountInfo();
    }
    SetText(valueMox, Utils::NumberGroupAll(b.Balance));
    SetText(valueMoxSeal, Utils::NumberGroupAll(b.Stock));
    // Without a loaded safe record, the first answer creates it with its owner and currency and
    // fills the name label. Later answers skip this and change only the two balances below, which
    // rely on the record existing by then.
    if (!gm->StockAccount) {
        gm->StockAccount.emplace();
        gm->StockAccount->CurrencyID = b.CurrencyID;
        gm->StockAccount->AccountID = b.AccountID;
        gm->StockAccount->UserName = b.UserName;
        SetText(accountName, b.UserName.value_or(""));
    }
    gm->StockAccount->GoldBalance = b.Balance;
    gm->StockAccount->StockBalance = b.Stock;
}

void PanelDongBang::Fail(const std::string& text) { Tell(text, false); }

// Tests the lock view first; "no view" is what remains after OnDisable has hidden both.
std::string PanelDongBang::Describe() const {
    if (Visibility::IsShown(panelSealMox)) return "lock view";
    if (Visibility::IsShown(panelOpenSealMox)) return "release view";
    return "no view";
}

void PanelDongBang::OnCloned(const Platform::CloneMap& map) {
    RemapAll(map, accountName, valueMox, valueMoxSeal, sealMox, openSealMox, panelSealMox, panelOpenSealMox,
             moxSealValueInput, moxOpenSealValueInput, otpInput, btnSealMox, btnOpenSealMox, lsOTP, notify);
}

/*
 * Runs the stake panel: it switches between quick keys and keypad, sends the entered amount to the
 * hub and closes. The amount lives in the table's text for the chosen side, where the keys write
 * it and Bet reads it back. Closing resets those texts, so the amount has to be read first.
 */
#include "minigames/frame/taixiu/DatCuocTaiXiu.h"

#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameHub.h"
#include "minigames/frame/taixiu/BetTaiXiuButton.h"
#include "minigames/frame/taixiu/TaiXiuManager.h"

void DatCuocTaiXiu::Start() {
    LayoutKit::Bind(this, changeMethod, &DatCuocTaiXiu::ChangeMethod);
    LayoutKit::Bind(this, btnBet, &DatCuocTaiXiu::Bet);
    LayoutKit::Bind(this, btnClose, &DatCuocTaiXiu::Close);
}

MiniGameHub* DatCuocTaiXiu::Hub() const {
    return MiniGameHub::Current();
}

Platform::Text* DatCuocTaiXiu::GateText() const {
    const TaiXiuManager* t = table.Get();
    if (!t) return nullptr;
    // Any gate other than 1 resolves to the Tai text.
    return gate == 1 ? t->txtXiuValue.Get() : t->txtTaiValue.Get();
}

void DatCuocTaiXiu::ChangeMethod() {
    // Clearing first keeps an amount entered with one set of keys from carrying over to the other.
    if (auto* text = GateText()) text->SetText("");
    isQuickChosse = !isQuickChosse;
    if (auto* quick = panelQuickChosse.Get()) quick->SetActive(isQuickChosse);
    if (auto* keypad = panelInputBet.Get()) keypad->SetActive(!isQuickChosse);
    if (auto* label = txtChangeMethod.Get())
        label->SetText(VerrinLocalization::GetTranslationText(isQuickChosse ? "tx40" : "tx7"));
}

void DatCuocTaiXiu::Bet() {
    Platform::Text* text = GateText();
    // An empty text sends nothing and leaves the panel open.
    if (!text || text->GetText().empty()) return;
    const int64_t amount = BetTaiXiuButton::AmountOf(text->GetText());
    auto gm = GameManager::Instance();
    if (MiniGameHub* hub = Hub()) {
        hub->SetBet(gm ? gm->CurrencyId : 1, betType, gate, amount);
        // The table is told to expect the echo only when a bet was handed to the hub.
        if (TaiXiuManager* t = table.Get()) t->AwaitStakeEcho();
    }
    Close();
}

// Both sides are reset, not just the chosen one.
void DatCuocTaiXiu::Close() {
    if (TaiXiuManager* t = table.Get()) {
        if (auto* xiu = t->txtXiuValue.Get()) xiu->SetText("0");
        if (auto* tai = t->txtTaiValue.Get()) tai->SetText("0");
    }
    GetGameObject()->SetActive(false);
}

void DatCuocTaiXiu::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&changeMethod, &btnBet, &btnClose}) map.Remap(*h);
    map.Remap(txtChangeMethod);
    map.Remap(panelQuickChosse);
    map.Remap(panelInputBet);
    map.Remap(table);
}

std::string DatCuocTaiXiu::Describe() const {
    return std::string("gate ") + (gate == 1 ? "Xiu" : gate == 2 ? "Tai" : "none") + ", bet type " + std::to_string(betType) +
           (isQuickChosse ? ", quick keys" : ", keypad");
}

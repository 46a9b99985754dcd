/*
 * Switches one gate between its betting, won and lost looks and works out its final badge. The
 * board fills extend and mutiExtend during the result phase, ShowLastExtend combines them, and
 * ResetNewGame zeroes both for the next session.
 */
#include "minigames/session/baucua/BetGateBauCua.h"

#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/MoneyBetImageBauCuaManager.h"

using Cells::SetShown;

void BetGateBauCua::Start() {
    // The window layout leaves img empty, so it becomes the picture on the gate's own object.
    // Until then Paint colours the animal alone.
    if (!img) img = Platform::Handle<Platform::Image>(GetGameObject()->GetComponent<Platform::Image>());
}

void BetGateBauCua::ResetNewGame() {
    Cells::SetText(txtTotalMoneyBet, "0");
    Cells::SetText(txtMyMoneyBet, "0");
    if (auto* stack = GetGameObject()->GetComponent<MoneyBetImageBauCuaManager>()) stack->ResetNewGame();
    extend = 0;
    mutiExtend = 0;
    ShowNormalGate();
    DisableExtend();
}

void BetGateBauCua::Paint(Platform::Color color) {
    for (auto* h : {&imgAvatarGate, &img})
        if (auto* image = h->Get()) image->SetColor(color);
}

void BetGateBauCua::ShowLoseGate() { Paint(Grey); }

void BetGateBauCua::ShowWinGate() {
    SetShown(effect, true);
    Paint({1, 1, 1, 1});
}

void BetGateBauCua::ShowNormalGate() {
    SetShown(effect, false);
    Paint({1, 1, 1, 1});
}

void BetGateBauCua::Extend(int32_t multiplyNumber, bool) {
    // Hiding all the badges first keeps at most one showing, and makes a value such as 1 end with
    // none.
    DisableExtend();
    switch (multiplyNumber) {
    case 2: SetShown(imgX2, true); break;
    case 3: SetShown(imgX3, true); break;
    case 4: SetShown(imgX4, true); break;
    case 6: SetShown(imgX6, true); break;
    case 9: SetShown(imgX9, true); break;
    default: break;
    }
}

void BetGateBauCua::DisableExtend() {
    for (auto* h : {&imgX2, &imgX3, &imgX4, &imgX6, &imgX9}) SetShown(*h, false);
}

void BetGateBauCua::ShowLastExtend() {
    // With bonus 2 and two dice the badge becomes x4. Without a bonus two dice show x2, while one
    // die or none clears the badge.
    if (extend != 0) {
        if (mutiExtend >= 1) Extend(mutiExtend * extend);  // with no die the run's badge stays
    } else {
        Extend(mutiExtend);
    }
}

int32_t BetGateBauCua::Badge() const {
    const std::pair<const Platform::Handle<Platform::GameObject>*, int32_t> badges[] = {
        {&imgX2, 2}, {&imgX3, 3}, {&imgX4, 4}, {&imgX6, 6}, {&imgX9, 9}};
    for (auto& [h, value] : badges)
        if (Cells::ShownSelf(*h)) return value;
    return 0;
}

void BetGateBauCua::OnCloned(const Platform::CloneMap& map) {
    map.Remap(imgAvatarGate);
    map.Remap(img);
    map.Remap(txtTotalMoneyBet);
    map.Remap(txtMyMoneyBet);
    for (auto* h : {&imgX2, &imgX3, &imgX4, &imgX6, &imgX9, &effect}) map.Remap(*h);
}

std::string BetGateBauCua::Describe() const {
    const Platform::Image* picture = imgAvatarGate.Get();
    // A lost picture has red 0.5 and a plain or won one has 1, so 0.75 separates them.
    const bool grey = picture && picture->GetColor().r < 0.75f;
    // A plain gate (betting, no mark, no badge) says nothing.
    std::string d = Cells::ShownSelf(effect) ? "won" : grey ? "lost" : "";
    if (const int32_t badge = Badge()) d += (d.empty() ? "" : ", ") + std::string("badge x") + std::to_string(badge);
    return d;
}

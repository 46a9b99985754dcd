/*
 * Writes the jackpot figures into three texts that Build creates empty; each LoadInformation
 * replaces all three from one record, and Describe reads them back from the texts.
 */
#include "tables/casino_a/sicbo/SicboCasinoJackpot.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"

void SicboCasinoJackpot::LoadInformation(const JackpotDTO* jackpot) {
    // Without a record the last figures stay on view instead of being blanked.
    if (!jackpot) return;
    if (auto* t = txtJackpotAll.Get()) t->SetText(Utils::NumberGroup(jackpot->JackpotFund));
    if (auto* t = txtJackpotRoom.Get()) t->SetText(Utils::NumberGroup(jackpot->JackpotValue));
    if (auto* t = txtJackpotPercent.Get()) t->SetText(jackpot->RateText());
}

SicboCasinoJackpot* SicboCasinoJackpot::Build(Platform::GameObject* parent) {
    auto* panel = Platform::GameObject::Create("PanelJackpot", parent);
    auto* jackpot = panel->AddComponent<SicboCasinoJackpot>();
    jackpot->txtJackpotAll = LayoutKit::AddText(panel, "TxtJackpotAll", "");
    jackpot->txtJackpotRoom = LayoutKit::AddText(panel, "TxtJackpotRoom", "");
    jackpot->txtJackpotPercent = LayoutKit::AddText(panel, "TxtJackpotPercent", "");
    // Each figure's caption: the fund, the prize and the share of each stake.
    LayoutKit::AddPhraseText(jackpot->txtJackpotAll->GetGameObject(), "Caption", "cscap7");
    LayoutKit::AddPhraseText(jackpot->txtJackpotRoom->GetGameObject(), "Caption", "cscap8");
    LayoutKit::AddPhraseText(jackpot->txtJackpotPercent->GetGameObject(), "Caption", "cscap9");
    return jackpot;
}

std::string SicboCasinoJackpot::Describe() const {
    // A missing text reads as an empty string, so the line keeps its shape.
    auto text = [](const Platform::Handle<Platform::Text>& t) { return t.Get() ? t->GetText() : std::string(); };
    return "jackpot fund " + text(txtJackpotAll) + " room " + text(txtJackpotRoom) + " rate " + text(txtJackpotPercent);
}

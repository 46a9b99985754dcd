/*
 * Shows the coin round in two states chosen by the match phase: the toss animation alone, or both
 * coins with the result and the win effect. The two face pictures are taken from the coin images
 * themselves, so Start has to read them before ShowRandomGame first writes a sprite.
 */
#include "minigames/session/oantuti/OanTuTiRandomGameManager.h"

#include "core/Utils.h"
#include "minigames/frame/Cells.h"
#include "minigames/session/oantuti/OttAccount.h"
#include "platform/engine/core/Transform.h"

using Model::OanTuTi::OTT_MATCH_PHRASE;

void OanTuTiRandomGameManager::Start() {
    if (_spritesTaken) return;
    // From here on the coin images may carry either face, so a second read could store a swapped
    // picture as gold or silver.
    _spritesTaken = true;
    if (auto* i = imgMyCoin.Get()) goldSprite = i->GetSprite();
    if (auto* i = imgEnemyCoin.Get()) silverSprite = i->GetSprite();
}

void OanTuTiRandomGameManager::ShowRandomGame(const Model::OanTuTi::OttMatch& match) {
    // The panel may be asked to show a match before its own Start has run; the flag makes the
    // repeated call harmless.
    Start();
    const bool tossing = match.PhraseStatus == OTT_MATCH_PHRASE::PLAYING_RANDOM;
    Cells::SetShown(animationCoin, tossing);
    for (auto* h : {&imgMyCoin, &imgEnemyCoin, &imgResult}) Cells::SetShown(*h, !tossing);
    Cells::SetShown(effectWin, !tossing);
    if (tossing) return;
    for (const auto& player : match.Players) {
        const bool mine = OttAccount::IsMe(player.AccountID);
        Platform::Image* coin = (mine ? imgMyCoin : imgEnemyCoin).Get();
        Cells::SetText(mine ? txtMyName : txtEnemyName, Utils::EscapeRichText(player.Nickname));
        const std::vector<Model::OanTuTi::OttPlayResult>* entries = match.ResultsOf(player.AccountID);
        if (!entries) continue;  // that side keeps its coin
        // The latest entry: the one whose round is the number of the player's entries.
        const Model::OanTuTi::OttPlayResult* latest = nullptr;
        // With 4 entries the one marked round 4 is taken, wherever it stands in the list. If no
        // entry has that number, the side keeps its coin.
        for (const Model::OanTuTi::OttPlayResult& r : *entries)
            if (r.Round == entries->size()) latest = &r;
        if (!latest || !coin) continue;
        const Platform::SpritePtr& face = latest->Value == OTT_PLAY_RESULT::XU_NGUA ? goldSprite : silverSprite;
        coin->SetSprite(face);
        // Both sides get their face above, but just an entry marked IsRandom goes on to set the
        // result image and move the effect.
        if (!latest->IsRandom) continue;
        if (auto* result = imgResult.Get()) result->SetSprite(face);
        if (auto* effect = effectWin.Get())
            effect->GetTransform()->SetAnchoredPosition(coin->GetGameObject()->GetTransform()->AnchoredPosition());
    }
}

void OanTuTiRandomGameManager::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&imgMyCoin, &imgEnemyCoin, &imgResult}) map.Remap(*h);
    map.Remap(txtMyName);
    map.Remap(txtEnemyName);
    map.Remap(animationCoin);
    map.Remap(effectWin);
}

std::string OanTuTiRandomGameManager::Describe() const {
    if (Cells::ShownSelf(animationCoin)) return "tossing";
    const auto* result = imgResult.Get();
    const auto& face = result ? result->GetSprite() : nullptr;
    // A picture other than the gold one counts as face down, even one the image had before a
    // result was written.
    return std::string("result ") + (!face ? "none" : face == goldSprite ? "face up" : "face down");
}

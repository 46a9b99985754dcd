/*
 * Turns a seat's cards from back to face and shows the picture for their score. FlipCards is a
 * coroutine of two quarter turns that changes each picture while the card is edge-on. It hides the
 * score as it starts, so ShowScore belongs after it. Backs and faces come from the live table;
 * score pictures come from SpRanks or, for special hands, from the localisation.
 */
#include "tables/cards_showdown/ba_cay/ThreeCardCardManager.h"

#include "core/VerrinLocalization.h"
#include "platform/engine/animation/Tweens.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "tables/cards_showdown/ba_cay/ThreeCardManager.h"

namespace {
Platform::SpritePtr LocalisedSprite(const char* phrase, std::string* reason) {
    const std::any object = VerrinLocalization::GetTranslationObject(phrase);
    // The translation arrives as std::any; another type or an empty sprite counts as missing. The
    // caller may pass null for the reason.
    if (const auto* sprite = std::any_cast<Platform::SpritePtr>(&object); sprite && *sprite) return *sprite;
    if (reason) *reason = std::string("no picture for the phrase ") + phrase;
    return nullptr;
}
Platform::SpritePtr Entry(const std::vector<Platform::SpritePtr>& ranks, int32_t score, std::string* reason) {
    // The list starts at score 1, so score 10 is entry 9. A score of 0 or one past the end gives
    // null and a reason.
    if (score >= 1 && static_cast<size_t>(score) <= ranks.size()) return ranks[static_cast<size_t>(score) - 1];
    if (reason) *reason = "no score picture for " + std::to_string(score);
    return nullptr;
}
}  // namespace

Platform::SpritePtr ThreeCardCardManager::ScoreSprite(bool baCay, int32_t score, BaCay::BaCayRank rank,
                                                      const std::vector<Platform::SpritePtr>& ranks, std::string* reason) {
    if (baCay) {
        // Any score of 10 or more shows the picture for 10, unless the rank is MUOI_AT_RO, which
        // has its own localised picture.
        if (score >= 10)
            return rank == BaCay::BaCayRank::MUOI_AT_RO ? LocalisedSprite(TenWithDiamondAce, reason) : Entry(ranks, 10, reason);
        return Entry(ranks, score, reason);
    }
    if (score != 0) return Entry(ranks, score, reason);
    // Outside Ba Cay the rank is compared as a bare number: with a score of 0, rank 1 picks the
    // ThreeFaces phrase and any other rank picks Nothing.
    return LocalisedSprite(static_cast<int32_t>(rank) == 1 ? ThreeFaces : Nothing, reason);
}

// The cards are taken by value because the coroutine is suspended between the turns and the
// caller's list may be gone by then.
Platform::Routine ThreeCardCardManager::FlipCards(std::vector<BaCay::Card> cards) {
    if (auto* rank = ImgRank.Get()) rank->GetGameObject()->SetActive(false);
    // An empty hand or a face-down first card ends here, with the score already hidden and the
    // card pictures untouched.
    if (cards.empty() || cards[0].OrdinalValue < 0) co_return;
    auto table = ThreeCardManager::Instance();
    const auto images = Cards();
    Platform::Tween last;
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        images[i]->SetSprite(table.IsAlive() ? table->CardHide : nullptr);
        // Each card starts turned away at -180 degrees and goes through -90 to 0; its tilt is
        // repeated in every rotation so that the turn does not straighten it.
        images[i]->GetTransform()->SetLocalEulerAngles({0, -180, Tilts[i]});
        last = Platform::Tweens::LocalRotate(images[i]->GetTransform(), {0, -90, Tilts[i]}, HalfTurnSeconds);
    }
    // The tweens start together and last equally long, so waiting for the last one covers them
    // all.
    co_await last;
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i]) continue;
        // An image without a card gets -1, the face-down value, so a short hand does not read past
        // its end.
        const int32_t ordinal = i < cards.size() ? cards[i].OrdinalValue : -1;
        // At -90 degrees the card is edge-on, which hides the change of picture. The table is
        // checked again because it may have gone during the wait.
        images[i]->SetSprite(table.IsAlive() ? table->CardFace(ordinal) : nullptr);
        last = Platform::Tweens::LocalRotate(images[i]->GetTransform(), {0, 0, Tilts[i]}, HalfTurnSeconds);
    }
    co_await last;
}

void ThreeCardCardManager::ShowScore(int32_t score, BaCay::BaCayRank rank) {
    auto* image = ImgRank.Get();
    if (!image) return;
    auto table = ThreeCardManager::Instance();
    std::string reason;
    // Without a live table the score is read by the Ba Cay rules.
    Platform::SpritePtr sprite = ScoreSprite(!table.IsAlive() || table->IsBaCay(), score, rank, SpRanks, &reason);
    if (!sprite) {
        Platform::Log::Warning("ThreeCardCardManager: " + reason);
        // Hidden so that an earlier score does not stay up beside the new cards.
        image->GetGameObject()->SetActive(false);
        return;
    }
    image->SetSprite(std::move(sprite));
    // Fits the image to the new sprite, as the score pictures need not share one size.
    image->SetNativeSize();
    image->GetGameObject()->SetActive(true);
}

std::string ThreeCardCardManager::Describe() const {
    std::string out = "cards";
    // A dash stands for a missing image or one without a sprite, so each card keeps its place in
    // the text.
    for (auto* image : Cards()) out += " " + (image && image->GetSprite() ? image->SpriteName() : std::string("-"));
    if (auto* rank = ImgRank.Get(); rank && rank->GetGameObject()->ActiveSelf()) out += " score " + rank->SpriteName();
    return out;
}

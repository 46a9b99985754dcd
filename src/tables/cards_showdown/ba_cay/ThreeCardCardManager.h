#pragma once
// ThreeCardCardManager: a seat's three-card view: turns a hand face up in two half-turns (the back
// during the first, the face during the second; 1 s in all) and shows the hand's score as an image.
// Faces come from the table's face list of the current game; a score without a picture shows no
// image.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_showdown/ba_cay/Card.h"

class ThreeCardCardManager : public Platform::Component {
public:
    static constexpr float Tilts[3] = {10, 0, -10};
    static constexpr float HalfTurnSeconds = 0.5f;
    static constexpr const char* TenWithDiamondAce = "10_AtCu";  // localised sprites
    static constexpr const char* ThreeFaces = "Ba_Tien";
    static constexpr const char* Nothing = "Bu";

    Platform::Handle<Platform::Image> Card1, Card2, Card3, ImgRank;
    std::vector<Platform::SpritePtr> SpRanks;  // entry n - 1 shows score n; entry 9 shows 10

    // The score picture of a Ba Cay (`baCay`) or Bai Cao hand: an entry of `ranks` or a localised
    // sprite; none (and *reason says why) for a score outside the pictures.
    static Platform::SpritePtr ScoreSprite(bool baCay, int32_t score, BaCay::BaCayRank rank,
                                           const std::vector<Platform::SpritePtr>& ranks, std::string* reason = nullptr);

    // Turns the three cards face up; a face-down first card leaves them as they are.
    Platform::Routine FlipCards(std::vector<BaCay::Card> cards);
    void ShowScore(int32_t score, BaCay::BaCayRank rank);

    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardCardManager"; }

private:
    std::vector<Platform::Image*> Cards() const { return {Card1.Get(), Card2.Get(), Card3.Get()}; }
};

#pragma once
// MauBinhPlayerCardManager: a seat's thirteen cards as three rows (5, 5 and 3) with the row-result
// image of the compare steps. The images are collected by name when the rows wake (and again
// before drawing while the lists are empty); row 2 is collected in reverse, so hand slot 5 is
// drawn on "Card (9)" and slot 9 on "Card (5)". A hand that is not 13 cards of ordinals 0..51 is
// logged and not drawn: the rows keep what they show.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimationControl.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_showdown/mau_binh/MauBinhResult.h"

class MauBinhPlayerCardManager : public Platform::Component {
public:
    static constexpr int HandSize = 13;
    static constexpr float ResultGap = 112;

    // The image of hand slot `slot` (0..12); none before collecting or out of range.
    Platform::Image* SlotImage(int slot) const;
    Platform::Image* ResultImage() const { return _imgResultChi.Get(); }

    void PlayEffectSort();
    void StopEffectSort();
    void BlearAllChi(bool dim);
    void HideAllChi();
    void ShowAllChi();
    void MapHandCard(const std::vector<MauBinh::Card>& cards);
    void MapHandCard(const std::vector<int32_t>& ordinals);
    void ShowFlipCard(const std::vector<MauBinh::Card>& cards);
    // A compare step's row: the others grey, the compared row turned up; the result image of
    // `entry` (none: no image) at steps below 3.
    void ShowFlipCardSoChi(int step, const std::vector<MauBinh::Card>& cards, const MauBinh::MauBinhResult* entry);
    void ShowCardHide();
    bool IsShown() const;

    // The rows of a seat laid out under `parent` ("MauBinhHandCard": "Chi1", "Chi2", "Chi3" with
    // their card images, "ImgResultChi" and the sort animation).
    static MauBinhPlayerCardManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "MauBinhPlayerCardManager"; }

protected:
    void Awake() override { Collect(); }

private:
    void Collect();
    bool Collected() const { return !_imgCardsChi1.empty() && _imgCardsChi1.front().IsAlive(); }
    void SetShown(bool shown);
    // The rows shown in white for a whole hand; false (logged) for anything else or without a table.
    bool ShowWholeHand(const std::vector<int32_t>& ordinals);

    Platform::Handle<Platform::GameObject> _chi1, _chi2, _chi3;
    std::vector<Platform::Handle<Platform::Image>> _imgCardsChi1, _imgCardsChi2, _imgCardsChi3;
    Platform::Handle<Platform::Image> _imgResultChi;
    Platform::Handle<AnimationControl> _animationControl;
};

/*
 * Redraws the rows of dice from the list, whose first entry is taken as the latest. Every row is
 * hidden first and only those with a session are shown again, so a shorter list leaves no old rows
 * behind.
 */
#include "minigames/session/baucua/SoiCauBauCuaType2.h"

#include <algorithm>

#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaDice.h"
#include "platform/engine/core/Transform.h"

namespace {

constexpr Platform::Color kSoiCauWhite{1, 1, 1, 1};

}  // namespace

void SoiCauBauCuaType2::UpdateSoiCau(const std::vector<GameHistoryBauCua>& list) {
    for (auto& h : lsHistoryBauCua) Cells::SetShown(h, false);
    GetGameObject()->GetTransform()->SetLocalPosition({0, 0, 0});
    // With 25 sessions and 10 rows, the first 10 sessions are drawn.
    const size_t rows = std::min(list.size(), lsHistoryBauCua.size());
    for (size_t r = 0; r < rows; ++r) {
        LineHistoryBauCua* line = lsHistoryBauCua[r].Get();
        if (!line) continue;
        line->GetGameObject()->SetActive(true);
        const GameHistoryBauCua& entry = list[r];
        // Rows are reused, so each ground is reset before the multiplier colours; otherwise an
        // earlier orange or red would stay.
        for (auto& h : line->lsBackground)
            if (auto* bg = h.Get()) bg->SetColor(r == 0 ? Latest : kSoiCauWhite);
        const std::vector<int> faces = BauCuaDice::Faces(entry.DiceData);
        for (size_t i = 0; i < line->lsImageResult.size(); ++i) {
            const int face = i < faces.size() ? faces[i] : 0;
            if (auto* image = line->lsImageResult[i].Get())
                image->SetSprite(face > 0 && static_cast<size_t>(face) <= lsSprite.size() ? lsSprite[face - 1] : nullptr);
            // Dice "2,2,5" with LocationID 2 and Extend 3 turn both twos red. Testing for face 0
            // keeps an empty die from matching a LocationID of 0.
            if (face == 0 || face != entry.LocationID || i >= line->lsBackground.size()) continue;
            if (auto* bg = line->lsBackground[i].Get()) {
                if (entry.Extend == 2) bg->SetColor(Orange);
                else if (entry.Extend == 3) bg->SetColor(Red);
            }
        }
    }
}

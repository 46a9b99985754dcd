/*
 * Counts for each gate the sessions in which it came up and writes the number and the bar length.
 * Each update counts the whole list afresh, so nothing carries over from the last one.
 */
#include "minigames/session/baucua/SoiCauBauCuaType1.h"

#include "minigames/frame/Cells.h"
#include "minigames/session/baucua/BauCuaDice.h"

void SoiCauBauCuaType1::UpdateSoiCau(const std::vector<GameHistoryBauCua>& list) {
    int counts[BauCuaDice::Gates] = {};
    for (const GameHistoryBauCua& entry : list) {
        // Marks are kept per session: dice "2,2,5" add one to gate 2 and one to gate 5.
        bool seen[BauCuaDice::Gates] = {};
        for (int face : BauCuaDice::Faces(entry.DiceData))
            if (face > 0) seen[face - 1] = true;
        for (int g = 0; g < BauCuaDice::Gates; ++g) counts[g] += seen[g] ? 1 : 0;
    }
    for (size_t g = 0; g < BauCuaDice::Gates; ++g) {
        if (g < lsResultCount.size()) Cells::SetText(lsResultCount[g], std::to_string(counts[g]));
        // 37 sessions of 100 fill the bar to 0.37.
        if (g < lsImageCount.size())
            if (auto* bar = lsImageCount[g].Get()) bar->SetFillAmount(static_cast<float>(counts[g]) / FullBar);
    }
}

void SoiCauBauCuaType1::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : lsResultCount) map.Remap(h);
    for (auto& h : lsImageCount) map.Remap(h);
}

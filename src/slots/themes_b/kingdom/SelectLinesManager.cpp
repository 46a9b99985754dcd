/*
 * Ties the shared line picker to this theme's line list, sound and pictures.
 */
#include "slots/themes_b/kingdom/SelectLinesManager.h"

#include "platform/engine/core/Transform.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

// The text is copied, but the returned list is the view manager's own, so changes through the
// pointer reach it. Null means there is no view.
std::vector<int32_t>* SelectLinesManager::TakeLines(std::string& text) {
    ViewManager* view = View.Get();
    if (!view) return nullptr;
    text = view->StrLastLines;
    return &view->LastLines;
}

void SelectLinesManager::PlaySelect() {
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Select_Line);
}

void SelectLinesManager::Place(SlotLineObject& line, size_t index) {
    // The container lays the toggles out.
    line.GetTransform()->SetLocalScale({1, 1, 1});
    line.GetTransform()->SetLocalPosition({0, 0, 0});
    // The cast is unchecked, so the picker's toggles must be LineObject.
    auto& own = static_cast<LineObject&>(line);
    own.activeSprite = ListImageLineActive[index];
    own.inactiveSprite = ListImageLineInActive[index];
}

}  // namespace RoruDozadodOvo

/*
 * Ties the shared line picker to the Ocean theme: it takes the starting lines from the view
 * manager and passes the chosen count to the menu and the chosen list to the normal game. Each
 * handle is checked before use, so a missing target skips that step.
 */
#include "slots/themes_b/ocean/SelectLinesManager.h"

#include "platform/engine/core/Transform.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/ViewManager.h"

namespace Ocean::Managers {

void SelectLinesManager::Awake() {
    Instance = Platform::Handle<SelectLinesManager>(this);
    SlotLinePicker::Awake();
}

bool SelectLinesManager::PlayReal() const { return MenuManager::IsPlayReal; }

// Returns a pointer to the view manager's own list, not a copy, so a change made through it
// changes LastLines. Null means there is nothing to take, and text is then left untouched.
std::vector<int32_t>* SelectLinesManager::TakeLines(std::string& text) {
    View::ViewManager* view = viewManager.Get();
    if (!view || !view->IsJoinGame) return nullptr;
    text = view->StrLastLines;
    return &view->LastLines;
}

void SelectLinesManager::SetNumberLine(int32_t count) {
    if (MenuManager* menu = Menu.Get()) menu->SetNumberLine(count);
}

void SelectLinesManager::SetListLines(const std::string& lines) {
    if (NormalGameManager* normal = Normal.Get()) normal->SetListLines(lines);
}

void SelectLinesManager::PlaySelect() {
    if (auto sounds = SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Select_Line);
}

// Index 7 gives column 2 and row 1, so x is 120 + 340 = 460 and y is -40 - 115 = -155. The index
// must stay below SlotPayLines::Count, the size of the picture array.
void SelectLinesManager::Place(SlotLineObject& line, size_t index) {
    // Four rows of five.
    const float column = static_cast<float>(index % 5), row = static_cast<float>(index / 5);
    line.GetTransform()->SetLocalScale({1.1f, 1.1f, 1});
    line.GetTransform()->SetLocalPosition({120 + 170 * column, -40 - 115 * row, 0});
    if (auto* image = line.lineImage.Get()) image->SetSprite(ListImageLine[index]);
}

// With the flag cleared, TakeLines returns null until it is set again.
void SelectLinesManager::OnClosed() {
    if (View::ViewManager* view = viewManager.Get()) view->IsJoinGame = false;
}

}  // namespace Ocean::Managers

#pragma once
// SelectLinesManager: the Ocean pay-line picker (the shared picker): four rows of five toggles,
// each lighting its own highlight when chosen. A real-play showing takes up the view manager's
// line list only after a join (the view manager's IsJoinGame, which closing clears); otherwise
// the picker shows what it last held.

#include <array>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "slots/themes_b/SlotLinePicker.h"

namespace Ocean {
namespace View {
class ViewManager;
}
namespace Managers {

class MenuManager;
class NormalGameManager;

// An Ocean line toggle: its picture, and a highlight shown while it is chosen.
class LineObject : public SlotLineObject {
public:
    Platform::Handle<Platform::GameObject> highlight;

    void OnCloned(const Platform::CloneMap& map) override {
        SlotLineObject::OnCloned(map);
        map.Remap(highlight);
    }

protected:
    void Look(bool chosen) override {
        if (auto* go = highlight.Get()) go->SetActive(chosen);
    }
};

class SelectLinesManager : public SlotLinePicker {
public:
    static inline Platform::Handle<SelectLinesManager> Instance;

    std::array<Platform::SpritePtr, SlotPayLines::Count> ListImageLine;
    Platform::Handle<View::ViewManager> viewManager;
    Platform::Handle<MenuManager> Menu;
    Platform::Handle<NormalGameManager> Normal;

    void onClickAll() { OnClickAll(); }
    void onClickCancel() { OnClickCancel(); }
    void Close() { OnClickClose(); }

protected:
    void Awake() override;
    bool PlayReal() const override;
    std::vector<int32_t>* TakeLines(std::string& text) override;
    void SetNumberLine(int32_t count) override;
    void SetListLines(const std::string& lines) override;
    void PlaySelect() override;
    void Place(SlotLineObject& line, size_t index) override;
    void OnClosed() override;
};

}  // namespace Managers
}  // namespace Ocean

#pragma once
// SelectLinesManager: the Gold Kingdom pay-line picker (the shared picker): toggles laid out by
// their container, each with the line's chosen and not-chosen pictures. Every real-play showing
// takes up the view manager's line list.

#include <array>

#include "platform/engine/assets/Sprite.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_b/SlotLinePicker.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/LineObject.h"

namespace RoruDozadodOvo {

class ViewManager;

class SelectLinesManager : public SlotLinePicker {
public:
    static inline Platform::Handle<SelectLinesManager> Instance;

    std::array<Platform::SpritePtr, SlotPayLines::Count> ListImageLineActive, ListImageLineInActive;
    Platform::Handle<ViewManager> View;
    SlotRef<IKingdomMenu> Menu;
    SlotRef<INormalGame> NormalGame;

protected:
    void Awake() override {
        Instance = Platform::Handle<SelectLinesManager>(this);
        SlotLinePicker::Awake();
    }
    bool PlayReal() const override { return IKingdomMenu::IsPlayReal; }
    std::vector<int32_t>* TakeLines(std::string& text) override;
    void SetNumberLine(int32_t count) override {
        if (Menu) Menu->SetNumberLine(count);
    }
    void SetListLines(const std::string& lines) override {
        if (NormalGame) NormalGame->SetListLines(lines);
    }
    void PlaySelect() override;
    void Place(SlotLineObject& line, size_t index) override;
};

}  // namespace RoruDozadodOvo

#pragma once
// SelectLinesManager: the Gold Kingdom pay-line picker: twenty line toggles and the shortcuts all,
// even, odd and none. Each change shows the line count and total bet through the game menu; the
// close button stores the choice, in the order it was made, as the comma list real spins send.
// In real play the picker edits the view manager's own line list, so reopening it shows the lines
// chosen before; in trial play it shows all twenty lines chosen and edits nothing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_b/SlotPayLines.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/LineObject.h"

namespace RoruDozadodOvo {

class ViewManager;

class SelectLinesManager : public Platform::Component {
public:
    using Button = Platform::Handle<Platform::Button>;
    static inline Platform::Handle<SelectLinesManager> Instance;

    Platform::Handle<Platform::GameObject> PanelContent;
    // The template of a line toggle: a button with a LineObject.
    Platform::Handle<LineObject> PrefabBtn;
    std::array<Platform::Handle<LineObject>, SlotPayLines::Count> listLineObject;
    // The list in use: the view manager's in real play.
    std::vector<int32_t>* listSelectedLines = &ownLines_;
    std::string strListSelectedLines;
    std::array<Platform::SpritePtr, SlotPayLines::Count> ListImageLineActive, ListImageLineInActive;
    Button BtnAll, BtnChan, BtnLe, BtnCancel, BtnClose;
    Platform::Handle<ViewManager> View;
    SlotRef<IKingdomMenu> Menu;
    SlotRef<INormalGame> NormalGame;
    int32_t _numberLine = 0;

    void AddLineItem();
    void OnClickOneLine();
    void OnClickAll();
    void OnClickChan();
    void OnClickLe();
    void OnClickCancel();
    void OnClickClose();

    std::string Describe() const override;
    std::string TypeName() const override { return "SelectLinesManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<SelectLinesManager>(this); }
    void Start() override;
    void OnEnable() override;

private:
    // Empties the list and chooses the lines `pick` accepts, in order; `used` is the shortcut.
    void Shortcut(const Button& used, bool (*pick)(int32_t line));
    void SetShortcuts(const Button& except);
    LineObject* Line(int32_t number) const;

    std::vector<int32_t> ownLines_;
};

}  // namespace RoruDozadodOvo

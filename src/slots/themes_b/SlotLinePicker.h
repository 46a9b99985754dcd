#pragma once
// SlotLinePicker: a second-family theme's pay-line picker: twenty line toggles and the shortcuts
// all, even, odd and none. Each change shows the line count and total bet through the theme's
// menu; closing stores the choice, in the order it was made, as the comma list real spins send.
// In real play a showing takes up the view manager's line list itself (so the picker edits it and
// reopening shows the lines chosen before) when the theme allows it; in trial play all twenty
// lines show chosen and nothing is edited. The theme says how toggles are laid out and reaches
// its menu, normal game and sounds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "slots/themes_b/SlotLineObject.h"
#include "slots/themes_b/SlotPayLines.h"

class SlotLinePicker : public Platform::Component {
public:
    using Button = Platform::Handle<Platform::Button>;

    Platform::Handle<Platform::GameObject> PanelContent;
    // The template of a line toggle: a button with the theme's line object.
    Platform::Handle<SlotLineObject> PrefabBtn;
    std::array<Platform::Handle<SlotLineObject>, SlotPayLines::Count> listLineObject;
    // The list in use: the view manager's once a real-play showing took it up.
    std::vector<int32_t>* listSelectedLines = &ownLines_;
    std::string strListSelectedLines;
    Button BtnAll, BtnChan, BtnLe, BtnCancel, BtnClose;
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
    // The buttons are wired as the picker first shows (it is built hidden), not a frame later: a
    // tap in the frame it opens acts.
    void Awake() override;
    void OnEnable() override;

    // ---- the theme's part ----
    virtual bool PlayReal() const = 0;
    // The view manager's line list and its text for a real-play showing, or none when the
    // showing keeps the picker's own state.
    virtual std::vector<int32_t>* TakeLines(std::string& text) = 0;
    virtual void SetNumberLine(int32_t count) = 0;
    virtual void SetListLines(const std::string& lines) = 0;
    virtual void PlaySelect() = 0;
    // Toggle `index` (0..19) made from the template.
    virtual void Place(SlotLineObject& line, size_t index) = 0;
    virtual void OnClosed() {}

private:
    // Empties the list and chooses the lines `pick` accepts, in order; `used` is the shortcut.
    void Shortcut(const Button& used, bool (*pick)(int32_t line));
    void SetShortcuts(const Button& except);
    SlotLineObject* Line(int32_t number) const;

    std::vector<int32_t> ownLines_;
};

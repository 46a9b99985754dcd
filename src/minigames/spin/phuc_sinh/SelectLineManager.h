#pragma once
// SelectLineManager: the pay-line picker of the Phuc Sinh window: twenty line entries to toggle,
// with even, odd, all and none. Closing it stores the choice ("1,3,5" style, "" for none) in the
// Phuc Sinh settings record, so that it outlives the window and serves the background auto spin,
// and in the window's lines. Hiding it (closed or with the window) recolours the window's line
// markers by the stored choice; toggles that were not closed in store nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

class PhucSinhManager;

namespace PhucSinh {

class SelectLineManager;

// One line of the picker.
class LineEntry : public Platform::Component {
public:
    Platform::Handle<Platform::Image> ImgIconSmall, ImgIconBig;
    Platform::Handle<SelectLineManager> Picker;
    int ID = 0;  // the line number 1..20
    bool isSelect = false;

    void Select();
    void Active();
    void InActive();
    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "LineEntry"; }
};

class SelectLineManager : public Platform::Component {
public:
    static constexpr int Lines = 20;
    static constexpr Platform::Color lineSelected_Color{13 / 255.f, 174 / 255.f, 0, 1};
    static constexpr Platform::Color line_Color{1, 131 / 255.f, 241 / 255.f, 1};

    std::vector<Platform::Handle<LineEntry>> ListBtnLines;
    Platform::SpritePtr spriteSmallActive, spriteSmallInActive, spriteBigActive, spriteBigInActive;
    Platform::Handle<Platform::Button> BtnChan, BtnLe, BtnAll, BtnCancel, BtnClose;
    Platform::Handle<PhucSinhManager> Window;
    std::vector<int32_t> ListSelectedLines;
    std::string StrListSelectedLines;

    void OnClickLine(int index);
    void OnClickChan();
    void OnClickLe();
    void OnClickAll();
    void OnClickCancel();
    void OnClickClose();
    void ChangeColorSlotLine();

    // The picker, hidden, under `parent`, for `window`.
    static SelectLineManager* Build(Platform::GameObject* parent, PhucSinhManager* window);
    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "SelectLineManager"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    template <class Pick>
    void SetAll(Pick pick);
};

}  // namespace PhucSinh

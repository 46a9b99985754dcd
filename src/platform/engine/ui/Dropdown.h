#pragma once
// Dropdown: a choice among options shown in a caption. A click opens a list of the options, one
// button each, under the dropdown; picking one sets the value and closes the list, and a click
// anywhere else (the blocker behind the list) closes it unchanged. The value is an index clamped
// to the options; value-changed fires when it changes, also from code.

#include <string>
#include <vector>

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

class GameObject;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    const std::vector<OptionData>& Options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptionData(const std::vector<OptionData>& options);
    void ClearOptions();

    int Value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    UIEvent<int>& OnValueChanged() { return onValueChanged_; }

    Text* CaptionText() const { return caption_.Get(); }
    void SetCaptionText(Text* t) { caption_ = Handle<Text>(t); RefreshShownValue(); }
    Image* CaptionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* i) { captionImage_ = Handle<Image>(i); RefreshShownValue(); }
    // Row height of the generated list.
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float h) { itemHeight_ = h > 0 ? h : itemHeight_; }

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list_.IsAlive(); }
    GameObject* ListObject() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnCloned(const CloneMap& map) override;
    std::string Describe() const override;

protected:
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

private:
    void Set(int v, bool sendCallback);

    std::vector<OptionData> options_;
    int value_ = 0;
    float itemHeight_ = 40;
    Handle<Text> caption_;
    Handle<Image> captionImage_;
    Handle<GameObject> list_, blocker_;
    UIEvent<int> onValueChanged_;
};

}  // namespace Platform

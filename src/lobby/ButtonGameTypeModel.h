#pragma once
// ButtonGameTypeModel: a category tab of the lobby grid: its category, its label and the mark
// shown while it is the selected tab (label orange when selected, white otherwise).

#include "net/config/GameIds.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

class ButtonGameTypeModel : public Platform::Component {
public:
    EGameType Type = EGameType::AllGame;
    Platform::Handle<Platform::Text> Text;
    Platform::Handle<Platform::GameObject> ImgSelected;

    void Enable(bool isEnable);
    bool IsSelected() const { return selected_; }

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(Text);
        map.Remap(ImgSelected);
    }
    std::string Describe() const override { return selected_ ? "selected" : ""; }
    std::string TypeName() const override { return "ButtonGameTypeModel"; }

private:
    bool selected_ = false;
};

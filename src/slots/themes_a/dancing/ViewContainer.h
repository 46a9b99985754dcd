#pragma once
// Dancing::View::ViewContainer: the Dancing screen's UI references that its celebrations and
// settings draw on: the prize figure with its backing image, the win text and the honours ticker.

#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Dancing::View {

class ViewContainer : public Platform::Component {
public:
    Platform::Handle<Platform::Image> ImgPrizeValue;
    Platform::Handle<TextNumberHelper> TxtPrizeValue;
    Platform::Handle<Platform::Text> TxtWin;
    Platform::Handle<Platform::GameObject> PanelVinhdanh;

    std::string TypeName() const override { return "ViewContainer"; }
};

}  // namespace Dancing::View

#pragma once
// ToastPopup: a short message that hides itself 1.5 s after it was last shown. The content is a
// phrase key; a key without a phrase shows as given.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ToastPopup : public Platform::Component {
public:
    static constexpr double kShowSeconds = 1.5;
    Platform::Handle<Platform::Text> contentLbl;

    void ShowContent(const std::string& content);
    void Hide();

    std::string Describe() const override;
};

}  // namespace Vurev

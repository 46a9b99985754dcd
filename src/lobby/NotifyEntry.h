#pragma once
// NotifyEntry: one moving text of the notification bar. While it runs it looks at its position
// at once and then every 2 s; once it has left the bar (x at or below -1100) it parks at
// (1000, 0, 0) and hides, which hands it back to the bar's pool.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class NotifyEntry : public Platform::Component {
public:
    static constexpr float ReturnX = -1100;
    static constexpr double CheckSeconds = 2;

    // The entry's text (its own, else the first text among its children).
    Platform::Text* Text() const;
    // The laid-out width of the text.
    float Width() const;

    std::string TypeName() const override { return "NotifyEntry"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckPosition();
};

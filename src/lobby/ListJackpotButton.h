#pragma once
// ListJackpotButton: the floating button that opens and closes the jackpot list of the launcher.
// Hiding the button forgets that the list was open.

#include "platform/engine/core/Component.h"

class ListJackpotButton : public Platform::Component {
public:
    void ShowJackpot();
    bool IsShow() const { return _isShow; }
    std::string TypeName() const override { return "ListJackpotButton"; }

protected:
    void Start() override;
    void OnDisable() override { _isShow = false; }

private:
    bool _isShow = false;
};

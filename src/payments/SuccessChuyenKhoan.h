#pragma once
// SuccessChuyenKhoan: the success panel of a transfer. The confirmation step sets the sender's
// balance after the transfer; each showing writes it into the account (every balance display
// redraws) and shows it, or asks the account again when the answer carried none. Its back button returns to the transfer form's input panel.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class SuccessChuyenKhoan : public Platform::Component {
public:
    // None when the answer's balance did not read: the account is asked again instead.
    std::optional<int64_t> TotalGold;
    Platform::Handle<Platform::Text> TxtGoldValue;
    Platform::Handle<Platform::Button> back;
    Platform::Handle<Platform::GameObject> chuyenkhoanInput;  // its parent carries PanelChuyenKhoan

    void Back();

    std::string TypeName() const override { return "SuccessChuyenKhoan"; }

protected:
    void Start() override;
    void OnEnable() override;
};

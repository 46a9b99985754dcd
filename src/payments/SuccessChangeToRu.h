#pragma once
// SuccessChangeToRu: the success panel of the Ru exchange. The exchange form sets the two new
// balances before showing it; each showing writes them, grouped, and asks the server for the
// account again so the header follows. Its back button returns to the input panel.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class SuccessChangeToRu : public Platform::Component {
public:
    int64_t RuValue = 0;
    int64_t MoxValue = 0;
    Platform::Handle<Platform::Text> TextRuValue;
    Platform::Handle<Platform::Text> TextMoxValue;
    Platform::Handle<Platform::Button> BtnBack;
    Platform::Handle<Platform::GameObject> PanelChuyen;

    void Close();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "SuccessChangeToRu"; }

protected:
    void Start() override;
    void OnEnable() override;
};

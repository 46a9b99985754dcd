#pragma once
// ShowDetailInfo: the history's transfer-detail page: number, time, service, the whole
// description and the amount of one transfer. Back returns to the list.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ShowDetailInfo : public Platform::Component {
public:
    Platform::Handle<Platform::Text> tranID, time, service, description, amount;
    Platform::Handle<Platform::Button> btnBack;
    Platform::Handle<Platform::GameObject> historyContend;

    void Back();

    std::string TypeName() const override { return "ShowDetailInfo"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
};

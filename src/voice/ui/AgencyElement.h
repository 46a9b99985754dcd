#pragma once
// AgencyElement: one agency row; selecting it opens the agency conversation unless a call or a
// group conversation is running.

#include <string>

#include "net/records/AgencyModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class AgencyElement : public Platform::Component {
public:
    void Init();
    void SetInfo(const std::string& name);
    void SetInfoAgency(const AgencyModel& data);
    void OnClickSelect();
    const AgencyModel& Data() const { return _agencyData; }

    void OnCloned(const Platform::CloneMap&) override { _isInit = false; }
    std::string Describe() const override { return _agencyData.Nickname; }
    std::string TypeName() const override { return "AgencyElement"; }

protected:
    void Start() override { Init(); }

private:
    Platform::Handle<Platform::Button> _button;
    Platform::Handle<Platform::Text> _txtName;
    AgencyModel _agencyData;
    bool _isInit = false;
};

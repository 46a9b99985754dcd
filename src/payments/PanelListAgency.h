#pragma once
// PanelListAgency: the agency list, a page of the profile window. Each showing asks the server
// for the agencies (type 1) and fills one pooled row per agency; a failure shows a toast and no
// rows. Hiding the page hides every row. Its close button closes the profile window.

#include <string>
#include <vector>

#include "net/records/AgencyModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class PanelListAgency : public Platform::Component {
public:
    static constexpr int32_t AgencyListType = 1;

    Platform::Handle<Platform::GameObject> DsdLcontent;
    Platform::Handle<Platform::GameObject> LineDaiLySample;
    std::vector<Platform::Handle<Platform::GameObject>> _lsDaiLy;
    Platform::Handle<Platform::Button> BtnClose;

    void MappingDS(const std::vector<AgencyModel>& agencies);
    Platform::GameObject* GetDaiLyObject();
    void OnClickClose();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "PanelListAgency"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

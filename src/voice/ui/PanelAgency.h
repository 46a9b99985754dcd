#pragma once
// PanelAgency: the trade agents in two folding groups (tier 2 in the first, tier 3 in the
// second), fetched once. A quick show from the payment screens waits until the list is loaded
// and the panel is visible, then unfolds the tier's group.

#include <functional>
#include <string>
#include <vector>

#include "net/records/AgencyModel.h"
#include "net/rest/RestAnswer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "voice/ui/AgencyElement.h"

class PanelAgency : public Platform::Component {
public:
    static constexpr float RowHeight = 50, FoldedHeight = 290, HeaderSpace = 90, Margin = 10;

    // Fetches the agency list; empty: the app core's REST connector.
    std::function<void(std::function<void(const std::vector<AgencyModel>&)>, RestAnswer::FailText)> GetAgencies;

    void SetQuickShow(bool isQuickShow, int32_t agencyType, const std::string& nickname);
    void OnClickShowAgencies(int type);
    void Init(const std::vector<AgencyModel>& listAgencies);
    // Runs a pending quick show once the list is loaded (the window calls it when the tab shows).
    void RunQuickShow();

    bool Unfolded(int type) const;
    float ContentHeight() const;
    float GroupHeight(int type) const;
    const std::vector<Platform::Handle<AgencyElement>>& Group(int type) const {
        return type == 1 ? _listElementAgencies1 : _listElementAgencies2;
    }
    bool Loaded() const { return _loaded; }

    std::string TypeName() const override { return "PanelAgency"; }

protected:
    void Start() override;

private:
    Platform::GameObject* Container(int type) const;

    Platform::Handle<Platform::GameObject> _content, _panelAgencies1, _panelAgencies2, _template;
    Platform::Handle<Platform::Button> _btnGroupAgency1, _btnGroupAgency2, _btnGroupAgency3;
    std::vector<Platform::Handle<AgencyElement>> _listElementAgencies1, _listElementAgencies2;
    std::vector<AgencyModel> _listAgencies;
    float _contentWidth = 0, _contentHeight = 0;
    bool _isQuickShow = false;
    int32_t _agencyQuickShowType = 0;
    std::string _agencyQuickShowNickname;  // passed along; no row is highlighted
    bool _loaded = false, _requested = false;
};

/*
 * Runs the security window's tab bar, keeping one panel shown and that tab's button disabled.
 * Presses and the code-driven choice in LoadKindPanel both end in ButtonClick, which resets all
 * the tabs before marking one. kindShow holds the tab to open by code, and a press does not change
 * it.
 */
#include "account/HeaderBaoMat.h"

#include "account/FormFields.h"
#include "account/Visibility.h"

using Platform::Button;
using Platform::GameObject;
using Platform::Handle;

void HeaderBaoMat::Start() {
    // Pairs each button with its panel by pointer to the member handles, so they are looked up at
    // the time of a press.
    const std::pair<Handle<Button>*, Handle<GameObject>*> tabs[] = {{&btnThongTin, &panelThongTin},
                                                                    {&btnSMSPlus, &panelSMSPlus},
                                                                    {&btnBaoMatDangNhap, &panelBaoMatDangNhap},
                                                                    {&btnKetAnToan, &panelKetAnToan},
                                                                    {&btnQuanLiGame, &panelQuanLiGame}};
    Handle<HeaderBaoMat> self(this);
    for (auto [button, panel] : tabs)
        if (Button* b = button->Get())
            b->OnClick().AddListener(this, [self, button = button, panel = panel] {
                // The captured pointers lead into this component, so the handle must be checked
                // before they are dereferenced.
                if (auto* header = self.Get()) header->ButtonClick(*button, *panel);
            });
}

void HeaderBaoMat::OnEnable() {
    kindShow = KindShowPanel::ThongTin;
    // Calls ButtonClick directly, so the first tab opens without needing the listeners that Start
    // adds.
    LoadKindPanel();
}

// Returns to the tab in kindShow, not to the one last pressed: after a press on btnSMSPlus with
// kindShow still ThongTin, the information panel is the one left selected.
void HeaderBaoMat::OnDisable() { LoadKindPanel(); }

void HeaderBaoMat::LoadKindPanel() {
    switch (kindShow) {
    case KindShowPanel::ThongTin: ButtonClick(btnThongTin, panelThongTin); break;
    case KindShowPanel::SMSPlus: ButtonClick(btnSMSPlus, panelSMSPlus); break;
    case KindShowPanel::BaoMatDangNhap: ButtonClick(btnBaoMatDangNhap, panelBaoMatDangNhap); break;
    case KindShowPanel::KetAnToan: ButtonClick(btnKetAnToan, panelKetAnToan); break;
    // The names differ here: the kind QuanLiThietBi opens the QuanLiGame pair.
    case KindShowPanel::QuanLiThietBi: ButtonClick(btnQuanLiGame, panelQuanLiGame); break;
    default: break;
    }
}

void HeaderBaoMat::ButtonClick(const Handle<Button>& btnActive, const Handle<GameObject>& panelActive) {
    // Enabling all buttons first frees the previously active one without having to remember which
    // it was. The chosen one is disabled afterwards; in the reverse order it would be enabled
    // again.
    for (auto* b : {&btnThongTin, &btnSMSPlus, &btnBaoMatDangNhap, &btnKetAnToan, &btnQuanLiGame})
        if (Button* button = b->Get()) button->SetInteractable(true);
    for (auto* p : {&panelThongTin, &panelSMSPlus, &panelBaoMatDangNhap, &panelKetAnToan, &panelQuanLiGame})
        Visibility::SetShown(*p, false);
    if (Button* active = btnActive.Get()) active->SetInteractable(false);
    Visibility::SetShown(panelActive, true);
}

std::string HeaderBaoMat::Describe() const {
    // The words do not follow the member names: panelSMSPlus reports "mobile and Tavlo", while
    // "SMS Plus" stands for panelBaoMatDangNhap. The first shown panel in this order wins.
    const std::pair<const Handle<GameObject>*, const char*> panels[] = {{&panelThongTin, "information"},
                                                                        {&panelSMSPlus, "mobile and Tavlo"},
                                                                        {&panelBaoMatDangNhap, "SMS Plus"},
                                                                        {&panelKetAnToan, "safe"},
                                                                        {&panelQuanLiGame, "game blocking"}};
    for (auto& [panel, name] : panels)
        if (Visibility::IsShown(*panel)) return std::string("tab=") + name;
    return "no tab";
}

void HeaderBaoMat::OnCloned(const Platform::CloneMap& map) {
    FormFields::RemapAll(map, btnThongTin, btnSMSPlus, btnBaoMatDangNhap, btnKetAnToan, btnQuanLiGame, panelThongTin,
                         panelSMSPlus, panelBaoMatDangNhap, panelKetAnToan, panelQuanLiGame);
}

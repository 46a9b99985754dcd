#pragma once
// HeaderBaoMat: the security window's tab header: five tab buttons, each showing its panel with
// its own button pressed. Every showing selects the information tab; other screens write the tab
// to select into kindShow before LoadKindPanel.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

class HeaderBaoMat : public Platform::Component {
public:
    enum class KindShowPanel : int32_t { ThongTin = 0, SMSPlus = 1, BaoMatDangNhap = 2, KetAnToan = 3, QuanLiThietBi = 4 };

    KindShowPanel kindShow = KindShowPanel::ThongTin;
    Platform::Handle<Platform::Button> btnThongTin, btnSMSPlus, btnBaoMatDangNhap, btnKetAnToan, btnQuanLiGame;
    Platform::Handle<Platform::GameObject> panelThongTin, panelSMSPlus, panelBaoMatDangNhap, panelKetAnToan,
        panelQuanLiGame;

    // Selects the tab in kindShow; a value outside 0..4 does nothing.
    void LoadKindPanel();
    void ButtonClick(const Platform::Handle<Platform::Button>& btnActive,
                     const Platform::Handle<Platform::GameObject>& panelActive);

    std::string Describe() const override;
    std::string TypeName() const override { return "HeaderBaoMat"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
// PanelKetAnToan: the security window's safe tab. It opens on a chooser of three panels (the
// balance lock, VIP points, gifts) and asks for the reserve record on every showing; the lock
// panel redraws when the record arrives.

#include <string>

#include "account/PanelDongBang.h"

class PanelKetAnToan : public Platform::Component {
public:
    Platform::Handle<Platform::Button> btnDongBang, btnVipPoint, btnGift;
    Platform::Handle<PanelDongBang> panelDongBang;
    Platform::Handle<Platform::GameObject> panelVipPoint, panelGift, panelChoose;

    std::string TypeName() const override { return "PanelKetAnToan"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

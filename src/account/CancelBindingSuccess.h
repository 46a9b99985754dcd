#pragma once
// CancelBindingSuccess: the panel after a cancelled mobile or Tavlo binding (CancelMobileSuccess,
// CancelTavloSuccess). It refreshes the account and, once that answers, lands the window on its
// information tab; until then its back button stays hidden.

#include <string>

#include "account/HeaderBaoMat.h"

class CancelBindingSuccess : public Platform::Component {
public:
    Platform::Handle<HeaderBaoMat> headerBaoMat;
    Platform::Handle<Platform::Button> btnBack;
    Platform::Handle<Platform::GameObject> thongTinBaoMat, panelMain, panelSMSPlus;

    void LoadAccountInformation();

    std::string TypeName() const override { return "CancelBindingSuccess"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Start() override;
};

class CancelMobileSuccess : public CancelBindingSuccess {
public:
    std::string TypeName() const override { return "CancelMobileSuccess"; }
};

class CancelTavloSuccess : public CancelBindingSuccess {
public:
    std::string TypeName() const override { return "CancelTavloSuccess"; }
};

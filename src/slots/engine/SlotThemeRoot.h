#pragma once
// SlotThemeRoot<Self, ViewT, HubT>: the part of a slot theme's root that does not depend on the
// theme's rules (Self is the root class, registered as SlotManager<Self>). On start it runs Init,
// keeps the signed-in account, connects its hub with the theme's address from the endpoint table
// and shows the loading overlay (the join hides it); when destroyed it resets the hub. The hub
// and the multi-slot screen reach the theme through View (the view manager, which receives the
// pushes) and Hub.

#include <optional>
#include <string>

#include "core/appcore/GameManager.h"
#include "net/config/DomainConfig.h"
#include "net/records/AccountModel.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/SlotManager.h"
#include "slots/engine/SlotRef.h"

template <class Self, class ViewT, class HubT>
class SlotThemeRoot : public SlotManager<Self> {
public:
    using ViewFace = ViewT;
    using HubType = HubT;

    SlotRef<ViewT> View;
    Platform::Handle<HubT> Hub;
    // The account as it was when the theme started; the views keep it up to date.
    std::optional<AccountModel> AccountInfo;

    // The theme's hub address in `domain`.
    virtual std::optional<std::string> HubUrl(const DomainConfig& domain) const = 0;

    std::string Describe() const override {
        HubT* hub = Hub.Get();
        return SlotManagerBase::Describe() + (hub ? " hub=" + hub->TypeName() : " no hub");
    }

protected:
    void Start() override {
        this->Init();
        auto gm = GameManager::Instance();
        if (gm) AccountInfo = gm->AccountInfo;
        const DomainConfig* domain = GameManager::DomainInfo();
        const std::optional<std::string> url = domain ? HubUrl(*domain) : std::nullopt;
        if (HubT* hub = Hub.Get(); hub && url) {
            hub->Init(*url);
        } else {
            Platform::Log::Warning(this->TypeName() + ": no hub or no hub address");
        }
        this->ShowLoading();
    }
    void OnDestroy() override {
        if (HubT* hub = Hub.Get()) hub->Reset();
    }
};

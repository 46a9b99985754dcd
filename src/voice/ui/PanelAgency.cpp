/*
 * Loads the agency list once, builds one row per agency from a hidden sample into one of two group
 * containers, and folds those containers on header clicks. Start asks for the list, its answer
 * runs Init, and Init ends with RunQuickShow. A quick show is only recorded by SetQuickShow; it is
 * carried out by RunQuickShow, which needs the rows that Init built. The group numbers 1 and 2
 * select a container throughout, while the agencies themselves carry tiers 2 and 3.
 */
#include "voice/ui/PanelAgency.h"

#include "core/appcore/GameManager.h"
#include "voice/chat/VChatManager.h"
#include "voice/ui/ChatUi.h"

void PanelAgency::Start() {
    if (_requested) return;
    _requested = true;
    if (auto* m = VChatManager::Instance.Get()) m->ShowLoading();
    auto fetch = GetAgencies;
    if (!fetch) {
        fetch = [](std::function<void(const std::vector<AgencyModel>&)> ok, RestAnswer::FailText fail) {
            auto gm = GameManager::Instance();
            if (auto* c = gm ? gm->Connector.Get() : nullptr) c->GetAgencies(0, std::move(ok), std::move(fail));
        };
    }
    // The answer can arrive after the panel is gone, so the callback holds a handle and looks the
    // panel up again; the loading notice is hidden either way.
    Platform::Handle<PanelAgency> self(this);
    fetch(
        [self](const std::vector<AgencyModel>& list) {
            if (auto* p = self.Get()) p->Init(list);
            if (auto* m = VChatManager::Instance.Get()) m->HideLoading();
        },
        [](const std::string&) {
            if (auto* m = VChatManager::Instance.Get()) m->HideLoading();
        });
}

Platform::GameObject* PanelAgency::Container(int type) const {
    return type == 1 ? _panelAgencies1.Get() : type == 2 ? _panelAgencies2.Get() : nullptr;
}

void PanelAgency::Init(const std::vector<AgencyModel>& listAgencies) {
    _listAgencies = listAgencies;
    auto* go = GetGameObject();
    _template = ChatUi::FindObject(go, "AgencySample");
    _content = ChatUi::FindObject(go, "Content");
    _btnGroupAgency1 = ChatUi::Find<Platform::Button>(go, "Content/BtnGroupAgency1");
    _btnGroupAgency2 = ChatUi::Find<Platform::Button>(go, "Content/BtnGroupAgency2");
    _panelAgencies1 = ChatUi::FindObject(go, "Content/PanelAgencies1");
    _panelAgencies2 = ChatUi::FindObject(go, "Content/PanelAgencies2");
    Platform::Handle<PanelAgency> self(this);
    ChatUi::OnClick(_btnGroupAgency1.Get(), this, [self] {
        if (auto* p = self.Get()) p->OnClickShowAgencies(1);
    });
    ChatUi::OnClick(_btnGroupAgency2.Get(), this, [self] {
        if (auto* p = self.Get()) p->OnClickShowAgencies(2);
    });
    // Kept because every fold writes width and height together; without it a click would overwrite
    // the width.
    if (_content) _contentWidth = _content->GetTransform()->SizeDelta().x;
    Platform::GameObject* sample = _template.Get();
    for (const auto& agency : _listAgencies) {
        // Tier 2 maps to group 1 and tier 3 to group 2. Any other tier gives 0, and that agency is
        // skipped without a row.
        const int group = agency.AgencyType == 2 ? 1 : agency.AgencyType == 3 ? 2 : 0;
        Platform::GameObject* parent = Container(group);
        if (!group || !parent || !sample) continue;
        auto* element = ChatUi::MakeRow<AgencyElement>(sample, parent);
        element->SetInfoAgency(agency);
        element->GetGameObject()->SetActive(true);
        (group == 1 ? _listElementAgencies1 : _listElementAgencies2).emplace_back(element);
    }
    // The last row needs no gap below it: three rows give 50 * 3 - 10 = 140.
    ChatUi::SetHeight(_panelAgencies1.Get(), RowHeight * static_cast<float>(_listElementAgencies1.size()) - Margin);
    ChatUi::SetHeight(_panelAgencies2.Get(), RowHeight * static_cast<float>(_listElementAgencies2.size()) - Margin);
    // Must come before RunQuickShow, which returns early while the list is not loaded.
    _loaded = true;
    RunQuickShow();
}

void PanelAgency::RunQuickShow() {
    // When one of these conditions fails, the pending flag stays set, so a later call can still
    // carry out the quick show.
    if (!_isQuickShow || !_loaded || _listAgencies.empty() || !GetGameObject()->ActiveInHierarchy()) return;
    const int type = _agencyQuickShowType == 3 ? 2 : _agencyQuickShowType == 2 ? 1 : 0;
    // The click handler toggles, so calling it on a group that is already unfolded would fold it.
    if (type && !Unfolded(type)) OnClickShowAgencies(type);
    _isQuickShow = false;
}

void PanelAgency::SetQuickShow(bool isQuickShow, int32_t agencyType, const std::string& nickname) {
    _isQuickShow = isQuickShow;
    _agencyQuickShowType = agencyType;
    _agencyQuickShowNickname = nickname;
}

void PanelAgency::OnClickShowAgencies(int type) {
    Platform::GameObject* chosen = Container(type);
    Platform::GameObject* other = Container(type == 1 ? 2 : 1);
    if (!chosen) return;
    if (chosen->ActiveSelf()) {
        chosen->SetActive(false);
        _contentHeight = FoldedHeight;
    } else {
        chosen->SetActive(true);
        // Unfolding one group folds the other, since the content height below has room for only
        // one.
        ChatUi::Show(other, false);
        // A group of five rows is 240 high, which makes the content 240 + 90 + 10 = 340.
        _contentHeight = ChatUi::Height(chosen) + HeaderSpace + Margin;
    }
    if (_content) _content->GetTransform()->SetSizeDelta({_contentWidth, _contentHeight});
}

bool PanelAgency::Unfolded(int type) const { return ChatUi::Shown(Container(type)); }
float PanelAgency::ContentHeight() const { return ChatUi::Height(_content.Get()); }
float PanelAgency::GroupHeight(int type) const { return ChatUi::Height(Container(type)); }

#include "payments/PanelListAgency.h"

#include "account/PanelProfile.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "payments/IShopConnector.h"
#include "payments/LineAgency.h"
#include "payments/PaymentForm.h"
#include "platform/engine/core/Transform.h"

using Platform::GameObject;
using Platform::Handle;

void PanelListAgency::Start() { LayoutKit::Bind(this, BtnClose, &PanelListAgency::OnClickClose); }

void PanelListAgency::OnEnable() {
    PaymentForm::ShowLoading();
    Handle<PanelListAgency> self(this);
    IShopConnector::Current().GetAgencies(
        AgencyListType,
        [self](const std::vector<AgencyModel>& agencies) {
            if (PanelListAgency* list = self.Get()) list->MappingDS(agencies);
            PaymentForm::HideLoading();
        },
        [](const std::string& text) {
            if (auto gm = GameManager::Instance()) gm->ShowMessage(text, 3.5f);
            PaymentForm::HideLoading();
        });
}

void PanelListAgency::OnDisable() {
    for (auto& row : _lsDaiLy)
        if (GameObject* go = row.Get()) go->SetActive(false);
}

void PanelListAgency::MappingDS(const std::vector<AgencyModel>& agencies) {
    if (GameObject* content = DsdLcontent.Get()) {
        Platform::Transform* box = content->GetTransform();
        box->SetSizeDelta({box->SizeDelta().x, LineAgency::RowStep * static_cast<float>(agencies.size())});
    }
    for (size_t i = 0; i < agencies.size(); ++i)
        if (GameObject* row = GetDaiLyObject())
            if (auto* line = row->GetComponent<LineAgency>()) line->MapData(agencies[i], static_cast<int>(i));
    if (GameObject* sample = LineDaiLySample.Get()) sample->SetActive(false);
}

GameObject* PanelListAgency::GetDaiLyObject() {
    for (auto& row : _lsDaiLy)
        if (GameObject* go = row.Get(); go && !go->ActiveInHierarchy()) return go;
    GameObject* sample = LineDaiLySample.Get();
    GameObject* content = DsdLcontent.Get();
    if (!sample || !content) return nullptr;
    GameObject* copy = Platform::Instantiate(sample, content, false);
    copy->SetName("LineDaiLy" + std::to_string(_lsDaiLy.size() + 1));
    copy->GetTransform()->SetLocalScale({1, 1, 1});
    copy->SetActive(false);
    _lsDaiLy.emplace_back(copy);
    return copy;
}

void PanelListAgency::OnClickClose() {
    if (auto window = PanelProfile::Instance()) window->Close();
}

void PanelListAgency::OnCloned(const Platform::CloneMap& map) {
    map.Remap(DsdLcontent);
    map.Remap(LineDaiLySample);
    map.Remap(BtnClose);
    for (auto& row : _lsDaiLy) map.Remap(row);
}

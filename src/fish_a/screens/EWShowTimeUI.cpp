#include "fish_a/screens/EWShowTimeUI.h"

#include "fish_a/screens/EWCountTimeUI.h"
#include "lobby/LayoutKit.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

EWShowTimeUI* EWShowTimeUI::Build(GameObject* parent) {
    GameObject* node = LayoutKit::Node("TimeBar", parent);
    auto* bar = node->AddComponent<EWShowTimeUI>();
    for (size_t i = 0; i < 3; ++i) bar->timeExistText[i] = LayoutKit::AddText(node, "TxtTime" + std::to_string(i + 1), kNoTime);
    bar->dateText = LayoutKit::AddText(node, "TxtDate", "");
    Platform::Button* calendar = LayoutKit::AddButton(node, "BtnCalendar", "Calendar");
    bar->selectBtn = calendar;
    LayoutKit::Bind(bar, Handle<Platform::Button>(calendar), &EWShowTimeUI::ClickOpenCalendar);
    GameObject* tabs = LayoutKit::Node("RoomTabs", node);
    bar->colider = tabs;
    Handle<EWShowTimeUI> self(bar);
    for (int32_t tier = 1; tier <= 3; ++tier) {
        Platform::Button* tab = LayoutKit::AddButton(tabs, "TabRoom" + std::to_string(tier), "Tier " + std::to_string(tier));
        bar->chooseRoomImg[static_cast<size_t>(tier - 1)] = tab->GetGameObject()->GetComponent<Platform::Image>();
        tab->OnClick().AddListener(bar, [self, tier] {
            if (EWShowTimeUI* shown = self.Get()) shown->ClickTypeRoom(tier);
        });
    }
    bar->ResetRoomType();
    return bar;
}

void EWShowTimeUI::OnEnable() {
    UpdateTimeNull();
    links_.Clear();
    links_.Add(EWCountTimeUI::Instance(), &EWCountTimeUI::OnUpdateTime, this,
               [this](const std::vector<EWCollectTimeData>& list) { UpdateTime(list); });
}

void EWShowTimeUI::OnDisable() { links_.Clear(); }

void EWShowTimeUI::OpenSelectDay(bool on) {
    if (Platform::Button* button = selectBtn.Get()) button->SetInteractable(on);
}

void EWShowTimeUI::OpenClickRoom(bool on) {
    if (GameObject* tabs = colider.Get()) tabs->SetActive(on);
}

void EWShowTimeUI::ResetRoomType() {
    for (size_t k = 0; k < chooseRoomImg.size(); ++k)
        if (Platform::Image* image = chooseRoomImg[k].Get()) image->SetSprite(k == 0 ? selectSprite : unSelectSprite);
}

void EWShowTimeUI::ClickTypeRoom(int32_t tier) {
    for (size_t k = 0; k < chooseRoomImg.size(); ++k)
        if (Platform::Image* image = chooseRoomImg[k].Get())
            image->SetSprite(static_cast<int32_t>(k) + 1 == tier ? selectSprite : unSelectSprite);
    OnGetEventClickType.Raise(static_cast<ERoom>(tier));
}

void EWShowTimeUI::ClickOpenCalendar() { OnGetEventClickCalendar.Raise(); }

void EWShowTimeUI::UpdateTime(const std::vector<EWCollectTimeData>& list) {
    for (const auto& entry : list)
        if (entry.RoomId >= 1 && entry.RoomId <= 3)
            EventWordKit::ShowTierTime(timeExistText[static_cast<size_t>(entry.RoomId - 1)].Get(), entry, colours, "--");
}

void EWShowTimeUI::UpdateTimeNull() {
    for (const auto& handle : timeExistText)
        if (Platform::Text* text = handle.Get()) {
            text->SetText(kNoTime);
            text->SetColor(colours.end);
        }
}

std::string EWShowTimeUI::Describe() const {
    std::string text = "event times";
    for (const auto& handle : timeExistText)
        if (const Platform::Text* time = handle.Get()) text += " " + time->GetText();
    if (const Platform::Text* date = dateText.Get()) text += ", date " + date->GetText();
    size_t selected = 0;
    for (size_t k = 0; k < chooseRoomImg.size(); ++k)
        if (const Platform::Image* image = chooseRoomImg[k].Get(); image && image->GetSprite() == selectSprite) selected = k + 1;
    const GameObject* tabs = colider.Get();
    if (tabs && tabs->ActiveSelf()) text += ", tier " + std::to_string(selected);
    return text;
}

}  // namespace Vurev

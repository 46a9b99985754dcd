#include "fish_a/screens/EWRuleUI.h"

#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/screens/EventWordKit.h"
#include "fish_a/screens/RowList.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace Vurev {

void EWRuleUI::OnEnable() {
    if (dataRules) {
        ShowRules();
    } else {
        if (IScreenManager* screens = IScreenManager::getInst()) screens->ShowLoadingScreen(nullptr, "");
        Platform::Handle<EWRuleUI> self(this);
        EventWordKit::GetRuleEventCharacter(RowList::Checked([self](const std::string& body) {
            EWRuleUI* page = self.Get();
            if (!page) return;
            std::string error;
            auto rules = Platform::Json::Read<std::string>(body, &error);
            if (!rules) {
                Platform::Log::Info("fish event: rules that do not read: " + error);
                return;
            }
            page->dataRules = std::move(*rules);
            page->ShowRules();
        }));
    }
    if (EWShowTimeUI* bar = timeUI.Get()) {
        bar->OpenSelectDay(false);
        bar->OpenClickRoom(false);
        if (Platform::Text* date = bar->dateText.Get()) date->SetText(EventWordKit::DayText(EventWordKit::Today()));
    }
}

void EWRuleUI::ShowRules() {
    Platform::Text* text = eventRuleContent.Get();
    if (!text || !dataRules) return;
    text->SetText(*dataRules);
    if (Platform::GameObject* content = panel.Get()) content->GetTransform()->SetLocalPosition({0, 0, 0});
    if (Platform::ScrollRect* view = scroll.Get()) view->SetVerticalNormalizedPosition(1);
    text->GetGameObject()->SetActive(true);
}

std::string EWRuleUI::Describe() const {
    const Platform::Text* text = eventRuleContent.Get();
    return "rules: " + (dataRules && text ? text->GetText() : std::string("(none)"));
}

}  // namespace Vurev

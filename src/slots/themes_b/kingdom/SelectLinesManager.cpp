#include "slots/themes_b/kingdom/SelectLinesManager.h"

#include <algorithm>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/EventSystem.h"
#include "slots/themes_b/kingdom/SoundManager.h"
#include "slots/themes_b/kingdom/ViewManager.h"
#include "slots/themes_b/kingdom/ViewContainer.h"

namespace RoruDozadodOvo {

using View::ViewContainer;

namespace {
void PlaySelect() {
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Select_Line);
}
}  // namespace

void SelectLinesManager::Start() {
    LayoutKit::Bind(this, BtnAll, &SelectLinesManager::OnClickAll);
    LayoutKit::Bind(this, BtnChan, &SelectLinesManager::OnClickChan);
    LayoutKit::Bind(this, BtnLe, &SelectLinesManager::OnClickLe);
    LayoutKit::Bind(this, BtnCancel, &SelectLinesManager::OnClickCancel);
    LayoutKit::Bind(this, BtnClose, &SelectLinesManager::OnClickClose);
}

LineObject* SelectLinesManager::Line(int32_t number) const {
    return number >= 1 && number <= SlotPayLines::Count ? listLineObject[static_cast<size_t>(number - 1)].Get() : nullptr;
}

void SelectLinesManager::AddLineItem() {
    LineObject* prefab = PrefabBtn.Get();
    Platform::GameObject* parent = PanelContent.Get();
    if (!prefab || !parent || listLineObject[0]) return;
    for (size_t i = 0; i < listLineObject.size(); ++i) {
        Platform::GameObject* copy = Platform::Instantiate(prefab->GetGameObject(), parent);
        copy->SetName("Line" + std::to_string(i + 1));
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        copy->GetTransform()->SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
        auto* line = copy->GetComponent<LineObject>();
        line->activeSprite = ListImageLineActive[i];
        line->inactiveSprite = ListImageLineInActive[i];
        line->InActive();
        line->id = static_cast<int32_t>(i + 1);
        if (auto* button = copy->GetComponent<Platform::Button>()) Utils::ClickListener(button, [this] { OnClickOneLine(); });
        listLineObject[i] = line;
    }
}

void SelectLinesManager::OnEnable() {
    AddLineItem();
    if (!IKingdomMenu::IsPlayReal) {
        _numberLine = SlotPayLines::Count;
        for (auto& line : listLineObject)
            if (line) line->Active();
        return;
    }
    ViewManager* view = View.Get();
    if (!view) return;
    listSelectedLines = &view->LastLines;
    _numberLine = static_cast<int32_t>(listSelectedLines->size());
    strListSelectedLines = view->StrLastLines;
    if (NormalGame) NormalGame->SetListLines(strListSelectedLines);
    for (auto& line : listLineObject)
        if (line) line->InActive();
    // A stored number outside 1..20 names no toggle and is passed over.
    for (int32_t number : *listSelectedLines)
        if (LineObject* line = Line(number)) line->Active();
}

void SelectLinesManager::OnClickOneLine() {
    PlaySelect();
    Platform::GameObject* selected = Platform::EventSystem::Current().CurrentSelectedGameObject();
    LineObject* line = selected ? selected->GetComponent<LineObject>() : nullptr;
    if (!line) return;
    std::vector<int32_t>& list = *listSelectedLines;
    if (line->isActive) {
        line->InActive();
        --_numberLine;
        if (auto it = std::find(list.begin(), list.end(), line->id); it != list.end()) list.erase(it);
    } else {
        line->Active();
        ++_numberLine;
        list.push_back(line->id);
    }
    if (Menu) Menu->SetNumberLine(_numberLine);
    SetShortcuts({});
}

void SelectLinesManager::SetShortcuts(const Button& except) {
    for (const Button* b : {&BtnAll, &BtnChan, &BtnLe, &BtnCancel}) ViewContainer::Clickable(*b, b->Get() != except.Get() || !except);
}

void SelectLinesManager::Shortcut(const Button& used, bool (*pick)(int32_t line)) {
    PlaySelect();
    std::vector<int32_t>& list = *listSelectedLines;
    list.clear();
    for (int32_t n = 1; n <= SlotPayLines::Count; ++n) {
        LineObject* line = Line(n);
        if (pick(n)) {
            list.push_back(n);
            if (line) line->Active();
        } else if (line) {
            line->InActive();
        }
    }
    _numberLine = static_cast<int32_t>(list.size());
    if (Menu) Menu->SetNumberLine(_numberLine);
    SetShortcuts(used);
}

void SelectLinesManager::OnClickAll() { Shortcut(BtnAll, [](int32_t) { return true; }); }
void SelectLinesManager::OnClickChan() { Shortcut(BtnChan, [](int32_t n) { return n % 2 == 0; }); }
void SelectLinesManager::OnClickLe() { Shortcut(BtnLe, [](int32_t n) { return n % 2 == 1; }); }
void SelectLinesManager::OnClickCancel() { Shortcut(BtnCancel, [](int32_t) { return false; }); }

void SelectLinesManager::OnClickClose() {
    strListSelectedLines = Utils::ConvertToString(*listSelectedLines);
    if (NormalGame) NormalGame->SetListLines(strListSelectedLines);
    SetShortcuts({});
    GetGameObject()->SetActive(false);
}

std::string SelectLinesManager::Describe() const {
    return "lines=" + std::to_string(_numberLine) + " chosen \"" + Utils::ConvertToString(*listSelectedLines) + "\"";
}

}  // namespace RoruDozadodOvo

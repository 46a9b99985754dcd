#pragma once
// SpinLayout: the widgets the spin mini-game window layouts build alike: a number counter on a
// text, and the pager of a history list.

#include <string>

#include "core/TextNumberHelper.h"
#include "lobby/LayoutKit.h"
#include "lobby/PagesManager.h"
#include "platform/engine/core/GameObject.h"

namespace SpinLayout {

// A text named `name` under `parent` with a counter on it.
inline TextNumberHelper* AddNumber(Platform::GameObject* parent, const std::string& name, bool active = true) {
    auto* text = LayoutKit::AddText(parent, name, "");
    text->GetGameObject()->SetActive(active);
    auto* number = text->GetGameObject()->AddComponent<TextNumberHelper>();
    number->number = Platform::Handle<Platform::Text>(text);
    return number;
}

// The pager (first, previous, three pages, next, last) as "PagesManage" under `parent`.
inline PagesManager* AddPageBar(Platform::GameObject* parent) {
    using LayoutKit::AddButton;
    auto* go = LayoutKit::Node("PagesManage", parent);
    auto* bar = go->AddComponent<PagesManager>();
    bar->BtnStart = AddButton(go, "BtnStart", "<<");
    bar->BtnPrev = AddButton(go, "BtnPrev", "<");
    auto number = [&](const char* name, Platform::Handle<Platform::Button>& b, Platform::Handle<Platform::Text>& label) {
        b = AddButton(go, name, "");
        label = LayoutKit::AddText(b->GetGameObject(), "Text", "");
    };
    number("BtnFirst", bar->BtnFirst, bar->TxtFirst);
    number("BtnSecond", bar->BtnSecond, bar->TxtSecond);
    number("BtnThird", bar->BtnThird, bar->TxtThird);
    bar->BtnNext = AddButton(go, "BtnNext", ">");
    bar->BtnEnd = AddButton(go, "BtnEnd", ">>");
    return bar;
}

}  // namespace SpinLayout

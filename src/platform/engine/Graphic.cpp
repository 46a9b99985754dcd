/*
 * Answers where a graphic belongs and whether a point hits it, and holds the text helpers that
 * descriptions of components are built with. The helpers yield compact, unambiguous text: default
 * colours are left out, numbers lose needless zeros and quoted strings stay on one line.
 */
#include "platform/engine/Graphic.h"

#include <cstdio>

#include "platform/engine/Canvas.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform {

Canvas* Graphic::GetCanvas() const {
    GameObject* go = GetGameObject();
    return go ? go->GetComponentInParent<Canvas>() : nullptr;
}

// The hit area is the transform's world rectangle, whatever is drawn inside it. The flags and the
// canvas groups are asked first, and each can veto the hit.
bool Graphic::Raycast(Vector2 worldPoint) const {
    if (!raycastTarget_ || !IsActiveAndEnabled()) return false;
    if (!CanvasGroup::GroupsBlockRaycasts(GetGameObject())) return false;
    return GetTransform()->WorldRect().Contains(worldPoint);
}

std::string Graphic::ColorNote() const {
    if (color_ == defaultColor_) return {};
    return " color=" + color_.ToHtml();
}

std::string FormatNumber(double value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, value);
    std::string s = buf;
    // Zeros are stripped only behind a decimal point, so "100" stays whole. With two digits, 1.5
    // goes from "1.50" to "1.5", and 2 from "2.00" to "2".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A small negative value such as -0.001 rounds to "-0.00" and is stripped to "-0".
    if (s == "-0") s = "0";
    return s;
}

// The backslash is escaped too, so a real line break (\n) and a typed backslash followed by n
// (\\n) remain distinguishable.
std::string QuoteText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace Platform

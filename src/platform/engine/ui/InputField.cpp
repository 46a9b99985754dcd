#include "platform/engine/ui/InputField.h"

#include <vector>

#include "platform/engine/ui/EventSystem.h"

namespace Platform {

namespace {
std::vector<std::string> SplitUtf8(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        n = std::min(n, s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool IsDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }
bool IsAsciiLetter(const std::string& ch) {
    return ch.size() == 1 && ((ch[0] >= 'a' && ch[0] <= 'z') || (ch[0] >= 'A' && ch[0] <= 'Z'));
}
// Letters of any script count as letters for names (multi-byte characters are letters here).
bool IsLetter(const std::string& ch) { return IsAsciiLetter(ch) || static_cast<unsigned char>(ch[0]) >= 0xC0; }
}  // namespace

void InputField::SetCharacterLimit(int n) {
    limit_ = std::max(0, n);
    SetTextInternal(text_, true);
}

void InputField::SetContentType(ContentType t) {
    contentType_ = t;
    switch (t) {
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber:
        case ContentType::Pin: keyboard_ = KeyboardType::NumberPad; break;
        case ContentType::EmailAddress: keyboard_ = KeyboardType::EmailAddress; break;
        default: break;
    }
    Refresh();
}

bool InputField::Accepts(const std::string& current, const std::string& ch) const {
    if (ch.empty() || ch == std::string(1, '\0')) return false;
    if (limit_ > 0 && Utf8Length(current) >= static_cast<size_t>(limit_)) return false;
    if (lineType_ == LineType::SingleLine && (ch == "\n" || ch == "\r" || ch == "\t")) return false;
    switch (contentType_) {
        case ContentType::IntegerNumber:
            return IsDigit(ch) || (ch == "-" && current.empty());
        case ContentType::DecimalNumber:
            return IsDigit(ch) || (ch == "-" && current.empty()) ||
                   (ch == "." && current.find('.') == std::string::npos);
        case ContentType::Pin:
            return IsDigit(ch);
        case ContentType::Alphanumeric:
            return IsDigit(ch) || IsAsciiLetter(ch);
        case ContentType::Name:
            return IsLetter(ch) || (ch == " " && !current.empty() && current.back() != ' ') || ch == "'";
        case ContentType::EmailAddress: {
            if (ch.size() != 1) return false;
            static const std::string allowed = "!#$%&'*+-/=?^_`{|}~.";
            if (ch == "@") return current.find('@') == std::string::npos;
            return IsDigit(ch) || IsAsciiLetter(ch) || allowed.find(ch[0]) != std::string::npos;
        }
        default:
            return true;
    }
}

void InputField::SetTextInternal(const std::string& text, bool sendCallback) {
    std::string filtered;
    for (const std::string& ch : SplitUtf8(text))
        if (Accepts(filtered, ch)) filtered += ch;
    if (filtered == text_) {
        Refresh();
        return;
    }
    text_ = std::move(filtered);
    Refresh();
    if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* t = textComponent_.Get())
        t->SetText(IsMasked() ? std::string(Utf8Length(text_), asterisk_) : text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    if (GetGameObject() && EventSystem::Current().CurrentSelectedGameObject() != GetGameObject()) Select();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::TypeText(const std::string& typed) {
    if (!IsActiveAndEnabled() || !IsInteractable() || readOnly_) return;
    if (!focused_) ActivateInputField();
    std::string t = text_;
    for (const std::string& ch : SplitUtf8(typed)) {
        if (ch == "\b") {
            auto chars = SplitUtf8(t);
            if (!chars.empty()) t.resize(t.size() - chars.back().size());
            continue;
        }
        if ((ch == "\n" || ch == "\r") && lineType_ != LineType::MultiLineNewline) {
            SetTextInternal(t, true);
            onSubmit_.Invoke(text_);
            DeactivateInputField();
            return;
        }
        if (Accepts(t, ch)) t += ch;
    }
    SetTextInternal(t, true);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(textComponent_);
    map.Remap(placeholder_);
    focused_ = false;
}

std::string InputField::Describe() const {
    std::string shown = IsMasked() ? std::string(Utf8Length(text_), asterisk_) : text_;
    std::string s = "text=" + QuoteText(shown);
    if (text_.empty())
        if (auto* p = dynamic_cast<Text*>(placeholder_.Get())) s += " placeholder=" + QuoteText(p->GetText());
    if (focused_) s += " focused";
    if (!IsInteractable()) s += " not interactable";
    return s;
}

}  // namespace Platform

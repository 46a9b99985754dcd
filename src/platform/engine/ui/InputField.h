#pragma once
// InputField: a line (or lines) of text the player types. It shows its text in its text component
// (masked for passwords and PINs) and its placeholder while empty. The content type filters what
// may be typed and what code may set; the character limit (0 = none) counts characters, not bytes.
// Editing starts when it is selected or activated and ends when it loses the selection, is
// deactivated or a single-line field gets Return: then the end-edit event fires with the text.
// The dump never shows a masked text.

#include <string>

#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/core/UIEvent.h"

namespace Platform {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress };

    const std::string& GetText() const { return text_; }
    // Filtered by the content type and cut at the character limit; fires value-changed on change.
    void SetText(const std::string& text) { SetTextInternal(text, true); }
    void SetTextWithoutNotify(const std::string& text) { SetTextInternal(text, false); }

    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int n);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType t);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType t) { lineType_ = t; }
    KeyboardType GetKeyboardType() const { return keyboard_; }
    void SetKeyboardType(KeyboardType k) { keyboard_ = k; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    char AsteriskChar() const { return asterisk_; }
    bool IsMasked() const { return contentType_ == ContentType::Password || contentType_ == ContentType::Pin; }

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t) { textComponent_ = Handle<Text>(t); Refresh(); }
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = Handle<Graphic>(g); Refresh(); }

    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }
    UIEvent<const std::string&>& OnSubmit() { return onSubmit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typing: each character is filtered and limited as a keyboard would; '\b' deletes the last
    // character; Return in a single-line field submits and ends the edit. Focuses the field first.
    // Nothing happens when it is not interactable or read-only.
    void TypeText(const std::string& typed);

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnCloned(const CloneMap& map) override;
    std::string Describe() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTextInternal(const std::string& text, bool sendCallback);
    // Whether `ch` (one UTF-8 character) may follow `current`.
    bool Accepts(const std::string& current, const std::string& ch) const;
    void Refresh();

    std::string text_;
    int limit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    KeyboardType keyboard_ = KeyboardType::Default;
    bool readOnly_ = false;
    char asterisk_ = '*';
    bool focused_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    UIEvent<const std::string&> onValueChanged_, onEndEdit_, onSubmit_;
};

}  // namespace Platform

/*
 * Shows one past communication and lets callers read back what the row displays. The getters read
 * the widgets, not a stored record, so they give empty strings until Init has found the children.
 */
#pragma once
// HistoryElement: one past communication: name, time, partner kind and message or call icon.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class HistoryElement : public Platform::Component {
public:
    void Init();
    void SetInfo(int32_t accountType, int32_t communicationType, const std::string& name, const std::string& time);
    // Gives the label's text, so a name with markup comes back in its escaped form.
    std::string Name() const { return _txtName ? _txtName->GetText() : std::string(); }
    std::string Time() const { return _txtTime ? _txtTime->GetText() : std::string(); }
    // Tells a message from a call by the sprite now shown, as no type number is kept.
    std::string TypeIcon() const { return _imgCommunicationType ? _imgCommunicationType->SpriteName() : std::string(); }

    void OnCloned(const Platform::CloneMap&) override { _isInit = false; }
    std::string Describe() const override { return Name() + " " + Time(); }
    std::string TypeName() const override { return "HistoryElement"; }

private:
    Platform::Handle<Platform::Image> _imgAvatar, _imgCommunicationType;
    Platform::Handle<Platform::Text> _txtName, _txtTime;
    bool _isInit = false;
};

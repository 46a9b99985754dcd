#pragma once
// CallFromElement: the incoming-call row; yes accepts the call, no refuses it (through the
// voice-chat manager).

#include "voice/ui/CallRow.h"

class CallFromElement : public CallRow {
public:
    static constexpr float Height = 100;
    CallFromElement() : CallRow(Height) {}
    void SetInfo(const Platform::SpritePtr& avatar, const std::string& name);
    void OnClickYes();
    void OnClickNo();
    std::string TypeName() const override { return "CallFromElement"; }

protected:
    void FindOwn() override;

private:
    Platform::Handle<Platform::Button> _btnAnswerYes, _btnAnswerNo;
};

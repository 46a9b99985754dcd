#pragma once
// CallToElement: the outgoing-call row; its stop button runs the window's stop-call operation.

#include "voice/ui/CallRow.h"

class CallToElement : public CallRow {
public:
    static constexpr float Height = 100;
    CallToElement() : CallRow(Height) {}
    void SetInfo(const Platform::SpritePtr& avatar, const std::string& name);
    void OnClickStopCall();
    std::string TypeName() const override { return "CallToElement"; }

protected:
    void FindOwn() override;

private:
    Platform::Handle<Platform::Button> _btnStopCall;
};

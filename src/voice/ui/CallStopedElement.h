#pragma once
// CallStopedElement: the finished-call row: the duration the last call ran (the manager's
// TimeCall, reset afterwards) and the time of day it ended.

#include "voice/ui/CallRow.h"

class CallStopedElement : public CallRow {
public:
    static constexpr float Height = 70;
    CallStopedElement() : CallRow(Height) {}
    void SetInfo();
    std::string Duration() const { return _txtTimeCall ? _txtTimeCall->GetText() : std::string(); }
    std::string EndTime() const { return _txtCreateTime ? _txtCreateTime->GetText() : std::string(); }
    std::string TypeName() const override { return "CallStopedElement"; }

protected:
    void FindOwn() override;

private:
    Platform::Handle<Platform::Text> _txtCreateTime, _txtTimeCall;
};

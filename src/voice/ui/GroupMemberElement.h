/*
 * Ties a voice session number to a name label and a talking mark, both found on the first Init or
 * SetInfo.
 */
#pragma once
// GroupMemberElement: one member of the group the player is in, by voice session.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class GroupMemberElement : public Platform::Component {
public:
    uint32_t Session = 0;
    void Init();
    void SetInfo(uint32_t session, const std::string& name);
    void Talking(bool isTalk);
    std::string Name() const { return _txtName ? _txtName->GetText() : std::string(); }

    // Makes the next Init search the copy's own children, since the flag would otherwise make it
    // return early.
    void OnCloned(const Platform::CloneMap&) override { _isInit = false; }
    std::string TypeName() const override { return "GroupMemberElement"; }

private:
    Platform::Handle<Platform::Text> _txtName;
    Platform::Handle<Platform::GameObject> _imgTalking;
    bool _isInit = false;
};

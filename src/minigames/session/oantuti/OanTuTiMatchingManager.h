#pragma once
// OanTuTiMatchingManager: the panel shown while the server looks for an opponent of a solo room:
// the countdown, the stake and the cancel button, which turns auto play off and leaves the room.

#include <cstdint>

#include "minigames/session/oantuti/OttRecords.h"
#include "minigames/session/oantuti/TimerCount.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class OanTuTiMatchingManager : public Platform::Component {
public:
    Platform::Handle<TimerCount> timer;
    Platform::Handle<Platform::Text> txtValueRoom;
    Platform::Handle<Platform::Button> btnCancel;

    void LoadMatching(const Model::OanTuTi::OttMatch& match);
    void CancelFindMatch();
    int32_t Room() const { return _idRoom; }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override { return "matching in room " + std::to_string(_idRoom); }
    std::string TypeName() const override { return "OanTuTiMatchingManager"; }

protected:
    void Start() override;

private:
    int32_t _idRoom = 0;
};

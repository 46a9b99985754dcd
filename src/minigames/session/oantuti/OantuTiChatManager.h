#pragma once
// OantuTiChatManager: the quick-chat panel of a match: five emoticons ("_ie-1" to "_ie-5") and six
// phrases (each sends the label of its button). A line goes to the server and closes the panel;
// it is shown when the server sends it back.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"

class OantuTiChatManager : public Platform::Component {
public:
    Platform::Handle<Platform::Button> btnCool, btncry, btnbeauty, btnangry, btnSmile;
    Platform::Handle<Platform::Button> btnBuaNe, btnKeoNe, btnBaoNe, btnTuyetVoi, btnNguNguoi, btnANgon;

    void SendChatMessenger(const std::string& text);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "OantuTiChatManager"; }

protected:
    void Start() override;
};

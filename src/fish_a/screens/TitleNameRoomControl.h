#pragma once
// TitleNameRoomControl: the table's room title. A normal room shows its tier picture (a phrase
// naming the picture) with the tier's name written on it (where no picture of the phrase is
// packaged the name is what the player reads) and the base money kept hidden, a battle its bet;
// both show "#" and the room id.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

class VerrinLocalizedImage;

namespace Vurev {

class TitleNameRoomControl : public Platform::Component {
public:
    Platform::Handle<Platform::Text> moneyRoom, roomId, tierName;
    Platform::Handle<Platform::GameObject> nameRoomObj;
    Platform::Handle<VerrinLocalizedImage> nameLbl;

    void SetTitleRoom(const std::string& name, int64_t money, int64_t idRoom);
    void SetTitleBattle(int64_t money, int64_t idRoom);
    std::string Describe() const override;

private:
    void SetTexts(int64_t money, int64_t idRoom, bool battle);
};

}  // namespace Vurev

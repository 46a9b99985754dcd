#pragma once
// LeaderBoardItem: one row of a table's room-picker leaderboard: the player's name, the amount
// won in short form ("1.23M"), the avatar and a verified badge. The rank is not shown (the rows
// stand in rank order).

#include <cstdint>
#include <string>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class LeaderBoardItem : public Platform::Component {
public:
    Platform::Handle<Platform::Text> TxtName, TxtValue;
    Platform::Handle<Platform::Image> ImgAvatar, ImgVerify;
    Platform::SpritePtr SprVerify, SprNotVerify;

    // Fills the row. `level` is not shown; an `avatar` that is no index of the app core's avatar
    // pictures leaves the picture as it was.
    void SetValue(const std::string& level, const std::string& name, int64_t value, int avatar, bool isVerify);

    // A row laid out under `parent`: name, amount, avatar and badge, hidden until filled.
    static LeaderBoardItem* Build(Platform::GameObject* parent, const std::string& name);

    void OnCloned(const Platform::CloneMap& map) override {
        map.Remap(TxtName);
        map.Remap(TxtValue);
        map.Remap(ImgAvatar);
        map.Remap(ImgVerify);
    }
    std::string TypeName() const override { return "LeaderBoardItem"; }
};

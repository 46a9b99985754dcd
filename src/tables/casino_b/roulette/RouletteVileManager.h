#pragma once
// RouletteVileManager: the room's past winning numbers as two strips of coloured badges, the last
// 8 and the last 30, oldest at the left, one strip open at a time; the newest badge blinks. Each
// redraw rebuilds both strips from the list it is given. RouletteVileObj is one badge.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class RouletteVileObj : public Platform::Component {
public:
    // Shows `value` on the badge of its colour among `sprites` (green, red, black).
    void MapData(int32_t value, const std::vector<Platform::SpritePtr>& sprites);
    void Init();
    std::string Number() const;

    std::string TypeName() const override { return "RouletteVileObj"; }

private:
    void LookUp();

    Platform::Handle<Platform::Text> _txtScore;
    Platform::Handle<Platform::Image> _imgType;
};

class RouletteVileManager : public Platform::Component {
public:
    static constexpr size_t ShortCount = 8;
    static constexpr size_t FullCount = 30;

    Platform::Handle<Platform::GameObject> PanelShortVile, PanelFullVile;
    Platform::Handle<Platform::Button> BtnShowFull, BtnShowShort;
    std::vector<Platform::Handle<RouletteVileObj>> ShortViles, FullViles;
    std::vector<Platform::SpritePtr> SprVile;

    void MapData(const std::vector<int32_t>& results);
    void Init();
    void ShowFullVile();
    void ShowShortVile();

    // The numbers a strip shows, left to right ("-" for a hidden cell is left out).
    static std::string Cells(const std::vector<Platform::Handle<RouletteVileObj>>& cells);
    // The index of the strip's blinking cell, or -1.
    static int32_t Blinking(const Platform::Handle<Platform::GameObject>& panel);

    static RouletteVileManager* Build(Platform::GameObject* parent);
    std::string Describe() const override;
    std::string TypeName() const override { return "RouletteVileManager"; }

protected:
    void Start() override;
};

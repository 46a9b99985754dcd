#pragma once
// SicboCasinoHistory: the dice of the Sicbo table's past rounds, one row per round (the last rows'
// worth, newest last): each row's three dice, their sum and its mark (small below 11, big
// otherwise, triple over both), and the round number the table last showed.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class SicboCasinoHistoryElement : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> history;
    std::vector<Platform::Handle<Platform::Text>> lsDice;
    Platform::Handle<Platform::Text> txtSum;
    Platform::Handle<Platform::Image> imgSum;

    // `marks`: big, small, triple.
    void LoadInformation(const std::vector<int32_t>& dice, const std::vector<Platform::SpritePtr>& marks);

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboCasinoHistoryElement"; }
};

class SicboCasinoHistory : public Platform::Component {
public:
    static constexpr int Rows = 20;

    std::vector<Platform::Handle<SicboCasinoHistoryElement>> lsHistory;
    std::vector<Platform::SpritePtr> lsSprite;  // big, small, triple
    Platform::Handle<Platform::Text> txtSession;
    Platform::Handle<Platform::Button> btnClose;

    void Init(const std::vector<std::vector<int32_t>>& history, int64_t sessionId);
    void ClearInformation();
    void Close() { GetGameObject()->SetActive(false); }

    size_t ShownRows() const;
    // The rows under a hidden panel "PanelHistory" of `parent`.
    static SicboCasinoHistory* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboCasinoHistory"; }

protected:
    void Awake() override;
};

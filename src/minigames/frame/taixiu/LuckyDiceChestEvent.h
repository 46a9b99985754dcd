#pragma once
// LuckyDiceChestEvent: the chest event window: one button per chest type and three tabs: the
// prize ranking of the chosen chest type (rows 36 high), the player's own chest history (each row
// as tall as its session lines, plus 2) and a guide page. Each showing opens the ranking of the
// last chosen chest type. Rows are pooled per tab; a row that cannot be filled is hidden. The
// ranking and the history are one board's asks: only the latest request's answer is drawn, the
// shared spinner shows until it comes, and a hidden window awaits nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/BoardAsk.h"
#include "minigames/frame/taixiu/ChestHistoryElement.h"
#include "minigames/frame/taixiu/ChestRankingElement.h"
#include "minigames/frame/taixiu/StatisticalPool.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"

class LuckyDiceChestEvent : public Platform::Component {
public:
    static constexpr float RankingRowHeight = 36;
    static constexpr float HistoryRowGap = 2;

    // ---- layout ----
    Platform::Handle<Platform::Button> BtnHistory, BtnRanking, BtnGuide;
    Platform::Handle<Platform::GameObject> PanelHistory, PanelRanking, PanelGuide;
    Platform::Handle<Platform::Transform> HistoryContent, RankingContent;
    Platform::Handle<ChestHistoryElement> HistoryElement;  // row templates, inside their contents
    Platform::Handle<ChestRankingElement> RankingElement;
    std::vector<Platform::Handle<Platform::Button>> BtnChests;  // button j: chest type j + 1

    // ---- state ----
    StatisticalPool _chestHistoryElements, _chestRankingElements;
    float _historyHeight = 0;
    int _prizeId = 0;  // the chosen chest button, 0-based

    void ChooseChest(int index);
    void ShowRanking();
    void ShowHistory();
    void ShowGuide();
    ChestHistoryElement* GetHistoryObj();
    ChestRankingElement* GetRankingObj();

    // The window, hidden, under `parent`, with `chestTypes` chest buttons and the row templates
    // carrying the pictures and gift texts given.
    static LuckyDiceChestEvent* Build(Platform::GameObject* parent, std::vector<Platform::SpritePtr> chests,
                                      std::vector<std::string> gifts, const std::string& name = "ChestEvent");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "LuckyDiceChestEvent"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BoardAsk ask_{"Tai Xiu chest window"};
    // Only `page` of the three shown; its tab button inert, the other two usable.
    void ShowOnly(const Platform::Handle<Platform::GameObject>& page);
};

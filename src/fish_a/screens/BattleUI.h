#pragma once
// BattleUI: the battle table's live leader board of up to four players, highest points first,
// the local player's row in yellow with the highlight line behind it.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_a/core/model/FishRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class UpdateTimeForServer;

class BattleUI : public Platform::Component {
public:
    static constexpr size_t kRows = 4;
    struct Row {
        Platform::Handle<Platform::GameObject> node;
        Platform::Handle<Platform::Text> name, points;
    };

    // Builds the board, hidden, as the child "BattleUI" of `parent` with rows "Row1" ... "Row4".
    static BattleUI* Build(Platform::GameObject* parent);

    std::vector<Row> userInfoView;
    std::vector<UserInfoRank> listUser;
    std::vector<Platform::Vector2> listPosSitting;
    Platform::Handle<Platform::GameObject> WhiteLine;
    Platform::Handle<UpdateTimeForServer> battleTime;  // the match's count-down, on the server clock

    void AddPlayerToLeaderBoard(const std::string& userId, const std::string& name);
    void UpdatePointPlayer(const std::string& userId, int64_t points);
    void FillInfoToLeaderBoard();
    void FillInfoWinEqual(const std::string& userId);
    void ResetInfo();
    // Hides the match's count-down, or shows it counting down from `seconds`.
    void SetTimeCount(bool show, int32_t seconds);

    // The exchange sort: highest points first; equal points never swap directly.
    static void SortByPoints(std::vector<UserInfoRank>& list);
};

}  // namespace Vurev

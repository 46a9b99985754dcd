#pragma once
// EndGamePopup: a battle's result at each player's seat corner, the player's name over it
// (+money with the win badge for a winner). A drawn match first spins a coin for 3 s, bursts it, puts the winners first on the
// board, flies the coin to the last winner's remembered seat over 2 s, then shows the results
// from the remembered seats (players who left before the end included).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageContext.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class BattleUI;
class TweenManager;

// One result at a seat corner.
class TopEndGameInfoView : public Platform::Component {
public:
    Platform::Handle<Platform::GameObject> winImg;
    Platform::Handle<Platform::Text> playerCoin, playerName;
    void FillDataTopEndGame(int64_t money);
    void FillName(const std::string& name);
};

class EndGamePopup : public Platform::Component {
public:
    // Builds the popup, hidden, as the child "EndGamePopup" of `parent` (the upper popup layer).
    static EndGamePopup* Build(Platform::GameObject* parent);

    Platform::Handle<Platform::GameObject> btnBack, content;
    std::vector<Platform::Vector3> topPlayerInfoPosArray;
    Platform::Handle<BattleUI> battleUI;
    Platform::Handle<TweenManager> tweens;
    // The seat number of a player seated at the table now; none without a seat.
    std::function<std::optional<int32_t>(const std::string& id)> sittingIdOf;

    // `names` in the order of `ids` (none: the results without names).
    void ShowEndGame(const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                     const std::vector<std::string>& names = {});
    void ShowEndGameEqual(const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                          const std::vector<std::string>& names = {});
    void ShowEffectEndGameEqual(const std::vector<int64_t>& money, const std::vector<std::string>& ids,
                                const std::vector<std::string>& names = {});
    void Hide();
    bool IsShown() const;
    void ClearTopEndGameInfo();
    void CreatePosArray();
    // The corner of a seat number (2, 3, 5, 7); none for any other.
    static std::optional<Platform::Vector3> PositionOf(int32_t sittingId);

    std::string Describe() const override;

private:
    void AddView(int32_t sittingId, int64_t money, const std::string& name);
    MessageContext draw_{"Fish end-game draw"};  // a hide or a new result drops the draw sequence's later steps
};

}  // namespace Vurev

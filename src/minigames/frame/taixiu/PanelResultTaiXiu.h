#pragma once
// PanelResultTaiXiu: one finished Tai Xiu session: its dice, sum, winning side, number and date,
// and every bet placed in it in a Xiu table and a Tai table, paged together by the shared page
// bar. A history-strip tile sets SessionID and shows the panel; the arrows step to the next newer
// or older session of the last pushed history, the two currency buttons show the bets in gold or
// coin.
//
// A session is shown only when its three dice lie in 1..6 and add up to its sum. Each bet request
// is tagged with its session and currency: an answer that is not for the latest request is
// dropped, so a late answer for an older session never clears the one shown.

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/PagesManager.h"
#include "minigames/frame/taixiu/GameHistory.h"
#include "minigames/frame/taixiu/ResultContendTaiXiu.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class PanelResultTaiXiu : public Platform::Component {
public:
    int64_t SessionID = 0;  // the session to show, written by the strip tile before showing
    int64_t _sessionID = 0;
    int _betType = 0;
    std::vector<GameHistory> _lsGameHistory;  // newest first
    std::vector<int> lsDiceResult{0, 0, 0};
    std::vector<Platform::SpritePtr> lsDiceSprite;  // face n is entry n - 1

    Platform::Handle<Platform::Image> dice1, dice2, dice3;
    Platform::Handle<Platform::GameObject> taiWin, xiuWin;
    Platform::Handle<Platform::Text> txtResult, txtSessionID, txtDay;
    Platform::Handle<ResultContendTaiXiu> contendTai, contendXiu;
    Platform::Handle<PagesManager> pageManager;
    Platform::Handle<Platform::Button> btnClose, btnMox, btnXu, btnNext, btnBack;

    // A strip tile's tap: the panel at the centre, scale 1, shown (again) for `session`.
    void Open(int64_t session);
    void LoadHistoryGame(const std::vector<GameHistory>& history) { _lsGameHistory = history; }
    void LoadResult(const GameHistory& session);
    void ShowNextResult();
    void ShowBackResult();
    void LoadResultDetail(int64_t sessionId, int betType);
    void LoadPage(int page);
    void Clear();
    void Close() { GetGameObject()->SetActive(false); }

    // Three dice in 1..6 whose total is the session's sum.
    static bool ValidDice(const GameHistory& session);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "PanelResultTaiXiu"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    const GameHistory* Find(int64_t session) const;
    void ShowSessionAgain();
    void Answer(const std::string& text);

    uint64_t _request = 0;  // the latest bet request; older answers are dropped
};

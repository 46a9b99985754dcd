#pragma once
// Dizuzad::VinhdanhManager: the honours ticker: five rows that scroll right to left naming the
// latest jackpot and big-win winners. Opening the honours panel fetches both lists; once both
// answers of that fetch are in, the queue is the jackpot list followed by the first ten big wins
// (only when the big-win list holds more than ten), whichever answer came first. The rows start
// when more than five notices wait and take the next one each time they scroll off. Closing the
// panel puts the rows back and empties the queue. Names are escaped before they go into the
// row's colour markup.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/VinhdanhModel.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "slots/themes_a/dizuzad/VinhdanhObject.h"

namespace Dizuzad {

class VinhdanhManager : public Platform::Component {
public:
    static constexpr int PoolAmount = 5;
    static constexpr size_t BigWinsTaken = 10;

    static inline Platform::Handle<VinhdanhManager> Instance;
    static Platform::Vector3 SpawnPosition() { return {1000, 0, 0}; }
    static Platform::Vector3 StopPosition() { return {-1200, 0, 0}; }

    Platform::Handle<Platform::GameObject> PanelContent;
    Platform::Handle<VinhdanhObject> VinhdanhTemplate;
    std::vector<Platform::Handle<VinhdanhObject>> ListNotifyObjs;
    std::vector<VinhdanhModel> ListDataNotify;

    void Init();
    void GetNotifyData();
    // The answers of one fetch; `fetch` is the fetch's number (an older fetch's answers are dropped).
    void OnJackpotList(int fetch, const std::vector<VinhdanhModel>& list);
    void OnBigWinList(int fetch, const std::vector<VinhdanhModel>& list);
    void SpawnObject();
    void SetNewNotify(VinhdanhObject* row);
    void SetMoveSpeed();
    void Move();
    float MoveSeconds() const { return _timeSpeedMove; }
    int CurrentFetch() const { return _fetch; }
    bool Moving() const { return _isStartMove; }

    // A notice's row text; `spawn` picks the spacing of the first fill.
    static std::string RowText(const VinhdanhModel& record, bool spawn);

    std::string Describe() const override;
    std::string TypeName() const override { return "VinhdanhManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Move(); }

private:
    void Merge();

    int _indexNotify = 0;
    bool _firstMove = true;
    bool _isStartMove = false;
    float _timeSpeedMove = 20;
    int _fetch = 0;
    std::optional<std::vector<VinhdanhModel>> _jackpots, _bigWins;
    std::vector<Platform::Tween> _moves;
};

}  // namespace Dizuzad

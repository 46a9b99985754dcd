#pragma once
// KMXVinhdanhManager: the honour ticker of the Gold Kingdom and Ocean screens, a strip of five
// rich-text lines that cross it from right to left with recent big wins and jackpots of the theme
// being played (the Ocean list while the Ocean screen is loaded, else the Gold Kingdom list while
// that screen is, else nothing). On each enabling it makes five hidden lines at the start point,
// asks the list at once and again every 20 s (the first repeat also at once, so two requests),
// and steps the strip every 0.03 s. An answer of more than 10 rows queues its first 10 and, with
// 6 or more queued, rewrites all five lines from the queue (the first form); a line that comes
// back to the start takes the next queued row (the second form) or keeps its line. Nicknames lose
// their markup tags so that no winner can restyle the strip.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/records/KMXVinhdanhModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "slots/themes_b/KMXVinhdanhObject.h"

class KMXVinhdanhManager : public Platform::Component {
public:
    enum class Source { None, Ocean, Kingdom };
    using Rows = std::vector<KMXVinhdanhModel>;
    using Answer = std::function<void(const std::optional<Rows>&)>;
    static constexpr int LineCount = 5;
    static constexpr size_t RowsTaken = 10;
    static constexpr size_t RowsToSpawn = 6;
    static constexpr double FetchEvery = 20;
    static constexpr double MoveEvery = 0.03;
    static inline const Platform::Vector3 SpawnPosition{1000, 0, 0};
    static inline const Platform::Vector3 StopPosition{-1200, 0, 0};

    static Platform::Handle<KMXVinhdanhManager> Instance();

    Platform::Handle<Platform::GameObject> PanelContent;
    Platform::Handle<KMXVinhdanhObject> VinhdanhPrefab;
    std::vector<Platform::Handle<KMXVinhdanhObject>> ListNotifyObjs;
    std::deque<KMXVinhdanhModel> ListDataNotify;
    int32_t _indexNotify = 0;
    bool _firstMove = true;
    bool _isStartMove = false;
    float _timeSpeedMove = 20;
    // Asks the list of `source`; by default the app core's connector (tests set a stand-in).
    std::function<void(Source, Answer)> Fetch;

    // The theme screen that is loaded, Ocean first.
    static Source LoadedSource();
    void Init();
    void GetNotifyData();
    void OnNotifyData(const std::optional<Rows>& rows);
    void SpawnObject();
    void Move();
    void SetNewNotify(KMXVinhdanhObject& obj);
    void SetMoveSpeed();

    // The two forms of a row's line: the first when the lines are rewritten, the second when a
    // line comes back.
    static std::string LineText(const KMXVinhdanhModel& row, bool firstForm);

    std::string Describe() const override;
    std::string TypeName() const override { return "KMXVinhdanhManager"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Platform::Handle<KMXVinhdanhManager> _instance;
};

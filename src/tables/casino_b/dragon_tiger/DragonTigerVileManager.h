#pragma once
// DragonTigerVileManager: the Dragon Tiger road window: the big road (24 x 6: each column a run
// of one side's wins, a tie joining the run it falls in, a run deeper than its column turning
// right along the row above the obstacle, the grid restarting empty once the runs pass the last
// column), the bead road (the last 126 results, 21 x 6, column by column), seven counters over the
// whole list, a numbers / odd-even switch and the switch that lets the table open and close it.
// The window sends nothing: the table hands it the history.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "tables/framework/DragonTigerRecords.h"

// A big-road cell: side mark, parity icon and number.
class DragonTigerVileObj : public Platform::Component {
public:
    Platform::Handle<Platform::Image> ImgGate, ImgType;
    Platform::Handle<Platform::Text> TxtScore;
    bool _isTie = false;
    int32_t Gate = -1;

    void MapData(int32_t gate, int32_t type, int32_t score, bool showNumber);
    void ShowNumber(bool isShow);
    std::string Describe() const override;
    std::string TypeName() const override { return "DragonTigerVileObj"; }
    // A copy of the template draws on its own mark, icon and number.
    void OnCloned(const Platform::CloneMap& map) override;

    // Set by the window before MapData.
    Platform::SpritePtr SprRong, SprHo, SprTie;
    std::vector<Platform::SpritePtr> TypeSprites;
};

class DragonTigerVileManager : public Platform::Component {
public:
    static constexpr int Columns = 24, Rows = 6, BeadColumns = 21;
    static constexpr const char* ColorRong = "362DB5FF";
    static constexpr const char* ColorHo = "FF2570FF";
    enum EGateType : int32_t { Tie = 0, Dragon = 1, Tiger = 2 };

    struct DragonTigerVile {
        int32_t Result = -1, Type = -1, Score = -1;
        bool Empty() const { return Result == -1; }
        bool operator==(const DragonTigerVile&) const = default;
    };
    using Matrix = std::array<std::array<DragonTigerVile, Rows>, Columns>;
    using BeadMatrix = std::array<std::array<int32_t, Rows>, BeadColumns>;

    // What the window draws from a history, computed apart from the widgets.
    struct Road {
        Matrix matrix;
        BeadMatrix beads;
        std::array<int32_t, 7> counts{};  // by gate 1..7, index gate - 1
    };
    static int32_t GetGateType(const DragonTigerSessionResult& r);
    static int32_t GateWinType(const DragonTigerSessionResult& r);
    static DragonTigerVile Record(const DragonTigerSessionResult& r);
    // The finished runs in order (the last 24 of them).
    static std::vector<std::vector<DragonTigerVile>> Runs(const std::vector<DragonTigerSessionResult>& history);
    static void InitMatrix(Matrix& matrix, const std::vector<DragonTigerVile>& run);
    static Road Build(const std::vector<DragonTigerSessionResult>& history);

    Platform::Handle<Platform::Button> BtnClose;
    Platform::Handle<Platform::Toggle> TgShowNumber, TgAutoShow;
    bool IsShowNumber = false;
    bool IsAutoShow = false;
    Platform::Handle<Platform::Text> TxtRong, TxtHo, TxtHoa, TxtChanRong, TxtLeRong, TxtChanHo, TxtLeHo, TxtSession;
    Platform::Handle<Platform::GameObject> ObjDetailVile, ObjVile;
    std::vector<Platform::Handle<DragonTigerVileObj>> PoolDetailViles;
    std::vector<Platform::Handle<Platform::Image>> PoolViles;
    std::vector<Platform::SpritePtr> LsOeSpr, LsSprTypeVile;
    Platform::SpritePtr SprVileRong, SprVileHo;

    void Show(const std::vector<DragonTigerSessionResult>& histories, int64_t sessionId);
    void Close();
    void ShowNumber(bool isShow);
    void AutoShow(bool isAuto) { IsAutoShow = isAuto; }
    void OnUpdateHistory(const std::vector<DragonTigerSessionResult>& history, int64_t sessionId);
    static Platform::Vector3 ConvertToPosition1(int i, int j) { return {21.f * i - 527, 38.f - 21.f * j, 0}; }
    static Platform::Vector3 ConvertToPosition2(int i, int j) { return {21.f * i - 11, 39.f - 21.f * j, 0}; }
    const Road& LastRoad() const { return _road; }
    size_t ShownCells() const;

    static DragonTigerVileManager* Build(Platform::GameObject* parent);
    std::string Describe() const override;
    std::string TypeName() const override { return "DragonTigerVileManager"; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnEnable() override;

private:
    DragonTigerVileObj* GetDetailVileObj();
    Platform::Image* GetVileObj();

    bool _wired = false;
    Road _road{};
};

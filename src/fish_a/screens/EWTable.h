#pragma once
// EWTable: the letter event's ranking table: ten rows for the top list and a player row. The
// player's own place is marked in the top list when it is there, else shown in the player row.
// EWRowTable: one row of it.

#include <array>

#include "fish_a/core/model/FishRecords.h"
#include "fish_a/screens/EventWordRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class EWRowTable : public Platform::Component {
public:
    // A row under `parent`; `isUseIcon` rows show their place as an icon.
    static EWRowTable* Build(Platform::GameObject* parent, const std::string& name, bool isUseIcon);

    void FillData(const RankingElementModel& entry, EEventTimeType period);
    void FillNull();
    void ChangeColorRow(Platform::Color color);

    bool isUseIcon = false;
    Platform::Handle<Platform::GameObject> icon;
    Platform::Handle<Platform::Text> rankTxt, accountTxt, numberCharTxt, numberWordTxt, timeTxt, prizeTxt;
    Platform::Color saveColor = Platform::Text::DefaultColor();

    // "place | name | letters | words | time | prize", "(me)" when in the player's colour.
    std::string Describe() const override;

protected:
    void Awake() override;
};

class EWTable : public Platform::Component {
public:
    static constexpr size_t kTopRows = 10;

    static EWTable* Build(Platform::GameObject* parent);

    void FillData(const EWTopRankingData& data, EEventTimeType period);
    void FillDataNull();
    // The clock's tick; the table shows no time of its own.
    void UpdateTime(const std::vector<EWCollectTimeData>&) {}

    std::array<Platform::Handle<EWRowTable>, kTopRows + 1> rows;
    // The player's place in the top list: a deep blue that reads on the rows' light strips (some
    // six times their contrast), apart from the other rows' dark grey.
    Platform::Color colorPlayer{0.09f, 0.29f, 0.62f, 1};

    std::string Describe() const override;
};

}  // namespace Vurev

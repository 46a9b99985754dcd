#pragma once
// XepHangBauCuaManager: the ten biggest Bau Cua prizes, in a gold view (gold names and places,
// yellow amounts) and a coin view (all white); the money-kind buttons fetch the other kind. The
// window hands it the answer text and the money kind and shows it; each showing redraws. Other
// players' nicknames lose any markup before they reach the markup-enabled name texts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "minigames/session/baucua/TopAccountBauCua.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"

class XepHangBauCuaManager : public Platform::Component {
public:
    static constexpr int Rows = 10;
    static constexpr float RowHeight = 32, Padding = 6;
    static constexpr Platform::Color moxTextNameAndRank{0.8666667f, 0.8392157f, 0.59607846f, 1};
    static constexpr Platform::Color moxTextMoney{1, 0.92941177f, 0, 1};

    Platform::Handle<Platform::Transform> contendHistory;
    std::vector<TopAccountBauCua> lsAccountTop;
    std::vector<Platform::Handle<Platform::GameObject>> lsRank;  // each with a RankTaiXiu
    std::optional<std::string> responseText;  // the window's answer, read on showing
    bool isMox = false;
    Platform::Handle<Platform::Button> btnXu, btnMox, btnClose;

    void LoadRank();
    void LoadRankEvent(int32_t typebet);
    void ClearRankTable();
    // A nickname without markup tags.
    static std::string StripMarkup(std::string text);

    static XepHangBauCuaManager* Build(Platform::GameObject* parent, const std::string& name = "PanelTop");

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "XepHangBauCuaManager"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    // Reads a top-winner answer into the list; false (the list kept) without one.
    bool ReadAnswer(const std::string& text);
    void ShowMoneyKind();
    uint64_t _request = 0;  // the latest refetch; older answers are dropped
};

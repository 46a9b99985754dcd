#pragma once
// RouletteJackpotManager: the list of past jackpot winners: time, nickname, room value and prize
// in four columns, ten winners a page, with first, previous, next and last page buttons.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/JackpotPrizeDetailDTO.h"

class RouletteJackpotManager : public Platform::Component {
public:
    static constexpr int32_t PageRows = 10;

    Platform::Handle<Platform::Button> BtnFirst, BtnPrev, BtnNext, BtnEnd, BtnClose;
    Platform::Handle<Platform::Text> TxtTime, TxtNickname, TxtBetValue, TxtWin, TxtPage;

    void Show(const std::vector<JackpotPrizeDetailDTO>& list);
    void GoFirst();
    void PrevPage();
    void NextPage();
    void GoEnd();
    void Hide();

    int32_t CurPage() const { return _curPage; }
    int32_t TotalPage() const { return _totalPage; }
    // The pages a list of `count` winners takes (at least one).
    static int32_t Pages(size_t count) { return count == 0 ? 1 : static_cast<int32_t>((count + PageRows - 1) / PageRows); }
    // "dd/MM/yyyy HH:mm".
    static std::string FormatTime(const Platform::Json::DateTime& time);

    static RouletteJackpotManager* Build(Platform::GameObject* parent);
    std::string Describe() const override;
    std::string TypeName() const override { return "RouletteJackpotManager"; }

protected:
    void Start() override;

private:
    void MapData(int32_t page);
    void Buttons(bool back, bool on);

    int32_t _curPage = 1;
    int32_t _totalPage = 1;
    std::vector<JackpotPrizeDetailDTO> _jackpots;
};

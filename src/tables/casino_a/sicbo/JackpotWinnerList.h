#pragma once
// JackpotWinnerList: the list of past jackpot winners (nickname, prize, time), ten rows a page,
// opened on its first page. IJackpotWinnerList is what a table opens; this plain list serves it
// until the casino family with the full winner panel provides its own.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/JackpotPrizeDetailDTO.h"

class IJackpotWinnerList {
public:
    virtual ~IJackpotWinnerList() = default;
    virtual void Show(const std::vector<JackpotPrizeDetailDTO>& list) = 0;
};

class JackpotWinnerList : public Platform::Component, public IJackpotWinnerList {
public:
    static constexpr size_t PageRows = 10;

    std::vector<Platform::Handle<Platform::Text>> rows;
    Platform::Handle<Platform::Text> txtPage;
    Platform::Handle<Platform::Button> btnNext, btnPrevious, btnClose;

    void Show(const std::vector<JackpotPrizeDetailDTO>& list) override;
    void ShowPage(size_t page);
    size_t Page() const { return _page; }
    size_t Pages() const { return _list.empty() ? 1 : (_list.size() + PageRows - 1) / PageRows; }

    // The hidden panel `name` under `parent`.
    static JackpotWinnerList* Build(Platform::GameObject* parent, const std::string& name = "PanelJackpotWinner");

    std::string Describe() const override;
    std::string TypeName() const override { return "JackpotWinnerList"; }

protected:
    void Awake() override;

private:
    std::vector<JackpotPrizeDetailDTO> _list;
    size_t _page = 0;
};

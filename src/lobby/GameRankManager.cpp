#include "lobby/GameRankManager.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"
#include "platform/look/Layouts.h"

using Platform::GameObject;

namespace {

template <class T>
Platform::Handle<T> Child(GameObject* panel, const char* path) {
    GameObject* go = panel->Find(path);
    return Platform::Handle<T>(go ? go->GetComponent<T>() : nullptr);
}

}  // namespace

void GameRankManager::Init() {
    if (_isInit) return;
    GameObject* panel = GetGameObject();
    _btnGold = Child<Platform::Button>(panel, "PanelTab/Btn_Gold");
    _btnXu = Child<Platform::Button>(panel, "PanelTab/Btn_Xu");
    _btnClose = Child<Platform::Button>(panel, "Btn_Close");
    _txtTop = Child<Platform::Text>(panel, "PanelContent/Content/Content/TxtTop");
    _txtNickname = Child<Platform::Text>(panel, "PanelContent/Content/Content/TxtNickname");
    _txtWinValue = Child<Platform::Text>(panel, "PanelContent/Content/Content/TxtWin");
    LayoutKit::Bind(this, _btnClose, &GameRankManager::CloseRank);
    LayoutKit::Bind(this, _btnGold, &GameRankManager::ShowRankMox);
    LayoutKit::Bind(this, _btnXu, &GameRankManager::ShowRankCoin);
    _isInit = true;
}

void GameRankManager::Show(int currency) {
    Init();
    if (currency == static_cast<int>(EMoneyType::ZUL)) ShowRankMox();
    else ShowRankCoin();
}

void GameRankManager::ShowRankMox() {
    Load(1);
    LayoutKit::SetUsable(_btnGold.Get(), false);
    LayoutKit::SetUsable(_btnXu.Get(), true);
}

void GameRankManager::ShowRankCoin() {
    Load(0);
    LayoutKit::SetUsable(_btnGold.Get(), true);
    LayoutKit::SetUsable(_btnXu.Get(), false);
}

void GameRankManager::Load(int32_t moneyType) {
    auto gm = GameManager::Instance();
    auto* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    Platform::Handle<GameRankManager> self(this);
    connector->GetLeaderBoard(static_cast<int32_t>(Game), moneyType,
                              [self](const std::optional<std::vector<AccountGameProfile>>& list) {
                                  if (auto* panel = self.Get()) panel->MappRankData(list);
                              });
}

void GameRankManager::MappRankData(const std::optional<std::vector<AccountGameProfile>>& list) {
    if (!list) return;
    std::string top, names, wins;
    const size_t shown = std::min(ShownRanks, list->size());
    for (size_t k = 1; k <= shown; ++k) {
        const AccountGameProfile& profile = (*list)[k - 1];
        // The layout marks the first three lines with medals.
        top += (k <= 3 ? "" : std::to_string(k)) + "\n";
        names += profile.Nickname + "\n";
        wins += Utils::NumberGroup(profile.TotalMoneyWins) + "\n";
    }
    if (auto* t = _txtTop.Get()) t->SetText(top);
    if (auto* t = _txtNickname.Get()) t->SetText(Utils::EscapeRichText(names));
    if (auto* t = _txtWinValue.Get()) t->SetText(wins);
}

void GameRankManager::CloseRank() { GetGameObject()->SetActive(false); }

GameRankManager* GameRankManager::Build(GameObject* parent, EGame game) {
    auto* panel = LayoutKit::Node("PanelRank", parent, false);
    // The veil over the table (it takes the taps while the ranking is open) and the ranking's frame.
    panel->AddComponent<Platform::Image>();
    auto* tabs = LayoutKit::Node("PanelTab", panel);
    LayoutKit::AddButton(tabs, "Btn_Gold", "ZUL");
    LayoutKit::AddButton(tabs, "Btn_Xu", "XU");
    LayoutKit::AddButton(panel, "Btn_Close", "Close");
    auto* frame = LayoutKit::Node("PanelContent", panel);
    frame->AddComponent<Platform::Image>();
    // The band that marks the top three lines, behind the columns.
    auto* band = LayoutKit::Node("Content", frame);
    band->AddComponent<Platform::Image>();
    auto* columns = LayoutKit::Node("Content", band);
    LayoutKit::AddText(columns, "TxtTop", "");
    LayoutKit::AddText(columns, "TxtNickname", "");
    LayoutKit::AddText(columns, "TxtWin", "");
    // Added last, so that its creation hook finds the children.
    auto* rank = panel->AddComponent<GameRankManager>();
    rank->Game = game;
    rank->Init();
    Platform::Layouts::Apply(panel, "Lobby/GameRank");
    return rank;
}

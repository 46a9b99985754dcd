/*
 * Decides which game tiles and category tabs the lobby grid keeps, and shows the tiles of the
 * chosen category in configured order. On each enable, CheckGameStatus destroys tiles the
 * configuration does not offer and fills the two lists of available tiles; ShowCurGameType then
 * reads those lists, so the order of the two matters. Start wires the buttons, and a tab click
 * goes directly to ShowAllGame or ShowGameType. The chosen category is kept in GameManager, so it
 * is picked up again on the next enable. Tiles and tabs may be gone at any time, hence the IsLive
 * tests.
 */
#include "lobby/ListGameManager.h"

#include "lobby/LayoutKit.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/appcore/GameManager.h"
#include "lobby/ButtonGameTypeModel.h"
#include "lobby/LobbyRules.h"
#include "net/config/Deployment.h"
#include "platform/engine/core/AppInfo.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/core/Log.h"

using Platform::GameObject;
using Platform::Handle;

namespace {

// A destroyed object can still be reachable through its handle while it is marked as being
// destroyed. Testing both states keeps a tile or button dropped earlier in the same pass from
// being used again.
template <class T>
bool IsLive(const Handle<T>& h) {
    return h.IsAlive() && !h->GetGameObject()->IsDestroying();
}

// Gives null for a tab that was destroyed or has no ButtonGameTypeModel, so SetTab can be called
// for every category without checks.
ButtonGameTypeModel* Tab(const Handle<Platform::Button>& button) {
    return IsLive(button) ? button->GetComponent<ButtonGameTypeModel>() : nullptr;
}

void SetTab(const Handle<Platform::Button>& button, bool selected) {
    if (auto* tab = Tab(button)) tab->Enable(selected);
}

// The first configuration entry of an id says whether the game may be offered; no entry: no.
bool IsAvailable(const std::vector<GameAvaiableConfig>& list, int32_t id) {
    for (const GameAvaiableConfig& entry : list)
        if (entry.GameId == id) return entry.IsAvaiable;
    return false;
}

// Returns a pointer into the loaded configuration, not a copy, so sorting the result reorders the
// configuration itself. Null means that no order is available, and callers then leave the tiles'
// order alone.
std::vector<GamePositionConfig>* PositionList(EGameType type) {
    ::GameConfig* config = GameManager::GameConfig();
    if (!config || !config->GamesPosition) return nullptr;
    return config->GamesPosition->Find(type);
}

// A stable sort keeps entries of equal position in their configured order, so sorting the same
// list again on each tab change does not shuffle the tiles.
void SortByPosition(std::vector<GamePositionConfig>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const GamePositionConfig& a, const GamePositionConfig& b) { return a.CompareTo(b) < 0; });
}

}  // namespace

void ListGameManager::OnEnable() {
    CheckGameStatus();
    ShowCurGameType();
}

void ListGameManager::Start() {
    // 1. Tabs.
    Handle<ListGameManager> self(this);
    // Binds one button to an action and skips buttons that are not set. The action is copied into
    // the listener, which reaches the manager through a handle and so does nothing once the
    // manager is gone.
    auto wire = [&](const Handle<Platform::Button>& button, auto action) {
        if (auto* b = button.Get())
            b->OnClick().AddListener(this, [self, action] {
                if (auto* m = self.Get()) action(*m);
            });
    };
    wire(BtnAll, [](ListGameManager& m) { m.ShowAllGame(); });
    wire(BtnCardGame, [](ListGameManager& m) { m.ShowGameType(EGameType::CardGame); });
    wire(BtnSlotGame, [](ListGameManager& m) { m.ShowGameType(EGameType::SlotGame); });
    wire(BtnCasinoGame, [](ListGameManager& m) { m.ShowGameType(EGameType::CasinoGame); });
    wire(BtnSkillGame, [](ListGameManager& m) { m.ShowGameType(EGameType::SkillGame); });
    wire(BtnMiniGame, [](ListGameManager& m) { m.ShowGameType(EGameType::MiniGame); });

    // 2. Support links.
    wire(BtnFanpage, [](ListGameManager&) {
        // The address is looked up at the click, so the link follows the domain configuration of
        // that moment.
        if (const ::DomainConfig* domain = GameManager::DomainInfo(); domain && !domain->Fanpage.empty())
            Platform::Application::OpenURL(domain->Fanpage);
    });
    wire(BtnMailTo, [](ListGameManager& m) { m.SendEmail(); });

    // 3. Voice chat moves the support buttons.
    const ::GameConfig* config = GameManager::GameConfig();
    // A missing configuration or voice section counts as voice chat being off.
    SetPositionWhenEnableVoice(config && config->ChatVoiceConfig && config->ChatVoiceConfig->IsEnable);

    // 4. Review mode has no support links.
    if (config && config->InReview > 0) {
        // Both buttons are marked for destruction here, which is why the next step tests IsLive
        // before it touches the fan page button.
        if (auto* b = BtnFanpage.Get()) Platform::Destroy(b->GetGameObject());
        if (auto* b = BtnMailTo.Get()) Platform::Destroy(b->GetGameObject());
    }

    // 5. The fan page only when there is one.
    if (IsLive(BtnFanpage)) {
        const ::DomainConfig* domain = GameManager::DomainInfo();
        LayoutKit::SetUsable(BtnFanpage.Get(), domain && !domain->Fanpage.empty());
    }

    // 6. Version.
    if (auto* text = TxtVersion.Get()) text->SetText("v" + Platform::AppInfo::Get().version);
}

// Sets fixed x positions and keeps y. With voice chat on, both buttons stand 75 further left: the
// mail button at 445 instead of 520, the fan page at 520 instead of 595.
void ListGameManager::SetPositionWhenEnableVoice(bool isEnableVoice) {
    auto place = [](const Handle<Platform::Button>& button, float x) {
        if (auto* b = button.Get()) {
            Platform::Transform* t = b->GetTransform();
            Platform::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({x, p.y, 0});
        }
    };
    place(BtnMailTo, isEnableVoice ? 445.f : 520.f);
    place(BtnFanpage, isEnableVoice ? 520.f : 595.f);
}

// Catches failures so that OnEnable still goes on to ShowCurGameType. The lists then hold whatever
// was collected before the exception.
void ListGameManager::CheckGameStatus() {
    try {
        CheckGameStatusSteps();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("lobby grid: the game check failed: ") + e.what());
    }
}

void ListGameManager::CheckGameStatusSteps() {
    const ::GameConfig* config = GameManager::GameConfig();
    // Both early returns come before the lists are cleared, so the result of an earlier check
    // stays in force and no tile is destroyed for lack of a configuration.
    if (!config) {
        Platform::Log::Error("lobby grid: no configuration is loaded; the tiles are left as they are");
        return;
    }
    if (!config->GamesAvaiable) {
        Platform::Log::Error("lobby grid: the configuration has no game list; the tiles are left as they are");
        return;
    }
    const std::vector<GameAvaiableConfig>& available = *config->GamesAvaiable;

    // 1. and 2. Game tiles.
    _listGameAvaiable.clear();
    // Holds the tiles that survive this pass, for the counting below. It can be longer than
    // _listGameAvaiable, because tiles without a positive id are in it too.
    std::vector<GameAssetBundle*> games;
    for (auto& handle : ListGame) {
        GameAssetBundle* tile = IsLive(handle) ? handle.Get() : nullptr;
        if (!tile) continue;  // destroyed by an earlier check
        tile->CheckIsCaching();
        // An id of 0 or less is not looked up: such a tile is kept and can count for its category,
        // but it is not in the available list, so the Show methods neither hide nor order it.
        if (tile->GameId > 0) {
            if (IsAvailable(available, tile->GameId)) {
                _listGameAvaiable.emplace_back(tile);
            } else {
                // Final for this tile: a later check skips it even if the configuration has come
                // to offer the game. The continue keeps it out of the counts.
                Platform::Destroy(tile->GetGameObject());
                continue;
            }
        }
        games.push_back(tile);
    }

    // 3. Mini-game tiles.
    _lisMiniGameAvailable.clear();
    std::vector<MiniGameButton*> minis;
    for (auto& handle : ListMiniGame) {
        MiniGameButton* tile = IsLive(handle) ? handle.Get() : nullptr;
        if (!tile) continue;
        tile->CheckIsCaching();
        // The same rule as for the game tiles, with the mini game's Id.
        if (tile->Id > 0) {
            if (IsAvailable(available, tile->Id)) {
                _lisMiniGameAvailable.emplace_back(tile);
            } else {
                Platform::Destroy(tile->GetGameObject());
                continue;
            }
        }
        minis.push_back(tile);
    }

    // 4. Visible tiles per category, in the order card, casino, slot, skill, mini.
    std::array<int, LobbyRules::CategoryCount> counts{};
    for (GameAssetBundle* tile : games) {
        // Tiles whose own active flag is off do not count towards their category.
        if (!tile->GetGameObject()->ActiveSelf()) continue;
        switch (tile->GameType) {
        case EGameType::CardGame: ++counts[0]; break;
        case EGameType::CasinoGame: ++counts[1]; break;
        case EGameType::SlotGame: ++counts[2]; break;
        case EGameType::SkillGame: ++counts[3]; break;
        // A tile of another type in ListGame raises no count; the mini-game count comes from
        // ListMiniGame alone.
        default: break;
        }
    }
    for (MiniGameButton* tile : minis)
        if (tile->GetGameObject()->ActiveSelf() && tile->GameType == EGameType::MiniGame) ++counts[4];

    // 5. to 7. Tabs and the tab row.
    const LobbyRules::TabRow row = LobbyRules::TabsFor(counts);
    // Must stay in the order of counts, because row.keep is read with the same index: index 1 is
    // casino in both. Note that Start and SelectTab name slot before casino.
    const Handle<Platform::Button>* tabs[] = {&BtnCardGame, &BtnCasinoGame, &BtnSlotGame, &BtnSkillGame, &BtnMiniGame};
    for (size_t i = 0; i < LobbyRules::CategoryCount; ++i) {
        if (!IsLive(*tabs[i])) continue;
        if (row.keep[i])
            (*tabs[i])->GetGameObject()->SetActive(true);
        else
            Platform::Destroy((*tabs[i])->GetGameObject());
    }
    // The tab for all games goes when LobbyRules reports that it is not needed for these counts.
    if (!row.keepAll && IsLive(BtnAll)) Platform::Destroy(BtnAll->GetGameObject());
    if (auto* t = GridChooseType.Get()) t->SetSizeDelta(row.grid);
    if (auto* t = BgChooseType.Get()) t->SetSizeDelta(row.background);
}

// Finds the first live available tile with this id, or null. Position entries may name games that
// were dropped, so callers have to expect null.
GameAssetBundle* ListGameManager::AvailableGame(int32_t id) const {
    for (auto& h : _listGameAvaiable)
        if (IsLive(h) && h->GameId == id) return h.Get();
    return nullptr;
}

MiniGameButton* ListGameManager::AvailableMiniGame(int32_t id) const {
    for (auto& h : _lisMiniGameAvailable)
        if (IsLive(h) && h->Id == id) return h.Get();
    return nullptr;
}

// Tells every tab whether it is the chosen one, which also clears the previous choice. A type
// without a tab of its own leaves them all unselected.
void ListGameManager::SelectTab(EGameType type) {
    SetTab(BtnAll, type == EGameType::AllGame);
    SetTab(BtnCardGame, type == EGameType::CardGame);
    SetTab(BtnSlotGame, type == EGameType::SlotGame);
    SetTab(BtnCasinoGame, type == EGameType::CasinoGame);
    SetTab(BtnSkillGame, type == EGameType::SkillGame);
    SetTab(BtnMiniGame, type == EGameType::MiniGame);
}

void ListGameManager::ShowCurGameType() {
    auto gm = GameManager::Instance();
    // Without a GameManager there is no remembered category, and all games are shown.
    const EGameType type = gm ? gm->CurGameType : EGameType::AllGame;
    if (type == EGameType::AllGame)
        ShowAllGame();
    else
        ShowGameType(type);
}

void ListGameManager::ShowAllGame() {
    // The extra one is the place of the multi-slot tile, which is in neither list: 20 games and 5
    // mini games make 26 places.
    SetRectContent(static_cast<int>(_listGameAvaiable.size() + _lisMiniGameAvailable.size() + 1));
    if (auto gm = GameManager::Instance()) gm->CurGameType = EGameType::AllGame;
    SelectTab(EGameType::AllGame);

    std::vector<GamePositionConfig>* list = PositionList(EGameType::AllGame);
    // Without a position list the content size and the tab have already changed, but the tiles
    // keep their visibility and order.
    if (!list) return;
    SortByPosition(*list);
    for (const GamePositionConfig& entry : *list) {
        // An id is looked for among the games first, then the mini games, and last as the
        // multi-slot tile. An entry that matches none is passed over.
        GameObject* tile = nullptr;
        if (GameAssetBundle* game = AvailableGame(entry.GameId))
            tile = game->GetGameObject();
        else if (MiniGameButton* mini = AvailableMiniGame(entry.GameId))
            tile = mini->GetGameObject();
        else if (entry.GameId == static_cast<int32_t>(EGame::MutilSlot) && MultiSlotGame.IsAlive())
            tile = MultiSlotGame.Get();
        if (!tile) continue;
        // Each tile goes to the end in turn, so entries sorted as 5, 8, 2 finish in just that
        // order. Tiles without an entry are not moved and end up ahead of them.
        tile->SetAsLastSibling();
        tile->SetActive(true);
    }
}

// The tile's own type decides whether it is shown; the position list only orders. A tile of this
// type without an entry therefore stays visible, ahead of the ordered ones.
void ListGameManager::ShowGameType(EGameType type) {
    if (auto gm = GameManager::Instance()) gm->CurGameType = type;
    SelectTab(type);

    int count = 0;
    for (auto& h : _listGameAvaiable) {
        if (!IsLive(h)) continue;
        const bool show = h->GameType == type;
        h->GetGameObject()->SetActive(show);
        // Adds 1 for a shown tile and 0 for a hidden one, so count ends as the number of places
        // the grid needs.
        count += show;
    }
    for (auto& h : _lisMiniGameAvailable) {
        if (!IsLive(h)) continue;
        const bool show = h->GameType == type;
        h->GetGameObject()->SetActive(show);
        count += show;
    }

    if (std::vector<GamePositionConfig>* list = PositionList(type)) {
        SortByPosition(*list);
        for (const GamePositionConfig& entry : *list) {
            // Hidden tiles named in the list are moved as well, which has no visible effect.
            if (GameAssetBundle* game = AvailableGame(entry.GameId)) game->GetGameObject()->SetAsLastSibling();
            if (MiniGameButton* mini = AvailableMiniGame(entry.GameId)) mini->GetGameObject()->SetAsLastSibling();
        }
    }

    // The multi-slot tile and the jackpot strip belong to the slot category here. The tile is
    // moved after the ordered ones, so it comes last, and it takes one extra place: 8 slot games
    // give 9.
    GameObject* multi = MultiSlotGame.Get();
    if (type == EGameType::SlotGame) {
        if (multi) {
            multi->SetActive(true);
            multi->SetAsLastSibling();
        }
        SetRectContent(count + 1);
        if (auto* strip = SlotJackpot.Get()) strip->SetActive(true);
    } else {
        if (multi) multi->SetActive(false);
        SetRectContent(count);
        if (auto* strip = SlotJackpot.Get()) strip->SetActive(false);
    }
}

// Size and column count both come from LobbyRules for the same number of places, so they have to
// be applied together. A missing content panel is ignored, and one without a grid still gets its
// size.
void ListGameManager::SetRectContent(int numGame) {
    Platform::Transform* content = RectContent.Get();
    if (!content) return;
    const LobbyRules::ContentLayout layout = LobbyRules::ContentFor(numGame);
    content->SetSizeDelta({layout.width, layout.height});
    if (auto* grid = content->GetComponent<Platform::GridLayoutGroup>()) grid->SetConstraintCount(layout.columns);
    // Puts the panel back at its origin, so a new category does not open at the scroll position of
    // the last one.
    content->SetAnchoredPosition({0, 0});
}

// Searches all mini-game tiles, including those without a place in the available list, and stops
// at the first match. An unknown id does nothing.
void ListGameManager::ShowDownloadDone(int gameId) {
    for (auto& h : ListMiniGame)
        if (IsLive(h) && h->Id == gameId) {
            h->ShowDownloadDone();
            return;
        }
}

void ListGameManager::ShowGuideVesk() {
    if (auto* popup = PopupGuideVesk.Get()) popup->SetActive(true);
}

std::string ListGameManager::MyEscapeURL(std::string_view text) { return LobbyRules::MyEscapeURL(text); }

void ListGameManager::SendEmail() {
    const ::DomainConfig* domain = GameManager::DomainInfo();
    // A loaded domain configuration decides the address even when its Email is empty; the
    // deployment's address serves only when there is no such configuration.
    const std::string address = domain ? domain->Email : Deployment::Current().SupportEmail;
    // Subject and body are escaped because they contain spaces and a line break, which cannot
    // stand raw in a URL. The separators are added afterwards and stay as they are.
    const std::string subject = MyEscapeURL("Support for " + Deployment::Current().WebsiteDomain);
    const std::string body = MyEscapeURL("Content:\r\nWhat support do you need?");
    Platform::Application::OpenURL("mailto:" + address + "?subject=" + subject + "&body=" + body);
}

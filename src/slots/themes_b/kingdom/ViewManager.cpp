#include "slots/themes_b/kingdom/ViewManager.h"

#include "core/AutoRestart.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "net/records/SlotHistoryModel.h"
#include "net/rest/Connector.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/themes_b/SlotPayLines.h"
#include "slots/themes_b/SlotSpinDecoder.h"
#include "slots/themes_b/kingdom/SoundManager.h"

namespace RoruDozadodOvo {

namespace {

KingdomManager* Root() { return KingdomManager::Instance().Get(); }

// A product of the bet formed in 32 bits, as the servers' client did (it wraps on huge bets).
int32_t Times32(int32_t bet, int32_t factor) {
    return static_cast<int32_t>(static_cast<uint32_t>(bet) * static_cast<uint32_t>(factor));
}

}  // namespace

void ViewManager::Start() {
    CanPlayBonus = CanPlayFreeSpin = IsFreeSpin = false;
    IsSpinDone = IsNewRoom = true;
    CountFree = 0;
    if (View::ViewContainer* c = Container.Get()) {
        if (auto* bet = c->BtnBet.Get()) bet->SetInteractable(false);
        if (auto* stop = c->BtnAutoSpinStop.Get()) Utils::ClickListener(stop, [this] { StopAutoSpin(); });
    }
    // The shared overlay of every scene (dialogs, toasts, the slot jackpot list).
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    if (KingdomManager* root = Root())
        AutoRestart::RegisterTheme(AutoRestart::Theme::GoldKingdom, root, [this] { RestartApp(); });
}

void ViewManager::OnDestroy() { AutoRestart::UnregisterTheme(AutoRestart::Theme::GoldKingdom); }

void ViewManager::StartPlay() {
    ShowStartPlay();
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Music_Bg);
}

void ViewManager::ShowStartPlay() {
    if (IKingdomMenu* menu = Menu.Get()) menu->Show();
    if (ITopHeader* header = TopHeader.Get()) header->Show();
    ShowSpinGame();
    if (KingdomManager* root = Root()) root->SetShowMessage(this);
}

void ViewManager::ShowSpinGame() {
    if (auto* view = ViewSpin.Get()) view->Show();
}

bool ViewManager::TileInAuto() const {
    IMultiSlotScreen* screen = IMultiSlotScreen::Current();
    return screen && screen->CheckIsGameAuto(SlotGame::KINGDOM);
}

bool ViewManager::AutoRunning() const {
    INormalGame* game = NormalGame.Get();
    return game && game->IsAutoSpin;
}

// ---- joining a room ----
void ViewManager::JoinGame(const GamePlayer& game) {
    KingdomManager* root = Root();
    if (root) {
        root->GamePlayer = game;
        root->AccountInfo = game.Account;
    }
    HasPlayer = true;
    if (ITopHeader* header = TopHeader.Get()) header->ShowUpdateAccountInfo();
    IsSpinDone = true;

    const SlotPayLines::Chosen chosen = SlotPayLines::FromText(game.SlotInfo.LastLinesData);
    StrLastLines = chosen.text;
    LastLines = chosen.lines;
    LastLinesCount = static_cast<int32_t>(LastLines.size());
    if (INormalGame* normal = NormalGame.Get()) normal->SetListLines(StrLastLines);

    if (root) root->RoomId = game.BetValue == 100 ? 1 : game.BetValue == 1000 ? 2 : 3;
    if (IKingdomMenu* menu = Menu.Get()) {
        menu->SetBetValue(static_cast<int32_t>(game.BetValue));
        menu->SetNumberLine(LastLinesCount);
    }

    const bool resumeAuto = game.AutoSpin && TileInAuto();
    if (resumeAuto && root) root->PlayAutoSpin();

    if (game.SlotInfo.FreeSpins >= 1) {
        if (root) root->PlayFreeSpin();
        IsFreeSpin = true;
        FreeSpinCount = game.SlotInfo.FreeSpins;
        CountFree = 0;
        TotalFreeSpinPrize = 0;
    } else if (auto* free = ViewFree.Get()) {
        free->Hide();
    }

    View::ViewContainer* c = Container.Get();
    if (FreeSpinCount >= 1) {
        CanPlayFreeSpin = true;
        StartFreeSpin();
    } else if (!game.AutoSpin) {
        if (c) {
            c->On_BtnSpin();
            View::ViewContainer::Show(c->PanelMash, false);
            View::ViewContainer::Show(c->PanelMashPlayTry, false);
        }
    } else if (resumeAuto) {
        if (c) {
            c->DisablePlayButtons();
            c->Off_BtnSpin();
            c->On_BtnStopAutoSpin();
        }
        if (IKingdomMenu* menu = Menu.Get()) menu->IESetAutoSpin();
    }

    if (game.RoomID == 1) {
        GetAccountTicket();
    } else {
        FreeTickets = 0;
        if (c) {
            if (auto* label = c->TxtVeFree.Get()) label->GetGameObject()->SetActive(false);
        }
    }

    // The current sub-game's step; a spin the join already started is the one spin.
    if (root && IsSpinDone) root->PlayCurGameOnce();
}

// ---- a spin's result ----
void ViewManager::RefuseResult() {
    Platform::Log::Warning("Kingdom: a spin result failed its checks and is dropped");
    ShowMessage(VerrinLocalization::GetTranslationText("me-999002"), 3);
    ForceStopSpin();
    if (IKingdomMenu* menu = Menu.Get()) menu->BackToSelectRoom();
}

void ViewManager::ResultSpin(const GamePlayer& received) {
    GamePlayer game = received;
    if (!SlotSpinDecoder::DecodeSpinResult(game.SpinData)) return RefuseResult();
    const Model::SpinData& spin = game.SpinData;

    KingdomManager* root = Root();
    if (root) {
        root->GamePlayer = game;
        root->AccountInfo = game.Account;
    }
    if (IKingdomMenu::IsPlayReal) {
        if (auto gm = GameManager::Instance(); gm && gm->AccountInfo) gm->AccountInfo->GoldBalance = game.Account.GoldBalance;
    }
    if (SpinManager* reels = Reels.Get()) reels->GetData(spin.listSlot);
    if (INormalGame* normal = NormalGame.Get()) normal->GetData(spin);
    if (View::ViewContainer* c = Container.Get()) View::ViewContainer::SetText(c->TxtMaPhien, "#" + std::to_string(spin.SpinID));

    IsNewRoom = false;
    IsJackpot = spin.IsJackpot;

    const int32_t bet = Menu.Get() ? Menu->BetValue() : 0;
    if (spin.PaylinePrizeValue < Times32(bet, 80) || spin.IsJackpot) {
        IsBigwin = false;
    } else {
        IsBigwin = true;
        IsBigwinX8000 = spin.PaylinePrizeValue >= Times32(bet, 8000);
    }

    if (spin.TotalFreeSpin > 0) {
        if (root) root->PlayFreeSpin();
        FreeSpinCount += spin.TotalFreeSpin;
        CanPlayFreeSpin = true;
        IsFreeSpin = true;
    }
    // A bonus text without one readable step opens no bonus game.
    const bool bonus = !SlotBonusEntry::Read(spin.BonusGameData).empty();
    if (!bonus && !spin.BonusGameData.empty()) Platform::Log::Warning("Kingdom: a bonus text without a readable step is ignored");
    if (bonus) {
        if (root) root->PlayBonusGame();
        CanPlayBonus = true;
    } else {
        CanPlayBonus = false;
    }

    CountJackpot = 0;
    if (spin.IsJackpot)
        for (const auto& info : spin.PrizeInfos) CountJackpot += info.PrizeID == 4 ? 1 : 0;
}

void ViewManager::ResultBonusGame(const Platform::Json::Raw& data) {
    if (KingdomManager* root = Root()) root->BonusData = data;
}

void ViewManager::UpdateJackpot(int64_t value) {
    if (value <= 0) return;
    if (IKingdomMenu* menu = Menu.Get()) menu->UpdateJackpot(value);
}

// ---- the end of a spin ----
void ViewManager::ButtonsBackAfterASecond() {
    if (View::ViewContainer* c = Container.Get()) {
        c->StartCoroutine(c->IE_On_BtnSpin());
        c->StartCoroutine(c->IE_On_BtnAutoSpin());
    }
}

void ViewManager::OnSpinDone() {
    IsSpinDone = true;
    INormalGame* normal = NormalGame.Get();
    if (!IsNewRoom && normal) {
        normal->ShowEffectAfterSpinDone();
        normal->ShowWinPrize();
        normal->ShowPrizeValues();
    }
    View::ViewContainer* c = Container.Get();
    if (c) {
        if (CanPlayBonus) {
            c->Off_BtnSpin();
            c->Off_BtnAutoSpin();
            c->Off_BtnStopAutoSpin();
        } else if (AutoRunning()) {
            c->Off_BtnSpin();
            c->Off_BtnAutoSpin();
        }
    }
    if (IsFreeSpin) {
        if (c) {
            c->Off_BtnSpin();
            c->Off_BtnAutoSpin();
            c->Off_BtnStopAutoSpin();
        }
        if (KingdomManager* root = Root()) TotalFreeSpinPrize += root->GamePlayer.SpinData.PaylinePrizeValue;
    }
    if (!CanPlayBonus && !AutoRunning() && !IsFreeSpin) ButtonsBackAfterASecond();
}

void ViewManager::OnShowWinDone() {
    if (CanPlayBonus) return ShowBonusGame();
    if (!CanPlayFreeSpin) {
        if (KingdomManager* root = Root()) root->PlayCurGameOnce();
        return;
    }
    CanPlayFreeSpin = false;
    StartFreeSpin();
}

void ViewManager::ShowBonusGame() {
    KingdomManager* root = Root();
    const int32_t multiplier = root ? root->GamePlayer.SpinData.StartBonus : 0;
    if (IKingdomEffects* effects = Effects.Get()) StartCoroutine(effects->ShowEffectBonus(multiplier));
}

void ViewManager::ResetAtNewSpin() {
    IsBigwin = IsBigwinX8000 = IsJackpot = CanPlayBonus = false;
    if (View::ViewContainer* c = Container.Get()) {
        if (auto* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
        View::ViewContainer::Show(c->PrizeBg, false);
    }
}

// ---- client auto spin ----
void ViewManager::StartAutoSpin() {
    ResetAtNewSpin();
    if (INormalGame* normal = NormalGame.Get()) normal->IsAutoSpin = true;
    if (View::ViewContainer* c = Container.Get()) View::ViewContainer::Show(c->PanelMashAuto, true);
    if (KingdomManager* root = Root()) root->PlayAutoSpin();
    IKingdomMenu* menu = Menu.Get();
    if (menu && menu->AutoSpinTime() < 1) menu->SetFixedAutoSpinTime();
    if (auto* view = ViewAuto.Get()) view->Show();
    AutoSpinOnce();
}

void ViewManager::AutoSpinOnce() {
    // One spin at a time: a step asked while the reels turn (the 2 s restart) waits for its turn.
    if (!IsSpinDone) return;
    IKingdomMenu* menu = Menu.Get();
    const int32_t left = menu ? menu->AutoSpinTime() : 0;
    if (left < 1 || IsJackpot || IsBigwinX8000 || IsStopAuto) {
        IsStopAuto = false;
        return StopAutoSpin();
    }
    if (FreeTickets < 1 && menu) menu->SetAutoSpinTime(left - 1);
    if (INormalGame* normal = NormalGame.Get()) normal->StartSpin();
}

void ViewManager::StopAutoSpin() {
    View::ViewContainer* c = Container.Get();
    if (c) {
        c->Off_BtnStopAutoSpin();
        c->Off_BtnAutoSpin();
    }
    if (INormalGame* normal = NormalGame.Get()) normal->IsAutoSpin = false;
    if (c) View::ViewContainer::Show(c->PanelMashAuto, false);
    if (auto* view = ViewAuto.Get()) view->Hide();
    if (IsSpinDone) ButtonsBackAfterASecond();
    if (IMultiSlotScreen* screen = IMultiSlotScreen::Current()) screen->SetDataStopAuto(SlotGame::KINGDOM);
    if (KingdomManager* root = Root(); root && ViewAuto) root->ResumeLastGame(ViewAuto.Get());
}

// ---- free spins ----
void ViewManager::StartFreeSpin() {
    if (auto* view = ViewFree.Get()) view->Show();
    TotalFreeSpinPrize = 0;
    FreeSpinOnce();
}

void ViewManager::FreeSpinOnce() {
    if (!IsSpinDone) return;
    if (!IsStopAuto && (IsJackpot || IsBigwinX8000)) IsStopAuto = true;
    if (IFreeSpinScreen* screen = FreeSpin.Get()) screen->UpdateFreeCount(FreeSpinCount);
    if (KingdomManager* root = Root()) TotalFreeSpinPrize += SlotBonusEntry::Total(root->GamePlayer.SpinData.BonusGameData);
    if (FreeSpinCount < 1) {
        StopFreeSpin();
        IsFreeSpin = CanPlayFreeSpin = false;
        FreeSpinCount = CountFree = 0;
        return;
    }
    if (INormalGame* normal = NormalGame.Get()) normal->StartSpin();
    FreeSpinCount -= 1;
    CountFree += 1;
}

void ViewManager::StopFreeSpin() {
    CanPlayFreeSpin = IsFreeSpin = false;
    KingdomManager* root = Root();
    if (IFreeSpinScreen* screen = FreeSpin.Get(); screen && root)
        screen->ShowFreeSpinResult(root->GamePlayer.SlotInfo, CountFree, TotalFreeSpinPrize);
}

// ---- tickets ----
void ViewManager::GetAccountTicket() {
    auto gm = GameManager::Instance();
    ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
    if (!connector) return;
    Platform::Handle<ViewManager> self(this);
    connector->GetAccountTicket(gm->CurrencyId, GameId, [self](const std::optional<std::vector<TicketBalanceModel>>& rows) {
        ViewManager* view = self.Get();
        if (!view || !rows || rows->empty()) return;
        view->FreeTickets = rows->front().Balance;
        View::ViewContainer* c = view->Container.Get();
        Platform::Text* label = c ? c->TxtVeFree.Get() : nullptr;
        if (!label) return;
        label->GetGameObject()->SetActive(view->FreeTickets >= 1);
        if (view->FreeTickets >= 1) label->SetText("+" + std::to_string(view->FreeTickets) + " free");
    });
}

// ---- errors and messages ----
void ViewManager::HandleMessage(ESlotErrorCode code) {
    if (AutoRunning()) StopAutoSpin();
    const std::string text = SlotManagerBase::MapMessageErrorCode(code);
    MessageConfirm* dialog = Container ? Container->PopupConfirm.Get() : nullptr;
    if (code != ESlotErrorCode::SlotConnectionFromOtherDevice) {
        if (dialog) dialog->Show(text, [] {});
        return;
    }
    Platform::Handle<ViewManager> self(this);
    auto lobby = [self] {
        if (ViewManager* view = self.Get(); view && view->Menu) view->Menu->ReturnLobby();
    };
    if (dialog) dialog->Show(text, lobby, lobby);
    else lobby();
}

void ViewManager::ForceStopSpin() {
    if (SpinManager* reels = Reels.Get()) reels->ForceStopSpin();
    if (AutoRunning()) StopAutoSpin();
}

void ViewManager::ShowMessage(const std::string& text, float) {
    if (MessageConfirm* dialog = Container ? Container->PopupConfirm.Get() : nullptr) dialog->Show(text, [] {});
}

void ViewManager::HideMessage() {
    if (MessageConfirm* dialog = Container ? Container->PopupConfirm.Get() : nullptr) dialog->Hide();
}

void ViewManager::ClearMessage() { HideMessage(); }

void ViewManager::ShowConnectFail() {
    ShowMessage(VerrinLocalization::GetTranslationText("me11"), 3);
    if (KingdomManager* root = Root()) root->CurGameLostConnect();
}

void ViewManager::RestartApp() {
    Platform::SceneManager::Current().LoadScene(RestartScene);
}

void ViewManager::ShowListView(const std::vector<IView*>& views) {
    for (IView* v : views)
        if (v) v->Show();
}

void ViewManager::HideListView(const std::vector<IView*>& views) {
    for (IView* v : views)
        if (v) v->Hide();
}

std::string ViewManager::Describe() const {
    std::string s = IsSpinDone ? "ready" : "spinning";
    if (IsFreeSpin) s += " free=" + std::to_string(FreeSpinCount) + " played=" + std::to_string(CountFree) +
                         " won=" + std::to_string(TotalFreeSpinPrize);
    if (AutoRunning()) s += " auto";
    return s + " lines=" + std::to_string(LastLinesCount) + " tickets=" + std::to_string(FreeTickets);
}

}  // namespace RoruDozadodOvo

#include "slots/themes_b/ocean/ViewManager.h"

#include "core/AutoRestart.h"
#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "net/records/SlotHistoryModel.h"
#include "net/rest/Connector.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotPayLines.h"
#include "slots/themes_b/SlotSpinDecoder.h"
#include "slots/themes_b/ocean/MenuManager.h"
#include "slots/themes_b/ocean/NormalGameManager.h"
#include "slots/themes_b/ocean/SoundManager.h"
#include "slots/themes_b/ocean/SpinManager.h"
#include "slots/themes_b/ocean/TopHeaderManager.h"

namespace Ocean::View {

using Managers::MenuManager;

namespace {

OceanManager* Root() { return OceanManager::Instance().Get(); }

// A product of the bet formed in 32 bits, as the servers' client did (it wraps on huge bets).
int32_t Times32(int32_t bet, int32_t factor) {
    return static_cast<int32_t>(static_cast<uint32_t>(bet) * static_cast<uint32_t>(factor));
}

}  // namespace

void ViewManager::Start() {
    CanPlayBonus = CanPlayFreeSpin = IsFreeSpin = false;
    IsSpinDone = IsNewRoom = IsJoinGame = true;
    CountFree = 0;
    if (ViewContainer* c = Container.Get())
        if (auto* stop = c->BtnAutoSpinStop.Get()) ::Utils::ClickListener(stop, [this] { StopAutoSpin(); });
    if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
    if (OceanManager* root = Root()) AutoRestart::RegisterTheme(AutoRestart::Theme::Ocean, root, [this] { RestartApp(); });
    // The room screen comes before the hub has connected; the music at once.
    ShowStartPlay();
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Music_Bg);
}

void ViewManager::OnDestroy() { AutoRestart::UnregisterTheme(AutoRestart::Theme::Ocean); }

void ViewManager::ShowStartPlay() {
    if (MenuManager* menu = Menu.Get()) menu->Show();
    if (Managers::TopHeaderManager* header = TopHeader.Get()) header->Show();
    if (OceanManager* root = Root()) root->SetShowMessage(this);
}

void ViewManager::ShowSpinGame() {
    if (auto* view = ViewSpin.Get()) view->Show();
}

bool ViewManager::TileInAuto() const {
    IMultiSlotScreen* screen = IMultiSlotScreen::Current();
    return screen && screen->CheckIsGameAuto(SlotGame::OCEAN);
}

// ---- joining a room ----
void ViewManager::JoinGame(const GamePlayer& game) {
    OceanManager* root = Root();
    if (root) {
        root->GamePlayer = game;
        root->AccountInfo = game.Account;
    }
    HasPlayer = true;
    IsJoinGame = true;
    if (auto* header = TopHeader.Get()) header->ShowUpdateAccountInfo(game.Account);
    IsSpinDone = true;

    const SlotPayLines::Chosen chosen = SlotPayLines::FromText(game.SlotInfo.LastLinesData);
    StrLastLines = chosen.text;
    LastLines = chosen.lines;
    LastLinesCount = static_cast<int32_t>(LastLines.size());
    if (auto* normal = NormalGame.Get()) normal->SetListLines(StrLastLines);
    if (MenuManager* menu = Menu.Get()) {
        menu->LineNumber = LastLinesCount;
        menu->ChangeTotalBetValue();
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

    ViewContainer* c = Container.Get();
    if (FreeSpinCount >= 1) {
        CanPlayFreeSpin = true;
        StartFreeSpin();
    } else if (!game.AutoSpin) {
        if (c) c->On_BtnSpin();
    } else if (resumeAuto) {
        if (c) {
            c->DisablePlayButtons();
            c->Off_BtnSpin();
            c->On_BtnStopAutoSpin();
        }
        IsAutoSpin = true;
        StartCoroutine(IEResumeAuto());
    }

    if (game.RoomID == 1) {
        GetAccountTicket();
    } else {
        FreeTickets = 0;
        if (c && c->TxtVeFree) c->TxtVeFree->GetGameObject()->SetActive(false);
    }
    // The current sub-game's step; a spin the join already started is the one spin.
    if (root && IsSpinDone) root->PlayCurGameOnce();
}

Platform::Routine ViewManager::IEResumeAuto() {
    co_await Platform::WaitForSeconds(2);
    if (IsAutoSpin) AutoSpinOnce();
}

// ---- a spin's result ----
void ViewManager::RefuseResult() {
    Platform::Log::Warning("Ocean: a spin result failed its checks and is dropped");
    ForceStopSpin();
    FailSpin("me-999002");
}

void ViewManager::FailSpin(const char* key) {
    // The message itself stops a running auto spin, and that is all that happens then.
    const bool wasAuto = IsAutoSpin;
    if (OceanManager* root = Root()) root->ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
    else ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
    if (wasAuto) {
        if (IsAutoSpin) StopAutoSpin();
        return;
    }
    if (MenuManager* menu = Menu.Get()) menu->BackToSelectRoom();
}

void ViewManager::ResultSpin(const GamePlayer& received) {
    GamePlayer game = received;
    if (!SlotSpinDecoder::DecodeSpinResult(game.SpinData)) return RefuseResult();
    const Model::SpinData& spin = game.SpinData;

    OceanManager* root = Root();
    if (root) {
        root->GamePlayer = game;
        root->AccountInfo = game.Account;
    }
    if (MenuManager::IsPlayReal)
        if (auto gm = GameManager::Instance(); gm && gm->AccountInfo) gm->AccountInfo->GoldBalance = game.Account.GoldBalance;
    if (SpinManager* reels = Reels.Get()) reels->GetData(spin.listSlot);
    if (auto* normal = NormalGame.Get()) normal->GetData(spin);
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtMaPhien, "#" + std::to_string(spin.SpinID));

    IsNewRoom = false;
    IsJackpot = spin.IsJackpot;
    const int32_t bet = Menu ? Menu->BetValues() : 0;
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
    if (!bonus && !spin.BonusGameData.empty()) Platform::Log::Warning("Ocean: a bonus text without a readable step is ignored");
    CanPlayBonus = bonus;
    if (bonus && root) root->PlayBonusGame();

    CountJackpot = 0;
    if (spin.IsJackpot)
        for (const auto& info : spin.PrizeInfos) CountJackpot += info.PrizeID == 4 ? 1 : 0;
}

void ViewManager::ResultBonusGame(const Platform::Json::Raw& data) {
    if (OceanManager* root = Root()) root->BonusData = data;
}

void ViewManager::UpdateJackpot(int64_t value) {
    if (value <= 0) return;
    if (auto* header = TopHeader.Get()) header->ShowJackpot(value);
}

// ---- the end of a spin ----
void ViewManager::ButtonsBackAfterASecond() {
    if (ViewContainer* c = Container.Get()) {
        c->StartCoroutine(c->IE_On_BtnSpin());
        c->StartCoroutine(c->IE_On_BtnAutoSpin());
    }
}

void ViewManager::OnSpinDone() {
    IsSpinDone = true;
    auto* normal = NormalGame.Get();
    if (auto sounds = Managers::SoundManager::Instance()) SlotSoundBank::Play(sounds->Sound_Spin_Done);
    if (!IsNewRoom && normal) normal->ShowWin();
    ViewContainer* c = Container.Get();
    if (c && (CanPlayBonus || IsFreeSpin)) {
        c->Off_BtnSpin();
        c->Off_BtnAutoSpin();
        c->Off_BtnStopAutoSpin();
    } else if (c && IsAutoSpin) {
        c->Off_BtnSpin();
        c->Off_BtnAutoSpin();
    }
    if (IsFreeSpin)
        if (OceanManager* root = Root()) TotalFreeSpinPrize += root->GamePlayer.SpinData.PaylinePrizeValue;
    if (!CanPlayBonus && !IsAutoSpin && !IsFreeSpin) ButtonsBackAfterASecond();
    // Straight after a room change nothing is shown and nothing follows.
    if (IsNewRoom) return;
    if (!normal) OnShowWinDone();
}

void ViewManager::OnShowWinDone() {
    if (CanPlayBonus) return ShowBonusGame();
    if (!CanPlayFreeSpin) {
        if (OceanManager* root = Root()) root->PlayCurGameOnce();
        return;
    }
    CanPlayFreeSpin = false;
    StartFreeSpin();
}

void ViewManager::ShowBonusGame() { StartCoroutine(IEShowBonusGame()); }

Platform::Routine ViewManager::IEShowBonusGame() {
    ViewContainer::Show(EffectBonus, true);
    co_await Platform::WaitForSeconds(BonusEffectSeconds);
    ViewContainer::Show(EffectBonus, false);
    if (auto* view = ViewBonus.Get()) view->Show();
}

void ViewManager::ResetAtNewSpin() {
    IsBigwin = IsBigwinX8000 = IsJackpot = CanPlayBonus = false;
    if (ViewContainer* c = Container.Get()) {
        if (auto* prize = c->TxtPrizeValue.Get()) prize->SetToNull();
        ViewContainer::Show(c->ImgPrizeBg, false);
    }
}

// ---- client auto spin ----
void ViewManager::StartAutoSpin() {
    ResetAtNewSpin();
    IsAutoSpin = true;
    if (OceanManager* root = Root()) root->PlayAutoSpin();
    MenuManager* menu = Menu.Get();
    if (menu && menu->AutoSpinTime < 1) menu->SetFixedAutoSpinTime();
    if (auto* view = ViewAuto.Get()) view->Show();
    AutoSpinOnce();
}

void ViewManager::AutoSpinOnce() {
    if (!IsSpinDone) return;
    MenuManager* menu = Menu.Get();
    const int32_t left = menu ? menu->AutoSpinTime : 0;
    if (left < 1 || IsJackpot || IsBigwinX8000 || IsStopAuto) {
        IsStopAuto = false;
        return StopAutoSpin();
    }
    if (FreeTickets < 1 && menu) menu->AutoSpinTime = left - 1;
    if (auto* normal = NormalGame.Get()) normal->StartSpin();
}

void ViewManager::StopAutoSpin() {
    ViewContainer* c = Container.Get();
    if (c) {
        c->Off_BtnStopAutoSpin();
        c->Off_BtnAutoSpin();
    }
    IsAutoSpin = false;
    if (auto* view = ViewAuto.Get()) view->Hide();
    if (IsSpinDone) ButtonsBackAfterASecond();
    if (IMultiSlotScreen* screen = IMultiSlotScreen::Current()) screen->SetDataStopAuto(SlotGame::OCEAN);
    if (OceanManager* root = Root(); root && ViewAuto) root->ResumeLastGame(ViewAuto.Get());
}

// ---- free spins ----
void ViewManager::StartFreeSpin() {
    if (auto* view = ViewFree.Get()) view->Show();
    TotalFreeSpinPrize = 0;
    FreeSpinOnce();
}

void ViewManager::FreeSpinOnce() {
    if (!IsSpinDone) return;
    if (ViewContainer* c = Container.Get()) ViewContainer::SetText(c->TxtFreeSpin, std::to_string(FreeSpinCount));
    if (FreeSpinCount < 1) {
        StopFreeSpin();
        FreeSpinCount = CountFree = 0;
        return;
    }
    if (auto* normal = NormalGame.Get()) normal->StartSpin();
    FreeSpinCount -= 1;
    CountFree += 1;
}

void ViewManager::StopFreeSpin() {
    CanPlayFreeSpin = IsFreeSpin = false;
    if (ViewContainer* c = Container.Get())
        ViewContainer::SetText(c->TxtFreeSpin, std::to_string(CountFree) + " / " + ::Utils::NumberGroup(TotalFreeSpinPrize));
    if (OceanManager* root = Root(); root && ViewFree) root->ResumeLastGame(ViewFree.Get());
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
        Platform::Text* label = view->Container ? view->Container->TxtVeFree.Get() : nullptr;
        if (!label) return;
        label->GetGameObject()->SetActive(view->FreeTickets >= 1);
        if (view->FreeTickets >= 1) label->SetText("+" + std::to_string(view->FreeTickets) + " free");
    });
}

// ---- errors and messages ----
void ViewManager::HandleMessage(ESlotErrorCode code) {
    if (IsAutoSpin) StopAutoSpin();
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
}

void ViewManager::ShowMessage(const std::string& text, float) {
    if (MessageConfirm* dialog = Container ? Container->PopupConfirm.Get() : nullptr) dialog->Show(text, [] {});
    if (IsAutoSpin) StopAutoSpin();
}

void ViewManager::HideMessage() {
    if (MessageConfirm* dialog = Container ? Container->PopupConfirm.Get() : nullptr) dialog->Hide();
}

void ViewManager::ClearMessage() { HideMessage(); }

void ViewManager::RestartApp() { Platform::SceneManager::Current().LoadScene(RestartScene); }

std::string ViewManager::Describe() const {
    std::string s = IsSpinDone ? "ready" : "spinning";
    if (IsFreeSpin) s += " free=" + std::to_string(FreeSpinCount) + " played=" + std::to_string(CountFree);
    if (IsAutoSpin) s += " auto";
    if (CanPlayBonus) s += " bonus";
    return s + " lines=" + std::to_string(LastLinesCount) + " tickets=" + std::to_string(FreeTickets);
}

}  // namespace Ocean::View

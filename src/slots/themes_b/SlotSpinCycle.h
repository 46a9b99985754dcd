#pragma once
// SlotSpinCycle<Self, Root>: what the view managers of the second family's themes share: the state
// of the spin cycle (one spin at a time, the big-win class, jackpot, free spins, bonus, the lines
// of the join, the free tickets) and the steps that are the same in both: reading the join's lines,
// keeping a result and classing it, the free-ticket label and request, the message dialog and the
// server's errors. Self is the theme's view manager (its Container, Menu and GameId), Root its
// theme root.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "net/records/TicketBalanceModel.h"
#include "net/rest/Connector.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Text.h"
#include "core/MessageConfirm.h"
#include "net/records/SlotHistoryModel.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/SlotManagerBase.h"
#include "slots/themes_b/SlotPayLines.h"

template <class Self, class Root>
class SlotSpinCycle {
public:
    bool CanPlayBonus = false;
    bool CanPlayFreeSpin = false;
    bool IsFreeSpin = false;
    bool IsBigwin = false;
    bool IsBigwinX8000 = false;
    bool IsJackpot = false;
    bool IsStopAuto = false;
    bool IsSpinDone = true;
    bool IsNewRoom = true;
    int32_t FreeSpinCount = 0;
    int32_t CountFree = 0;
    int64_t TotalFreeSpinPrize = 0;
    int32_t LastLinesCount = 0;
    std::vector<int32_t> LastLines;
    std::string StrLastLines;
    int32_t CountJackpot = 0;
    int32_t FreeTickets = 0;
    // A session record came ("JoinGame"): spins may go.
    bool HasPlayer = false;

    // A product of the bet formed in 32 bits, as the servers' client did (it wraps on huge bets).
    static int32_t Times32(int32_t bet, int32_t factor) {
        return static_cast<int32_t>(static_cast<uint32_t>(bet) * static_cast<uint32_t>(factor));
    }

    // The reels rest: the cycle may go on; after a spin (not straight after a room change) the
    // normal game shows its banners, winning lines and prize.
    template <class Normal>
    void ShowSpinDone(Normal* normal) {
        IsSpinDone = true;
        if (IsNewRoom || !normal) return;
        normal->ShowEffectAfterSpinDone();
        normal->ShowWinPrize();
        normal->ShowPrizeValues();
    }

    // Auto spin has ended (the theme's own flag already cleared): its view hides, the buttons
    // come back after the spin, the multi-slot screen hears of it (as `game`), and the sub-game
    // before it resumes.
    void AfterAutoSpin(SlotGame game) {
        Self& view = self();
        if (auto* c = view.Container.Get()) {
            c->Off_BtnStopAutoSpin();
            c->Off_BtnAutoSpin();
        }
        if (auto* autoView = view.ViewAuto.Get()) autoView->Hide();
        if (IsSpinDone) ButtonsBackAfterASecond();
        if (IMultiSlotScreen* screen = IMultiSlotScreen::Current()) screen->SetDataStopAuto(game);
        if (Root* root = TheRoot(); root && view.ViewAuto) root->ResumeLastGame(view.ViewAuto.Get());
    }

    // Free spins begin: their view, the series' total from zero, the first spin.
    void StartFreeSpin() {
        if (auto* freeView = self().ViewFree.Get()) freeView->Show();
        TotalFreeSpinPrize = 0;
        FreeSpinOnce();
    }

    // One step of a free-spin series: the counter, the bonus prizes of the last result into the
    // series' total, then the next spin or, with none left, the series' end. A jackpot or an
    // 8000-times win during the series ends a running auto spin after it.
    void FreeSpinOnce() {
        Self& view = self();
        if (!IsSpinDone) return;
        if (!IsStopAuto && (IsJackpot || IsBigwinX8000)) IsStopAuto = true;
        if (auto* screen = view.FreeSpin.Get()) screen->UpdateFreeCount(FreeSpinCount);
        if (Root* root = TheRoot()) TotalFreeSpinPrize += SlotBonusEntry::Total(root->GamePlayer.SpinData.BonusGameData);
        if (FreeSpinCount < 1) {
            StopFreeSpin();
            IsFreeSpin = CanPlayFreeSpin = false;
            FreeSpinCount = CountFree = 0;
            return;
        }
        if (auto* normal = view.NormalGame.Get()) normal->StartSpin();
        FreeSpinCount -= 1;
        CountFree += 1;
    }

    // The series is over: its result popup (spins played, their winnings) hands back later.
    void StopFreeSpin() {
        CanPlayFreeSpin = IsFreeSpin = false;
        Root* root = TheRoot();
        if (auto* screen = self().FreeSpin.Get(); screen && root)
            screen->ShowFreeSpinResult(root->GamePlayer.SlotInfo, CountFree, TotalFreeSpinPrize);
    }

    // "+N free" while tickets last.
    void ShowTickets() {
        auto* c = self().Container.Get();
        Platform::Text* label = c ? c->TxtVeFree.Get() : nullptr;
        if (!label) return;
        label->GetGameObject()->SetActive(FreeTickets >= 1);
        if (FreeTickets >= 1) label->SetText("+" + std::to_string(FreeTickets) + " free");
    }

    // The player's free tickets of the theme's game.
    void GetAccountTicket() {
        auto gm = GameManager::Instance();
        ::Connector* connector = gm ? gm->Connector.Get() : nullptr;
        if (!connector) return;
        Platform::Handle<Self> handle(&self());
        connector->GetAccountTicket(gm->CurrencyId, Self::GameId, [handle](const std::optional<std::vector<TicketBalanceModel>>& rows) {
            Self* view = handle.Get();
            if (!view || !rows || rows->empty()) return;
            view->FreeTickets = rows->front().Balance;
            view->ShowTickets();
        });
    }

protected:
    // What a join carries over: a minimised auto spin of this theme (its `tile` on the multi-slot
    // screen) taken up again, a free-spin series resumed (else the free-spin view hides). True when
    // the auto spin resumes.
    template <class Player>
    bool JoinCarriedOver(const Player& game, SlotGame tile) {
        Root* root = TheRoot();
        IMultiSlotScreen* screen = IMultiSlotScreen::Current();
        const bool resumeAuto = game.AutoSpin && screen && screen->CheckIsGameAuto(tile);
        if (resumeAuto && root) root->PlayAutoSpin();
        if (game.SlotInfo.FreeSpins >= 1) {
            if (root) root->PlayFreeSpin();
            IsFreeSpin = true;
            FreeSpinCount = game.SlotInfo.FreeSpins;
            CountFree = 0;
            TotalFreeSpinPrize = 0;
        } else if (auto* freeView = self().ViewFree.Get()) {
            freeView->Hide();
        }
        return resumeAuto;
    }

    // A resumed auto spin's buttons: play buttons off, spin off, stop-auto on.
    void ResumedAutoButtons() {
        if (auto* c = self().Container.Get()) {
            c->DisablePlayButtons();
            c->Off_BtnSpin();
            c->On_BtnStopAutoSpin();
        }
    }

    // Free tickets are room 1's: asked for there, none (and no label) elsewhere.
    void JoinTickets(int32_t roomId) {
        if (roomId == 1) return GetAccountTicket();
        FreeTickets = 0;
        auto* c = self().Container.Get();
        if (Platform::Text* label = c ? c->TxtVeFree.Get() : nullptr) label->GetGameObject()->SetActive(false);
    }

    static Root* TheRoot() { return Root::Instance().Get(); }

    // The join's or result's record kept on the root; in real play the account's balance too.
    template <class Player>
    static void Keep(const Player& game, bool playReal) {
        if (Root* root = TheRoot()) {
            root->GamePlayer = game;
            root->AccountInfo = game.Account;
        }
        if (playReal)
            if (auto gm = GameManager::Instance(); gm && gm->AccountInfo) gm->AccountInfo->GoldBalance = game.Account.GoldBalance;
    }

    // The bonus game's result, kept for the bonus game.
    static void KeepBonus(const Platform::Json::Raw& data) {
        if (Root* root = TheRoot()) root->BonusData = data;
    }

    // The join's chosen lines ("1,...,20" when it has none).
    void ReadLines(const std::string& lastLinesData) {
        const SlotPayLines::Chosen chosen = SlotPayLines::FromText(lastLinesData);
        StrLastLines = chosen.text;
        LastLines = chosen.lines;
        LastLinesCount = static_cast<int32_t>(LastLines.size());
    }

    // Classes a result at `bet` a line: big win (80 times, no jackpot) and its 8000 class, the
    // jackpot and its lines, free spins awarded, a bonus game (a readable step) to play.
    template <class Spin>
    void ClassResult(const Spin& spin, int32_t bet, const char* theme) {
        IsNewRoom = false;
        IsJackpot = spin.IsJackpot;
        if (spin.PaylinePrizeValue < Times32(bet, 80) || spin.IsJackpot) {
            IsBigwin = false;
        } else {
            IsBigwin = true;
            IsBigwinX8000 = spin.PaylinePrizeValue >= Times32(bet, 8000);
        }
        Root* root = TheRoot();
        if (spin.TotalFreeSpin > 0) {
            if (root) root->PlayFreeSpin();
            FreeSpinCount += spin.TotalFreeSpin;
            CanPlayFreeSpin = true;
            IsFreeSpin = true;
        }
        // A bonus text without one readable step opens no bonus game.
        CanPlayBonus = !SlotBonusEntry::Read(spin.BonusGameData).empty();
        if (!CanPlayBonus && !spin.BonusGameData.empty())
            Platform::Log::Warning(std::string(theme) + ": a bonus text without a readable step is ignored");
        if (CanPlayBonus && root) root->PlayBonusGame();
        CountJackpot = 0;
        if (spin.IsJackpot)
            for (const auto& info : spin.PrizeInfos) CountJackpot += info.PrizeID == 4 ? 1 : 0;
    }

    // A server error in the message dialog; signed in elsewhere, closing it leaves for the lobby.
    void ShowServerError(ESlotErrorCode code) {
        const std::string text = SlotManagerBase::MapMessageErrorCode(code);
        MessageConfirm* dialog = Dialog();
        if (code != ESlotErrorCode::SlotConnectionFromOtherDevice) {
            if (dialog) dialog->Show(text, [] {});
            return;
        }
        Platform::Handle<Self> handle(&self());
        auto lobby = [handle] {
            if (Self* view = handle.Get(); view && view->Menu) view->Menu->ReturnLobby();
        };
        if (dialog) dialog->Show(text, lobby, lobby);
        else lobby();
    }

    MessageConfirm* Dialog() {
        auto* c = self().Container.Get();
        return c ? c->PopupConfirm.Get() : nullptr;
    }
    void ShowDialog(const std::string& text) {
        if (MessageConfirm* dialog = Dialog()) dialog->Show(text, [] {});
    }
    void HideDialog() {
        if (MessageConfirm* dialog = Dialog()) dialog->Hide();
    }

    // The spin and auto buttons back a second after the spin.
    void ButtonsBackAfterASecond() {
        if (auto* c = self().Container.Get()) {
            c->StartCoroutine(c->IE_On_BtnSpin());
            c->StartCoroutine(c->IE_On_BtnAutoSpin());
        }
    }

    // "ready|spinning[ free=.. played=..][ won=..][ auto][ bonus] lines=.. tickets=..".
    std::string DescribeCycle(bool withWon, bool autoSpin, bool withBonus) const {
        std::string s = IsSpinDone ? "ready" : "spinning";
        if (IsFreeSpin) {
            s += " free=" + std::to_string(FreeSpinCount) + " played=" + std::to_string(CountFree);
            if (withWon) s += " won=" + std::to_string(TotalFreeSpinPrize);
        }
        if (autoSpin) s += " auto";
        if (withBonus && CanPlayBonus) s += " bonus";
        return s + " lines=" + std::to_string(LastLinesCount) + " tickets=" + std::to_string(FreeTickets);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

#pragma once
// SlotManagerBase: what every slot theme's root shares whatever its theme (SlotManager<T> adds the
// per-theme registry on top):
//
// - the sub-game machine: the registered views of the theme (normal spin, free spin, auto spin,
//   bonus, X2, crazy), the current one and the chain of last-game links that says where play
//   returns when a sub-game ends. Switching into a sub-game pauses the current one, hands it to
//   the target as its way back and starts the target; ResumeLastGame resets the current one and
//   resumes its way back; PlayNormalSpin drops the chain and starts the normal view, which is its
//   own way back and the bottom of every chain.
// - the message plumbing: messages go to the registered message shower, loading to the app
//   core's overlay, and slot server codes become display texts (MapMessageErrorCode).
//
// A switch or step that needs a current sub-game or a registered target and has none does
// nothing and logs an error (a theme calling out of order is a fault of its own, not a crash).
// Main thread only.

#include <cstdint>
#include <string>

#include "account/IShowMessage.h"
#include "net/records/AccountModel.h"
#include "core/MessageContext.h"
#include "platform/engine/core/Component.h"
#include "slots/engine/ESlotErrorCode.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/engine/ISubGame.h"
#include "slots/engine/SlotRef.h"

namespace Platform {
class EventSystem;
class GameObject;
}  // namespace Platform

class SlotManagerBase : public Platform::Component, public IShowMessage {
public:
    // The theme's own loading indicator, filled by the theme root from its view container.
    Platform::Handle<Platform::GameObject> Loading;
    SlotRef<ISubGame> CurSubGame;
    SlotRef<ISubGame> NormalSpinGame;
    SlotRef<ISubGame> FreeSpinGame;
    SlotRef<ISubGame> AutoSpinGame;
    SlotRef<ISubGame> BonusGame;
    SlotRef<ISubGame> X2Game;
    SlotRef<ISubGame> CrazyGame;
    SlotRef<IShowMessage> CurShowMessage;
    // The scene's UI event dispatcher, found by Init.
    Platform::EventSystem* EventSys = nullptr;
    // 999 while the theme runs inside the multi-slot screen, else 0; sent with spins.
    int MerchantId = 0;

    // The theme root's start step: not in the lobby any more, the event dispatcher, and the
    // merchant id by whether the multi-slot screen exists.
    void Init();
    // How long a spin of the theme waits for its result, the one reading every theme's reels and
    // the multi-slot screen's background spins share: the configuration's spin time-out, or the
    // theme's own without one (Gold Kingdom's and Ocean's 10 s, Dancing's and Dizuzad's 30 s).
    static double SpinSeconds(SlotGame game);
    void ShowLoading();
    void HideLoading();

    // Registration, each from the view's own start step. The normal view's makes it current at once.
    void SetNormalSpinGame(ISubGame* subGame);
    void SetFreeSpinGame(ISubGame* subGame) { FreeSpinGame = subGame; }
    void SetAutoSpinGame(ISubGame* subGame) { AutoSpinGame = subGame; }
    void SetBonusGame(ISubGame* subGame) { BonusGame = subGame; }
    void SetX2Game(ISubGame* subGame) { X2Game = subGame; }
    void SetCrazyGame(ISubGame* subGame) { CrazyGame = subGame; }

    void PlayNormalSpin();
    void PlayFreeSpin() { SwitchTo(FreeSpinGame, "free spin"); }
    void PlayAutoSpin() { SwitchTo(AutoSpinGame, "auto spin"); }
    void PlayBonusGame() { SwitchTo(BonusGame, "bonus game"); }
    void PlayX2Game() { SwitchTo(X2Game, "X2 game"); }
    void PlayCrazyGame() { SwitchTo(CrazyGame, "crazy game"); }
    void OnBonusGameEnd() { ResumeLastGame(); }
    void OnX2GameEnd() { ResumeLastGame(); }
    void OnCrazyGameEnd() { ResumeLastGame(); }
    void ResumeLastGame();
    // Ends `thisGame`: when it is not current it is only unlinked from below the current one
    // (which then returns to where thisGame would have); otherwise ResumeLastGame().
    void ResumeLastGame(ISubGame* thisGame);
    void PlayCurGameOnce();
    void PlayCurGameFast();
    void CurGameLostConnect();
    void PauseCurGame();
    // Makes the normal view current without calling it.
    void ChooseSubGame() { CurSubGame = NormalSpinGame; }

    // The join the player waits for: asked to play (the hub's "PlayNow"), the theme cannot be
    // played until the "JoinGame" push or a refusal (Joined). A join that does not come within JoinSeconds
    // gives the player "me12" and the way out of a game that cannot be played without it
    // (GameManager::OnGameClosed: the reconnect panel, its OK to the lobby).
    // With `spinner` (a join that waits for its hub's connection) the app core's loading
    // overlay stands over the theme until the wait ends.
    static constexpr double JoinSeconds = 15;
    void JoinAsked(bool spinner = false);
    void Joined();
    // A join's account is the server's as the join was asked (its push may come late, and the
    // multi-slot screen shows a stored join again later): when the app core's balance was set
    // since that ask (an account answer asked after it, a spin result's balance), that balance is
    // the newer and `account` takes it (the same account only; a trial one is left as it is).
    void KeepNewerBalances(AccountModel& account) const;
    bool JoinAwaited() const { return join_.Waiting("join"); }

    // The spin the player waits for. The hub marks each spin it sends (SpinAsked); the theme's
    // time-out gives it up (SpinTimedOut: "me12"); a result that comes after that, with no spin
    // asked since, is late (TakeLateResult, true once). SpinEnded: nothing is awaited (the
    // connection closed).
    void SpinAsked();
    void SpinTimedOut();
    // The same without the message (the theme showed its own).
    void SpinGivenUp();
    void SpinEnded();
    // A spin that gets no result: refused (a negative code), or an earlier spin whose wait was
    // given up elsewhere (the multi-slot screen's, after a later spin was asked).
    void SpinWithoutResult();
    bool TakeLateResult();
    // Results come in the order their spins went. A result that comes while a spin asked after
    // its own is still unanswered (a theme left mid-spin, its tile's background spin sent since)
    // is that earlier spin's: true, and it is counted off; it is not the later spin's outcome.
    bool TakeEarlierResult();
    bool SpinAwaited() const { return spinAwaited_; }
    // The number of the spin asked last (0 before any): tells whether a spin was asked since.
    uint64_t SpinNumber() const { return spinTicket_.number; }
    // The win of a late result told to the player ("sl77" and the amount); nothing for no win.
    void TellLateWin(int64_t prize);

    void SetShowMessage(IShowMessage* shower) { CurShowMessage = shower; }
    void ShowMessage(const std::string& message, float time) final;
    void HideMessage() final;
    void ClearMessage() final;

    // The display text of a slot server code; any code outside the table gives "me-999002".
    static std::string MapMessageErrorCode(ESlotErrorCode code);
    static std::string MapMessageErrorCode(int32_t code) { return MapMessageErrorCode(static_cast<ESlotErrorCode>(code)); }

    std::string Describe() const override;

private:
    // The current sub-game, or none with an error naming `operation`.
    ISubGame* Current(const char* operation) const;
    void SwitchTo(const SlotRef<ISubGame>& target, const char* name);

    MessageContext join_{"slot join"};
    MessageKey joins_ = 0;
    RequestGate::Ticket joinMark_;  // when the join was last asked
    bool joinSpinner_ = false;      // the join's wait shows the loading overlay
    RequestGate spin_{"slot spin"};
    RequestGate::Ticket spinTicket_;
    bool spinAwaited_ = false;
    int unanswered_ = 0;           // spins sent whose results have not come, nor were given up
    uint64_t givenUp_ = 0;         // the number of the spin given up last
};

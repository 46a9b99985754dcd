#pragma once
// DiroManager: the controller of the Predict table scene ("DiroScene", game 401). It installs the
// shared overlay, connects PredictHub, switches between real play and trial play against the local
// DiroTrialPlay, turns every join and step result into the state of the bet panel, the carts, the
// number strip, the colour marks, the header texts and the big-win and jackpot effects, keeps the
// player's balance in the app core's account (real play only) and leaves to the lobby.
//
// A step with a number is mapped onto the table only when its cart move (or the dump) ends; the
// bet panel's input mask is hidden 2.5 s after each result. A refused or unsent bet brings the bet
// panel back as it was (or to a new turn when none runs) instead of leaving the mask up.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "core/MessageContext.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "slots/engine/predict/PredictHub.h"
#include "slots/engine/predict/PredictRecords.h"

namespace Platform {
class Button;
class GameObject;
class Text;
}  // namespace Platform
class DiroBetManager;
class DiroColorManager;
class DiroEffectManager;
class DiroMoveXeManager;
class DiroNumbersData;
class DiroRoomManager;
class DiroTrialPlay;
class FlashMessageManager;
class TextNumberHelper;

class DiroManager : public BSingleton<DiroManager> {
public:
    static constexpr const char* SceneName = "DiroScene";
    static constexpr int32_t TrialRoom = 4;
    static constexpr double MaskSeconds = 2.5;
    static constexpr double BigWinSeconds = 3;
    static constexpr double JackpotSeconds = 6;
    static constexpr double AutoCloseSeconds = 4;
    static constexpr int64_t BigWinTimes = 10;
    // How long a step's answer is waited for before the panel comes back and the turn is asked again.
    static constexpr double StepSeconds = 15;

    int32_t RoomID = 0;
    int32_t BetType = 0;
    Platform::Handle<DiroColorManager> ColorManager;
    Platform::Handle<DiroBetManager> BetManager;
    Platform::Handle<DiroNumbersData> NumberManager;
    Platform::Handle<DiroMoveXeManager> XeManager;
    Platform::Handle<DiroRoomManager> RoomManager;
    Platform::Handle<DiroEffectManager> EffectManager;
    Platform::Handle<Platform::Text> txtTotalPoint, txtSessionID;
    Platform::Handle<TextNumberHelper> TxtGoldBalance, txtSafebet, txtBetValue, txtJackPot;
    Platform::Handle<FlashMessageManager> message;
    Platform::Handle<DiroTrialPlay> trialManager;
    Platform::Handle<Platform::Button> btnHelp, btnHistory, btnRank, btnNapGold, btnRealPlay, btnTrialPlay, btnBack;
    Platform::Handle<Platform::GameObject> panelHelp, panelHistory, panelRank;
    std::vector<Platform::SpritePtr> lsSpriteNumber;  // number n: entry n - 1
    std::vector<Platform::SpritePtr> lsResource;      // number n: entry n mod 3
    bool IsPlay = false;
    bool IsTrial = false;
    Platform::Handle<PredictHub> Hub;

    void InitHub();
    void Exit();
    void OnClickChangePlayMode(bool isReal);
    // The table's toast; 0 seconds means 3.
    void ShowMessage(const std::string& text, float seconds);
    void EndGame();
    void PlayNow(int32_t roomId);
    void JoinGame(const Predict::GamePlayer& data);
    void Spin(int32_t betType, int32_t locationId);
    // The server's answer to the step asked last; an answer with no step waiting, or one applied
    // before (the same step's answer again, even after the next step was asked), is dropped, so
    // each step moves the turn once and the next step's own answer is still taken.
    void ResultSpin(const Predict::GamePlayer& data);
    void UpdateStepInGame(const Predict::GamePlayer& data, int32_t betType);
    void ConvertResponseMessenger(int32_t code);
    void MappingDataStepInGame(bool is5050);
    void MappingDataWhenStartGame();
    void GetAccountInfo();
    void UpdateJackpotHub(int64_t value);
    // A bet the server refused in its reply, or that could not be sent: the bet panel returns to
    // its state before the bet (a new turn when none runs) and the mask goes.
    void OnSpinWithoutResult();
    void AutoClose();

    // The fixed text of a refused hub call or a "MessageError" code.
    static std::string MapMessageErrorCode(int64_t code);

    // The number picture of n (1..48), or none.
    Platform::SpritePtr NumberSprite(int32_t n) const;
    Platform::SpritePtr ResourceSprite(int32_t n) const;

    const std::optional<Predict::GamePlayer>& DataStepInGame() const { return _dataStepInGame; }

    std::string Describe() const override;
    std::string TypeName() const override { return "DiroManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowBalance(int64_t balance);
    void StartHideMask();
    void ShowEffect(bool jackpot, int64_t value, double seconds);
    // A step asked and not answered in time: the panel as before the bet, the turn asked again.
    void OnStepTimedOut();

    std::optional<Predict::GamePlayer> _dataWhenStart;
    std::optional<Predict::GamePlayer> _dataStepInGame;
    // The step asked last; its answer is current until it comes, the play mode changes or the
    // step is refused.
    RequestGate _step{"Predict step"};
    RequestGate::Ticket _stepTicket;
    // The step answers applied, by their turn, step, kind, number and amounts (they carry no id).
    RecordOnce _applied;
    Platform::SubscriptionId accountEvent_{};
};

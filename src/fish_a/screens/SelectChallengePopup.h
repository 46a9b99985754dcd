#pragma once
// SelectChallengePopup: the lobby's battle page. Each tier button shows its bet; pressing a
// button that is not centred only scrolls it to the centre, pressing the centred one joins that
// tier behind its feature gate (JOIN_ROOM {1: tier, 2: 2, 3: 4}) with the 20 s loading panel,
// whose time-out quits the game server. The room field joins a numbered room.

#include <cstdint>
#include <string>
#include <vector>

#include "fish_a/core/model/GameData.h"
#include "fish_a/core/protocol/Codes.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class ScaleBtnBattle;
class WaitingPanel;

class SelectChallengePopup : public Platform::Component {
public:
    // Builds the page, hidden, as the child "SelectChallengePopup" of `parent` with its carousel
    // of five tier buttons ("BtnBattle1" ... "BtnBattle5"), the room field and its join button.
    static SelectChallengePopup* Build(Platform::GameObject* parent);
    // The scene's battle page; null when none is built.
    static SelectChallengePopup* getInst() { return instance.Get(); }
    static inline Platform::Handle<SelectChallengePopup> instance;

    std::vector<Platform::Handle<Platform::Text>> lbValue;
    int32_t saveValueTest = 0;  // BATTLE_ROOM_TYPE last joined (0 none)
    Platform::Handle<Platform::InputField> roomIdInput;
    int64_t value = 0;
    Platform::Handle<ScaleBtnBattle> scaleBtnChalleng;
    Platform::Handle<WaitingPanel> waitingPanel;
    bool isLoadEffectAndFishSuccess = false, isLoadInGameSuccess = false;
    int32_t valueSelect = 0;

    static FUNCTION_NAME GetFunctionByIndex(int32_t index);
    static int32_t GetBattleTypeRoomByIndex(int32_t index);

    void Show();
    void Hide();
    bool IsShown() const;
    void ClickPlay(int32_t index);
    void FastJoinRoom();
    void ReconectBattle();
    void QuitGame();
    void LoadEffectAndFishSuccess();
    void LoadInGameSuccess();
    void OnLoadSucess();

    std::string Describe() const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FillLabels();
    void Join(int32_t tier);
};

}  // namespace Vurev

#pragma once
// ItemElement: one chest slot of the Tai Xiu chest strip. It is free, shows a chest just won
// (0.6 s effect), an unopened chest the player can tap (it disappears when its time runs out), the
// opening effect (1.3 s), or the prize (an amount or a gift picture) with the hours and minutes
// left until it is awarded, counted down a minute at a time; a prized chest with no time left
// keeps the slot taken but blank. The server owns a chest's state: a tap sends the open request
// and each answer only restarts the opening look, so the button stays usable until it arrives.
//
// A chest id that does not fit the open request's 32 bits is not sent (logged), so no other chest
// is opened by a cut id. A chest type or gift number without a picture falls back to the empty
// picture or the amount text. A hidden slot stops its routines; shown again it starts free, and
// the window hands the chests out again.

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/EventChestModel.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ItemElement : public Platform::Component {
public:
    static constexpr double NewEffectSeconds = 0.6;
    static constexpr double OpenEffectSeconds = 1.3;
    static constexpr int CountDownStep = 60;

    int64_t ChestId = 0;  // 0: a free slot

    // ---- layout ----
    Platform::Handle<Platform::Image> ImgChest, ImgSpecialGift;
    Platform::Handle<Platform::Button> BtnChest;
    Platform::Handle<Platform::Text> TxtPrize, TxtTimer;
    Platform::Handle<Platform::GameObject> Timer, Effect, EffectNew;
    std::vector<Platform::SpritePtr> ChestSprites;    // 0: the empty slot; k: chest type k
    std::vector<Platform::SpritePtr> SpecialSprites;  // n - 1: special gift n

    EventChestModel _eventData;

    // A chest of the player's current set.
    void Show(const EventChestModel& data);
    // A chest just won.
    void AddChest(const EventChestModel& data);
    void ResetItem();
    void ShowPrizeValue() { ResetItem(); }

    void ShowEmpty();
    void ShowChestNotOpen();
    void ShowPrizeCountDown();
    // The tap on an unopened chest.
    void OpenChestBox();

    Platform::Routine NewChestEffect();
    Platform::Routine OpenChestBoxEffect();
    Platform::Routine CountDownTimer(int seconds);
    Platform::Routine RemoveWhenExpired(int seconds);

    // "hh:mm" of a count of seconds (hours above 99 keep all their digits); below 0 reads as 0.
    static std::string ConvertMinuteToDatetime(int seconds);

    // A slot named `name` under `parent` with its widgets and the pictures given.
    static ItemElement* Build(Platform::GameObject* parent, const std::string& name, std::vector<Platform::SpritePtr> chests,
                              std::vector<Platform::SpritePtr> gifts);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ItemElement"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop(Platform::RoutineHandle& handle);
    void Free();

    Platform::RoutineHandle _countdownCo, _effectNewCo, _removeCo, _openCo;
};

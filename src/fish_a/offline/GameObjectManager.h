#pragma once
// GameObjectManager: the parent slots of a build whose scene parts arrive in asset bundles, and
// the hand-over of a loaded part to the templates it fills. This build's scene is made in code
// (the bundle flag is off), so nothing hands parts over; the wiring is kept for a bundle build.

#include <array>
#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class PrefabsControl;

// The parent slot a bundle part asks for; 1 to 29 name a slot.
enum class GAMEOBJECT_REFERENCETYPE : int32_t {
    MID_LOBBY = 1, TOP_LOBBY = 2, BOTTOM_LOBBY = 3, USER_INFO_1_INGAME = 4, USER_INFO_2_INGAME = 5,
    USER_INFO_3_INGAME = 6, USER_INFO_4_INGAME = 7, WAITING_PANEL = 8, CONTENT_POPUP = 9, WATER_INGAME = 10,
    WATER_OFFLINE = 11, PREFAB_CONTENT = 12, ELEMENT_CONTENT = 13, LIST_INFO = 14, GLOBAL_NOTIFY = 15,
    TITLE_IN_GAME_BOX_JACKPOT = 16, TITLE_IN_GAME_ROOM_ID = 17, CONTENT_USER_BATTLE = 18,
    CONTENT_TIMECOUNT_BATTLE = 19, SETTING_INGAME = 20, CONTENT_TIMECOUNT_BATTLE_OFFLINE = 21,
    USER_INFO_1_OFFLINE = 22, USER_INFO_2_OFFLINE = 23, SETTING_OFFLINE = 24, LIST_ROOM_NORMAL = 25,
    LIST_ROOM_BATTLE = 26, POPUP_ABOVE = 27, POPUP_BELOW = 28, ICON_EVENT = 29
};

// The kinds of bundle part, 0 to 62; those that fill a template are named.
enum class ACTION_BUNDLE : int32_t {
    NONE = 0, USER_WAITING = 5, COIN = 7, GUN = 8, BULLET_INGAME = 9, BULLET_OFFLINE = 10, SNARE = 11, FISH_0 = 12,
    FISH_15 = 27, TOP_END_PLAYER = 28, JACKPOT_EFFECT = 29, START_JACKPOT = 30, START_FREE_GAME = 31,
    COIN_TREASURE = 55, FISH_16 = 57, BOOM_EFFECT_NEW = 59, ITEM_CHARACTER = 62
};

class GameObjectManager : public Platform::Component {
public:
    static constexpr int32_t kSlots = 29;
    static constexpr int32_t kLastAction = 62;

    static GameObjectManager* GetInst() { return instance.Get(); }
    // The slot of a reference type (WATER_INGAME and WATER_OFFLINE share the water); none for a
    // value outside 1 to 29.
    Platform::GameObject* GetParent(int32_t type) const;
    // Hands a loaded part to the template it fills; a kind outside 0 to 62 does nothing. True when
    // the part's placing helper is then switched off.
    bool IvokeAction(int32_t kind, Platform::GameObject* part);

    // Slots in the order of the reference types; WATER_OFFLINE reads the water slot.
    std::array<Platform::Handle<Platform::GameObject>, kSlots + 1> slots;
    PrefabsControl* prefabs = nullptr;
    Platform::GameObject* bulletOffline = nullptr;  // filled by BULLET_OFFLINE

    static inline Platform::Handle<GameObjectManager> instance;

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
    }
};

// ImportToParentHelper: the component by which a bundle part places itself under its slot. With
// the bundle flag off it switches itself off when enabled and changes nothing.
class ImportToParentHelper : public Platform::Component {
public:
    virtual void SetReference() {}
    void SetParent();

    int32_t type = 0;
    bool isActive = true;
    Platform::Vector3 localPos{};
    bool isCreate = false;

protected:
    void OnEnable() override;
};

}  // namespace Vurev

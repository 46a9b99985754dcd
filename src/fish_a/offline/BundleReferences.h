#pragma once
// The references a bundle part hands to the screens once placed: the marker components that
// carry them on the part, the screens' records they fill, and the four placing helpers that copy
// one into the other. A screen points its record out while it exists; a helper with no record
// to fill (or no marker on its part) copies nothing. The bundle flag is off in this build, so
// the helpers never run on their own.

#include <array>
#include <functional>
#include <vector>

#include "core/VerrinLocalizedImage.h"
#include "fish_a/battle/BattleViewUserInfo.h"
#include "fish_a/core/model/SyncTimeControl.h"
#include "fish_a/core/model/UpdateTimeForServer.h"
#include "fish_a/offline/GameObjectManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

template <class T>
using Ref = Platform::Handle<T>;

// Markers, their fields set on the part.
class ContentBattleIngame : public Platform::Component {
public:
    Ref<Platform::GameObject> infoLeaderBoard, WhiteLine;
    std::vector<Ref<BattleViewUserInfo>> userInfoView;  // the first four are handed over
};
class ContentJackpotIngame : public Platform::Component {
public:
    Ref<Platform::Text> jackpotText;
};
class ContentNotify : public Platform::Component {
public:
    Ref<Platform::Text> labelNotify;
    Ref<Platform::GameObject> content;
    Ref<Platform::Image> diamond;
};
class ContentRoomId : public Platform::Component {
public:
    Ref<Platform::Text> moneyRoom, roomId;
    Ref<Platform::GameObject> nameRoomObj;
    Ref<VerrinLocalizedImage> nameLbl;
};
class ContentWaitingPanel : public Platform::Component {
public:
    Ref<Platform::GameObject> waitingPlayerObjects, iconSearch, iconViewer;
    Ref<UpdateTimeForServer> countTime;
    Ref<Platform::Text> lbMoney, roomText;
    Ref<Platform::Button> btnClose;
    // The waiting room's back, which the close button runs.
    static inline std::function<void()> waitingRoomBack;
    void CloseBtn() {
        if (waitingRoomBack) waitingRoomBack();
    }

protected:
    void Start() override;
};

// What the screens take from the parts.
struct BattleBoardRefs {
    Ref<Platform::GameObject> infoLeaderBoard, WhiteLine;
    std::array<Ref<BattleViewUserInfo>, 4> userInfoView;
};
struct NoticeRefs {
    Ref<Platform::Text> labelNotify;
    Ref<Platform::GameObject> content;
    Ref<Platform::Image> diamond;
};
struct RoomTitleRefs {
    Ref<Platform::Text> moneyRoom, roomId;
    Ref<Platform::GameObject> nameRoomObj;
    Ref<VerrinLocalizedImage> nameLbl;
};
struct WaitingPanelRefs {
    Ref<Platform::GameObject> waitingPlayerObjects, iconSearch, iconViewer;
    Ref<UpdateTimeForServer> countTime;
    Ref<Platform::Text> lbMoney, roomText;
    Ref<SyncTimeControl> syncTime;  // the waiting room's own time source
};
// The screens' records; each is set while its screen exists.
struct BundleScreens {
    static inline BattleBoardRefs* battleUI = nullptr;
    static inline NoticeRefs* globalNofify = nullptr;
    static inline RoomTitleRefs* titleRoom = nullptr;
    static inline WaitingPanelRefs* waitingPanel = nullptr;
};

class ImportParentForBattleUI : public ImportToParentHelper {
public:
    void SetReference() override;
};
class ImportParentForNotify : public ImportToParentHelper {
public:
    void SetReference() override;
};
class ImportParentForRoomId : public ImportToParentHelper {
public:
    void SetReference() override;
};
class ImportParentForWaitingPanel : public ImportToParentHelper {
public:
    void SetReference() override;
};

}  // namespace Vurev

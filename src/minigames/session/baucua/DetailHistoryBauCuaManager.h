#pragma once
// DetailHistoryBauCuaManager: the detail of one session of the Bau Cua history, shown in place
// of the listing: session and room, time, the three dice, and the player's stake and prize on
// each of the six gates ("0" where the player had none). A die with a face outside 1 to 6 is
// drawn empty and a stake entry of a gate outside 1 to 6 is skipped.

#include <optional>
#include <string>
#include <vector>

#include "minigames/session/baucua/HistoryOfAccountBauCua.h"
#include "minigames/session/baucua/LineDetailSessionBauCua.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class DetailHistoryBauCuaManager : public Platform::Component {
public:
    std::optional<HistoryOfAccountBauCua> detail;
    Platform::Handle<Platform::Text> session, time;
    std::vector<Platform::SpritePtr> lsSprite;  // gate order
    std::vector<Platform::Handle<Platform::Image>> lsImgResult;
    std::vector<Platform::Handle<LineDetailSessionBauCua>> lsDetail;  // gate order
    Platform::Handle<Platform::Button> btnBack;
    Platform::Handle<Platform::GameObject> panelHistory;

    void LoadResultImage();
    void LoadBetDetail();

    // The detail view, hidden, under `parent`, going back to `listing`.
    static DetailHistoryBauCuaManager* Build(Platform::GameObject* parent, Platform::GameObject* listing,
                                             const std::vector<Platform::SpritePtr>& animals);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "DetailHistoryBauCuaManager"; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void ResetLines();
};

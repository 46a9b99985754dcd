#pragma once
// CardGameBackgroundManager: a table's background: the game title (upper case), the VIP or coin
// look, four info lines of the table header, and the dealer model's animations (click, idle,
// invite, two dealing moves), each played from its start. Both touch areas on the model play the
// click. A scene singleton; the tables drive it.

#include <optional>
#include <string>

#include "core/BSingleton.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class CardGameBackgroundManager : public BSingleton<CardGameBackgroundManager> {
public:
    static constexpr const char* ModelClick = "Model_Click";
    static constexpr const char* ModelIdle = "Model_Idle";
    static constexpr const char* ModelInvite = "Model_Invite";
    static constexpr const char* SplitCard1 = "SplitCard_Pharse1";
    static constexpr const char* SplitCard2 = "SplitCard_Pharse2";

    Platform::Handle<Platform::Animator> AnimatorController;
    Platform::SpritePtr BgVipSprite, BgNormalSprite;
    Platform::Handle<Platform::Image> ImgBackGround;
    Platform::Handle<Platform::Button> BtnClickModel1, BtnClickModel2;
    Platform::Handle<Platform::Text> TxtGameName, TxtInfo1, TxtInfo2, TxtInfo3, TxtInfo4;

    void SetGameName(const std::string& gameName);
    void SetBackGround(bool isVip);
    // Each row that is present and not empty replaces its line; the others keep their text.
    void MappingRoomInfo(const std::optional<std::string>& row1, const std::optional<std::string>& row2,
                         const std::optional<std::string>& row3, const std::optional<std::string>& row4);
    void OnClickModel() { PlayState(ModelClick); }
    void OnIdle() { PlayState(ModelIdle); }
    void OnInvite() { PlayState(ModelInvite); }
    void OnSlpitCardPhare1() { PlayState(SplitCard1); }
    void OnSlpitCardPhare2() { PlayState(SplitCard2); }
    // Ends a playback of recorded frames; the engine's animator records none, so the model simply
    // keeps its state.
    void Stop() {}

    // The background laid out under `parent` (named "TableBackground"): the picture, the dealer
    // model with its states and touch areas, the title and the info lines.
    static CardGameBackgroundManager* Build(Platform::GameObject* parent);

    std::string Describe() const override;
    std::string TypeName() const override { return "CardGameBackgroundManager"; }

protected:
    void Start() override;
    void OnDisable() override { Stop(); }

private:
    void PlayState(const char* state);
    bool _isVip = false;
};

#pragma once
// ChangeAvatar: the avatar picker tab of the profile window. The avatars (the app core's avatar
// pictures) are shown n at a time on the picker's n buttons, in pages counted from 1; a press
// selects one (a frame marks it) and the change button sends its index. The server's yes writes
// the index into the account, redraws the window's picture and the header, and returns to the
// summary; any refusal shows "me11" and keeps the old avatar. Hiding the picker forgets the
// selection, so a change button still visible afterwards sends nothing.

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ChangeAvatar : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::Button>> lsAvatar;  // one page's buttons, in order
    Platform::Handle<Platform::Button> btnBack, btnFollow, btnChange;
    Platform::Handle<Platform::GameObject> ImgForcusAvatar;
    Platform::Handle<Platform::GameObject> panelHoso;  // the summary tab to return to
    Platform::Handle<Platform::Text> notify;

    int _currentPage = 1;
    int _totalPage = 0;
    int id = -1;  // the chosen avatar, -1 for none

    void Back();
    void Up();
    void AvatarClick(int position);
    void ChangeAvatarEvent();
    void ShowPage(int page);

    std::string Describe() const override;
    std::string TypeName() const override { return "ChangeAvatar"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int PerPage() const { return static_cast<int>(lsAvatar.size()); }
    int AvatarCount() const;
};

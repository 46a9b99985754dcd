/*
 * Builds the profile page and fills it on each opening. OnShow writes the player's own data at
 * once, then asks for today's kills, whose answer arrives later through a callback. The counters
 * and the list of fish types are matched by position, so OnShow settles the type list before it
 * sends the request. UpdateListKillFish then writes the counts.
 */
#include "fish_a/screens/ProfilePopup.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "fish_a/core/model/Config.h"
#include "fish_a/core/model/FishRecords.h"
#include "fish_a/core/model/MainPlayerInfo.h"
#include "fish_a/core/model/RivuDazaruApiConfig.h"
#include "fish_a/core/protocol/FishApi.h"
#include "fish_a/core/protocol/IScreenManager.h"
#include "fish_a/core/util/AppUtils.h"
#include "fish_a/screens/RowList.h"
#include "fish_a/screens/ScreenManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"

namespace Vurev {

using Platform::GameObject;
using Platform::Handle;

ProfilePopup* ProfilePopup::Build(GameObject* node) {
    auto* popup = node->GetComponent<ProfilePopup>();
    // A component already on the node is reused, so its settings, such as a replaced `request`,
    // are kept.
    if (!popup) popup = node->AddComponent<ProfilePopup>();
    GameObject* page = LayoutKit::Node("ProfileContent", node);
    popup->profileContent = page;
    popup->lbName = LayoutKit::AddText(page, "TxtName", "");
    popup->lbVip = LayoutKit::AddText(page, "TxtVip", "");
    popup->iconVip = LayoutKit::Node("IconVip", page, false);
    popup->lbGem = LayoutKit::AddText(page, "TxtGem", "");
    popup->lbMox = LayoutKit::AddText(page, "TxtMox", "");
    popup->lbId = LayoutKit::AddText(page, "TxtId", "");
    GameObject* kills = LayoutKit::Node("Kills", page);
    // Counter i - 1 in the list belongs to the type at the same index of listFishType. The number
    // of counters is fixed here at 11, even if the game data later names more types.
    for (int32_t i = 1; i <= kDefaultFishTypes; ++i)
        popup->listKillFish.emplace_back(LayoutKit::AddText(kills, "TxtKill" + std::to_string(i), "0"));
    popup->avatarContent = LayoutKit::Node("AvatarContent", node, false);
    Platform::Button* back = LayoutKit::AddButton(node, "BtnBack", "Back");
    back->GetGameObject()->SetActive(false);
    popup->btnBack = back->GetGameObject();
    LayoutKit::Bind(popup, Handle<Platform::Button>(back), &ProfilePopup::ClickBack);
    LayoutKit::Bind(popup, Handle<Platform::Button>(LayoutKit::AddButton(node, "BtnClose", "Close")), &ProfilePopup::Hide);
    return popup;
}

void ProfilePopup::OnShow() {
    BasePopup::OnShow();
    GetGameObject()->SetActive(true);
    const auto& data = RivuDazaruApiConfig::Instance().gameData;
    // Rebuilt on each opening, as the game data may have arrived or changed since the last one.
    // Without data, or with an empty list, the types are 1 to 11.
    listFishType.clear();
    if (data && !data->FishToDayType.empty()) listFishType = data->FishToDayType;
    else
        for (int32_t type = 1; type <= kDefaultFishTypes; ++type) listFishType.push_back(type);

    const ::MainPlayerInfo& player = ::MainPlayerInfo::Instance();
    // The badge starts at level 4; level 3 does not show it.
    if (GameObject* icon = iconVip.Get()) icon->SetActive(player.levelVip > 3);
    if (Platform::Text* t = lbGem.Get()) t->SetText(AppUtils::FormatMoney4(player.gem));
    if (Platform::Text* t = lbMox.Get()) t->SetText(AppUtils::FormatMoney4(player.mox));
    if (Platform::Text* t = lbName.Get()) t->SetText(AppUtils::ShownName(player.nickname, 11));
    if (Platform::Text* t = lbVip.Get()) t->SetText(AppUtils::GetVipName(player.levelVip));
    if (Platform::Text* t = lbId.Get()) {
        if (Config::isShowDebug) t->SetText("ID:" + player.id);
        // Set in both cases, so the id disappears again on the next opening after debug display is
        // turned off.
        t->GetGameObject()->SetActive(Config::isShowDebug);
    }
    // Used here as a reset, so the popup opens on the profile page with the back button hidden.
    ClickBack();

    // The answer may come after the popup is gone; the handle then gives null and the answer is
    // dropped.
    Handle<ProfilePopup> self(this);
    Callback answer = RowList::Checked([self](const std::string& body) {
        ProfilePopup* popup = self.Get();
        if (!popup) return;
        std::string error;
        auto today = Platform::Json::Read<FishToday>(body, &error);
        if (!today) {
            // One error popup, as for any answer the game cannot use; the counters stay.
            Platform::Log::Info("fish profile: a kill count that does not read: " + error);
            if (IScreenManager* screens = IScreenManager::getInst())
                screens->ShowCommandPopup(VerrinLocalization::GetTranslationText("SYSTEM_ERROR"), COMMAND_SERVER::NONE);
            return;
        }
        popup->UpdateListKillFish(today->fishStore);
    });
    // A `request` set from outside takes the place of the REST call and gets the same checked
    // callback.
    if (request) request(std::move(answer));
    else FishApi::GetListKillFish(std::move(answer));
}

void ProfilePopup::ClickBack() {
    if (GameObject* page = profileContent.Get()) page->SetActive(true);
    if (GameObject* page = avatarContent.Get()) page->SetActive(false);
    if (GameObject* back = btnBack.Get()) back->SetActive(false);
}

void ProfilePopup::Hide() {
    if (ScreenManager* screens = ScreenManager::getInst()) screens->HideProfilePopup();
}

void ProfilePopup::UpdateListKillFish(const std::map<int32_t, int32_t>& fishStore) {
    // Cleared first because the answer may leave out types: a type without an entry then reads 0
    // and not the count of an earlier answer.
    for (const auto& text : listKillFish)
        if (Platform::Text* t = text.Get()) t->SetText("0");
    // With types 5, 7, 5 and an answer of 2 kills for type 5, the counters read 2, 0, 2. A type
    // that is not listed, or is listed beyond the last counter, is not shown.
    for (const auto& [type, count] : fishStore)
        for (size_t i = 0; i < listFishType.size() && i < listKillFish.size(); ++i)
            if (listFishType[i] == type)
                if (Platform::Text* t = listKillFish[i].Get()) t->SetText(std::to_string(count));
}

std::string ProfilePopup::Describe() const {
    // "type:count" at each position that lists a type.
    std::string kills;
    // A counter with no type at its index appears without the "type:" part, and a missing label as
    // "-". Types 1 and 2 with counts 0 and 3 give "1:0 2:3".
    for (size_t i = 0; i < listKillFish.size(); ++i) {
        const Platform::Text* t = listKillFish[i].Get();
        kills += (i ? " " : "") + (i < listFishType.size() ? std::to_string(listFishType[i]) + ":" : std::string()) +
                 (t ? t->GetText() : std::string("-"));
    }
    return "kills today " + kills;
}

}  // namespace Vurev

#pragma once
// CasinoTableWidgets: the widgets every table of the second casino family lays out alike: the
// picker and game panels with their backgrounds, the dealer, the room texts, the countdown, toast
// and chip bar, the bet buttons, the menu with its guide and rank, the chat and the flying chip.
// CasinoEventWidgets: the table event's bar, popup and guide, for the tables that run the event.

#include <string>
#include <vector>

#include "core/FlashMessageManager.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CardGameBackgroundManager.h"
#include "tables/framework/CasinoChipManager.h"
#include "tables/framework/TimerCasino.h"

struct CasinoTableWidgets {
    Platform::Handle<Platform::GameObject> PanelGame, PanelChooseRoom, PanelChat, Dealer, PanelExtendButton, PanelGuide,
        PanelRank, BgVip, BgXu, ChipObj;
    Platform::Handle<Platform::Button> BtnBetX2, BtnClearBet, BtnFinishBet, BtnBack, BtnMenu, BtnChat, BtnLeaderBoard,
        BtnGuide;
    Platform::Handle<Platform::Text> TxtRoomId, TxtRoomValue, TxtSessionId;
    Platform::Handle<TimerCasino> Timer;
    Platform::Handle<FlashMessageManager> FlashMessage;
    Platform::Handle<CasinoChipManager> ChipManager;
    Platform::Handle<CardGameBackgroundManager> DealerController;
    // The emoticon names a chat line may show as a picture.
    std::vector<std::string> Emoticons;
};

struct CasinoEventWidgets {
    Platform::Handle<Platform::GameObject> PanelEvent, PopupEvent, ChipDealer, PanelGuideEvent;
    Platform::Handle<Platform::Image> ProgessImage;
    Platform::Handle<Platform::Button> BtnGuideEvent;

    // Hides the event popup and the dealer's event chip.
    void ResetEvent() {
        if (auto* popup = PopupEvent.Get()) popup->SetActive(false);
        if (auto* chip = ChipDealer.Get()) chip->SetActive(false);
    }
};

#pragma once
// SlotHistoryEntry: one row of the player's history in a second-family theme: when, room, stake,
// winning lines and win. Its texts are the row's children of the same names; what the stake's
// text is called is the theme's.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class SlotHistoryEntry : public Platform::Component {
public:
    using Text = Platform::Handle<Platform::Text>;
    Text TxtTime, TxtRoom, TxtResult, TxtWin;

    void Init() {
        TxtTime = Find("TxtTime");
        TxtRoom = Find("TxtRoom");
        Bet() = Find(BetName());
        TxtResult = Find("TxtResult");
        TxtWin = Find("TxtWin");
    }
    // Empties the texts (found first when the row was never filled).
    void Reset() {
        if (!Bet()) Init();
        for (Text* t : {&TxtTime, &TxtRoom, &Bet(), &TxtResult, &TxtWin})
            if (auto* text = t->Get()) text->SetText("");
    }

protected:
    virtual Text& Bet() = 0;
    virtual const char* BetName() const = 0;

private:
    Text Find(const char* name) {
        Platform::GameObject* go = GetGameObject()->Find(name);
        return Text(go ? go->GetComponent<Platform::Text>() : nullptr);
    }
};

// SlotJackPotEntry: one row of a second-family theme's jackpot list: when, room, winner, jackpot
// lines and prize, with the spin's number, prize text and chosen lines kept for its detail.
class SlotJackPotEntry : public Platform::Component {
public:
    int32_t Index = 0;
    std::string SpinID, PrizeData, LineData;
    Platform::Handle<Platform::Text> TxtTime, TxtRoom, TxtUsername, TxtJackNum, TextPrizeValue;
    Platform::Handle<Platform::Button> ButtonDetail;

    virtual void Reset() {
        Index = 0;
        SpinID.clear();
        PrizeData.clear();
        LineData.clear();
        for (auto* t : {&TxtTime, &TxtRoom, &TxtUsername, &TxtJackNum, &TextPrizeValue})
            if (auto* text = t->Get()) text->SetText("");
        if (auto* b = ButtonDetail.Get()) b->GetGameObject()->SetActive(false);
    }
    std::string TypeName() const override { return "JackPotEntry"; }
};

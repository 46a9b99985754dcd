#pragma once
// DatCuocTaiXiu: the Tai Xiu bet panel. It opens for the side the player tapped (gate 1 Xiu,
// 2 Tai) in the currency the table shows (bet type 1 gold, 2 coin); the amount is built on the
// table's amount text of that side with the quick-choose keys or the keypad, and confirming sends
// "SetBet" with the amount as typed: the server alone decides whether the stake is allowed.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class MiniGameHub;
class TaiXiuManager;

class DatCuocTaiXiu : public Platform::Component {
public:
    int32_t gate = 0;
    int32_t betType = 0;
    bool isQuickChosse = true;

    Platform::Handle<Platform::Button> changeMethod, btnBet, btnClose;
    Platform::Handle<Platform::Text> txtChangeMethod;
    Platform::Handle<Platform::GameObject> panelQuickChosse, panelInputBet;
    Platform::Handle<TaiXiuManager> table;

    void ChangeMethod();
    void Bet();
    void Close();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "DatCuocTaiXiu"; }

protected:
    void Start() override;

private:
    Platform::Text* GateText() const;
    MiniGameHub* Hub() const;
};

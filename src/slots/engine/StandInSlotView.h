#pragma once
// StandInSlotView<Root>: the stand-in of a slot theme's views, until the theme brings its own: one
// component that is the theme's view manager (it takes the hub's pushes), its normal-spin sub-game
// and its message shower. It shows the joined room and balance, a spin button, the prize of the
// last spin with its winning lines, the balance after it, the jackpot and the server's messages.
// The second family's stand-in (Gold Kingdom, Ocean) has a room button in place of the theme's
// room screen. A spin that gets no result within the configuration's spin time-out stops, with
// phrase "me12". The themes replace it with their own views.

#include <string>
#include <type_traits>

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "core/appcore/IQuickLinkLoader.h"
#include "lobby/HeaderManager.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/ISubGame.h"

template <class Root>
class StandInSlotView : public Platform::Component, public Root::ViewFace, public ISubGame, public IShowMessage {
public:
    using Player = typename Root::ViewFace::GamePlayer;
    using Hub = typename Root::HubType;
    // The first family plays a count of lines, the second a list.
    static constexpr bool LineList = std::is_same_v<Player, SlotModel::LineListPlayer>;
    static constexpr int32_t Lines = 20;
    static constexpr const char* SpinTimer = "SpinTimeout";

    Platform::Handle<Platform::Text> TxtJoin, TxtPrize, TxtBalance, TxtJackpot, TxtMessage;
    Platform::Handle<Platform::Button> BtnSpin, BtnRoom;

    // ---- the view manager ----
    void JoinGame(const Player& game) override {
        room_ = game.RoomID > 0 ? game.RoomID : 1;
        if constexpr (!LineList) lineCount_ = game.TotalLine > 0 ? game.TotalLine : Lines;
        joined_ = true;
        if (Root* root = Root::Instance().Get()) {
            root->AccountInfo = game.Account;
            root->HideLoading();
        }
        SetText(TxtJoin, "joined: room " + std::to_string(room_) + ", balance " + Utils::NumberGroup(game.Account.GoldBalance));
        ShowBalance(game.Account.GoldBalance);
        PlayCurrentOnce();
    }
    void ResultSpin(const Player& game) override {
        CancelInvoke(SpinTimer);
        spinning_ = false;
        if (Root* root = Root::Instance().Get()) root->AccountInfo = game.Account;
        SetText(TxtPrize, PrizeText(game));
        ShowBalance(game.Account.GoldBalance);
        PlayCurrentOnce();
    }
    void ResultBonusGame(const Platform::Json::Raw&) override {}
    void UpdateJackpot(int64_t value) override {
        if (value > 0) SetText(TxtJackpot, "jackpot " + Utils::NumberGroup(value));
    }
    void ForceStopSpin() override {
        CancelInvoke(SpinTimer);
        spinning_ = false;
        canSpin_ = joined_;
        Refresh();
    }
    // The text; a connection from another device ends the game: back to the lobby once the
    // player confirmed the dialog (at once without one).
    void HandleMessage(ESlotErrorCode code) override {
        const std::string text = SlotManagerBase::MapMessageErrorCode(code);
        ShowMessage(text, 0);
        if (code != ESlotErrorCode::SlotConnectionFromOtherDevice) return;
        auto gm = GameManager::Instance();
        if (!gm) return;
        auto leave = [] {
            if (auto core = GameManager::Instance()) core->CloseGame();
        };
        if (MessageConfirm* dialog = gm->MessageCommander.Get()) dialog->Show(text, leave, leave);
        else leave();
    }
    // The theme-specific pushes: nothing to show in the stand-in.
    void ResultAccumulateGame(const Platform::Json::Raw&) {}
    void ResultX2Game(const Platform::Json::Raw&) {}
    void UpdateSlotAccountInfo(const Platform::Json::Raw&) {}
    // Gold Kingdom's start panel: the room button.
    void StartPlay() {
        if (auto* b = BtnRoom.Get()) b->GetGameObject()->SetActive(true);
    }

    // ---- the normal-spin sub-game ----
    void PlayStart() override { playing_ = true; }
    void PlayPause() override { playing_ = false; }
    void PlayResume() override {
        playing_ = true;
        PlayOne();
    }
    void PlayOne() override {
        canSpin_ = joined_ && !spinning_;
        Refresh();
    }
    void PlayFast() override {}
    void PlayReset() override { playing_ = false; }
    void PlayLostConnect() override { ForceStopSpin(); }
    bool IsPlaying() const override { return playing_; }
    void SetLastGame(ISubGame* subGame) override { last_ = subGame; }
    ISubGame* GetLastGame() const override { return last_; }

    // ---- the message shower ----
    void ShowMessage(const std::string& message, float) override { SetText(TxtMessage, message); }
    void HideMessage() override { SetText(TxtMessage, ""); }
    void ClearMessage() override { SetText(TxtMessage, ""); }

    // The spin button: one spin of the room joined, with the lines played.
    void Spin() {
        Root* root = Root::Instance().Get();
        Hub* hub = root ? root->Hub.Get() : nullptr;
        if (!canSpin_ || !hub) return;
        canSpin_ = false;
        spinning_ = true;
        Refresh();
        SetText(TxtPrize, "spinning");
        const int32_t currency = CurrencyId();
        if constexpr (LineList) hub->Spin(room_, currency, LineListText(), root->MerchantId);
        else hub->Spin(room_, currency, lineCount_, root->MerchantId);
        const ::GameConfig* config = GameManager::GameConfig();
        Invoke(SpinTimer, config ? config->SpinTimeout : 10, [this] {
            ForceStopSpin();
            ShowMessage(VerrinLocalization::GetTranslationText("me12"), 3);
        });
    }
    // The room button: joins room 1 (the themes' room screens offer all three).
    void ChooseRoom() {
        if constexpr (LineList) {
            Root* root = Root::Instance().Get();
            if (Hub* hub = root ? root->Hub.Get() : nullptr) hub->PlayNow(1, CurrencyId(), {});
        }
    }

    std::string Describe() const override {
        return std::string("stand-in slot view") + (joined_ ? " room=" + std::to_string(room_) : " not joined") +
               (spinning_ ? " spinning" : canSpin_ ? " ready" : "");
    }
    std::string TypeName() const override { return "StandInSlotView"; }

protected:
    void Start() override {
        LayoutKit::Bind(this, BtnSpin, &StandInSlotView::Spin);
        LayoutKit::Bind(this, BtnRoom, &StandInSlotView::ChooseRoom);
        if (auto loader = IQuickLinkLoader::Find()) loader->InitQuickLink("Canvas", LIST_JACKPOT_TYPE::SLOT);
        if (auto header = HeaderManager::Instance()) header->Show();
        if (Root* root = Root::Instance().Get()) {
            root->View = this;
            root->SetShowMessage(this);
            root->SetNormalSpinGame(this);
        }
        Refresh();
    }

private:
    static int32_t CurrencyId() {
        auto gm = GameManager::Instance();
        return gm ? gm->CurrencyId : 1;
    }
    static std::string LineListText() {
        std::string lines;
        for (int32_t i = 1; i <= Lines; ++i) lines += (i > 1 ? "," : "") + std::to_string(i);
        return lines;
    }
    static std::string PrizeText(const Player& game) {
        if constexpr (LineList) {
            const auto& spin = game.SpinData;
            return "prize " + Utils::NumberGroup(spin.PaylinePrizeValue) + (spin.IsJackpot ? " jackpot" : "");
        } else {
            const auto& spin = game.SpinData;
            std::string text = "prize " + Utils::NumberGroup(spin.PayLinePrizeValue);
            for (size_t i = 0; i < spin.PrizeLines.size(); ++i) {
                const auto& line = spin.PrizeLines[i];
                text += (i == 0 ? ": " : ", ") + std::string("line ") + std::to_string(line.LineID) + " pays " +
                        Utils::NumberGroup(line.PrizeValue);
            }
            return text;
        }
    }
    void ShowBalance(int64_t balance) { SetText(TxtBalance, "balance " + Utils::NumberGroup(balance)); }
    void PlayCurrentOnce() {
        if (Root* root = Root::Instance().Get()) root->PlayCurGameOnce();
    }
    void Refresh() {
        if (auto* b = BtnSpin.Get()) b->SetInteractable(canSpin_);
    }
    static void SetText(const Platform::Handle<Platform::Text>& text, const std::string& value) {
        if (auto* t = text.Get()) t->SetText(value);
    }

    bool playing_ = false, joined_ = false, canSpin_ = false, spinning_ = false;
    int32_t room_ = 1;
    int32_t lineCount_ = Lines;
    ISubGame* last_ = nullptr;
};

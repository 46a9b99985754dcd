#pragma once
// The normal-play and auto-spin sub-game views of a second-family theme, over the theme's view
// base `Base` (its Container, Manager and NormalGame handles) and root `Root`:
//
// - normal play: showing starts the normal game and hiding stops it; a pause stops its win
//   display; each step lets the player spin again;
// - auto spin: showing turns the play buttons off and the spin button on; each step asks the view
//   manager for one more automatic spin, whatever the view's state (the stop rules are the view
//   manager's); resuming shows the view and asks at once.
//
// - free spins: each step asks the view manager for the next free spin; free spins won during
//   free spins keep the way back they had;
// - bonus game: resuming or a step only marks it running (the bonus game plays itself).
//
// Each registers with the theme root when it starts; showing and hiding the free-spin and bonus
// views are the theme's.

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Component.h"

template <class Base, class Root>
class SlotSpinViewOf : public Base {
public:
    void Show() override {
        if (auto* game = this->NormalGame.Get()) game->StartGame();
    }
    void Hide() override {
        if (auto* game = this->NormalGame.Get()) game->StopGame();
    }
    void PlayPause() override {
        this->isPlaying = false;
        if (auto* game = this->NormalGame.Get()) game->StopShowLineWin();
    }
    void PlayResume() override {
        this->isPlaying = true;
        PlayOne();
    }
    void PlayOne() override {
        if (auto* game = this->NormalGame.Get()) game->EnableSpin();
    }
    std::string TypeName() const override { return "SpinView"; }

protected:
    void Start() override {
        if (Root* root = Root::Instance().Get()) root->SetNormalSpinGame(this);
    }
};

template <class Base, class Root>
class SlotAutoSpinViewOf : public Base {
public:
    void Show() override {
        if (auto* c = this->Container.Get()) {
            c->DisablePlayButtons();
            c->On_BtnSpin();
        }
    }
    void Hide() override {
        if (auto* c = this->Container.Get()) c->EnablePlayButtons();
    }
    void ShowPause() {}
    void PlayResume() override {
        this->isPlaying = true;
        Show();
        PlayOne();
    }
    void PlayOne() override {
        if (auto* m = this->Manager.Get()) m->AutoSpinOnce();
    }
    std::string TypeName() const override { return "AutoSpinView"; }

protected:
    void Start() override {
        if (Root* root = Root::Instance().Get()) root->SetAutoSpinGame(this);
    }
};

template <class Base, class Root>
class SlotFreeSpinViewOf : public Base {
public:
    void PlayResume() override {
        this->isPlaying = true;
        PlayOne();
    }
    void PlayOne() override {
        if (auto* m = this->Manager.Get()) m->FreeSpinOnce();
    }
    void SetLastGame(ISubGame* subGame) override {
        if (subGame != this) this->lastGame = subGame;
    }
    std::string TypeName() const override { return "FreeSpinView"; }

protected:
    void Start() override {
        if (Root* root = Root::Instance().Get()) root->SetFreeSpinGame(this);
    }
};

template <class Base, class Root>
class SlotBonusGameViewOf : public Base {
public:
    void PlayResume() override {
        Platform::Log::Debug("Bonus Resume");
        this->isPlaying = true;
    }
    void PlayOne() override {
        Platform::Log::Debug("Bonus One");
        this->isPlaying = true;
    }
    void PlayFast() override { this->isPlaying = true; }
    std::string TypeName() const override { return "BonusGameView"; }

protected:
    void Start() override {
        if (Root* root = Root::Instance().Get()) root->SetBonusGame(this);
    }
};

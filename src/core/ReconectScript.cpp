#include "core/ReconectScript.h"

#include "core/IGameManagerServices.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/core/GameObject.h"

void ReconectScript::Awake() {
    if (auto* ok = BtnOke.Get()) {
        ok->OnClick().AddListener(this, [] {
            IGameManagerServices& app = IGameManagerServices::Current();
            if (app.HasCurGameHub()) {
                app.ResetCurGameHub();
                app.SetCurGame(0);
            }
            app.CloseGame();
        });
    }
}

void ReconectScript::ShowReconnecting() {
    _isConnected = false;
    if (auto* t = TxtContent.Get()) t->SetText(VerrinLocalization::GetTranslationText("mn1"));
    if (auto* spinner = Loading.Get()) {
        spinner->GetGameObject()->SetActive(true);
        spinner->Init(static_cast<float>(Deadline));
    }
    if (auto* ok = BtnOke.Get()) ok->GetGameObject()->SetActive(false);
    // A second call starts a second deadline; the first one still runs.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(WaitForDeadline());
}

Platform::Routine ReconectScript::WaitForDeadline() {
    co_await Platform::WaitForSeconds(Deadline);
    if (_isConnected) HideReconnect();
    else ShowNonReconnect();
}

void ReconectScript::ShowNonReconnect() {
    if (auto* t = TxtContent.Get()) t->SetText(VerrinLocalization::GetTranslationText("me11"));
    if (auto* spinner = Loading.Get()) spinner->GetGameObject()->SetActive(false);
    if (auto* ok = BtnOke.Get()) ok->GetGameObject()->SetActive(true);
}

void ReconectScript::HideReconnect() {
    _isConnected = true;
    GetGameObject()->SetActive(false);  // ends a pending deadline
}

void ReconectScript::OnCloned(const Platform::CloneMap& map) {
    map.Remap(TxtContent);
    map.Remap(Loading);
    map.Remap(BtnOke);
}

std::string ReconectScript::Describe() const { return _isConnected ? "connected" : "reconnecting"; }

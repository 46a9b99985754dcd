/*
 * Stores the user name before activating the object, so whatever activation triggers already sees
 * it.
 */
#include "lobby/LoginOtpForm.h"

#include "platform/engine/core/GameObject.h"

void LoginOtpForm::Show(const std::string& username) {
    username_ = username;
    GetGameObject()->SetActive(true);
}

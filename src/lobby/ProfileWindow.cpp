/*
 * Shows and hides the window's object and records the open page; each Show method is a call to
 * Open with its own page. A page can be opened directly from the closed state.
 */
#include "lobby/ProfileWindow.h"

#include "platform/engine/core/GameObject.h"

void ProfileWindow::Open(Page page) {
    // Set before the activation, so that code run by it already sees the new page.
    page_ = page;
    GetGameObject()->SetActive(true);
}

void ProfileWindow::Close() {
    page_ = Page::Closed;
    GetGameObject()->SetActive(false);
}

void ProfileWindow::ShowProflie() { Open(Page::Profile); }
void ProfileWindow::ShowInbox() { Open(Page::Inbox); }
void ProfileWindow::ShowHistory() { Open(Page::History); }
void ProfileWindow::ShowForgetPassword() { Open(Page::ForgetPassword); }

std::string ProfileWindow::Describe() const {
    switch (page_) {
    case Page::Closed: return "closed";
    case Page::Profile: return "page=profile";
    case Page::Inbox: return "page=inbox";
    case Page::History: return "page=history";
    case Page::ForgetPassword: return "page=forget-password";
    }
    return {};
}

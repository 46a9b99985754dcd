#pragma once
// ProfileWindow: the overlay's profile window as the lobby, the header and the quick-link panel
// reach it: close it, open it on the profile page and switch to its inbox or history tab, open the
// forgot-password page, and apply its review-mode removals. The account screens' profile window
// derives from it and fills the pages; this base only shows and hides its object and keeps which
// page is open, so the overlay works before those screens exist.

#include <string>

#include "platform/engine/core/Component.h"

class ProfileWindow : public Platform::Component {
public:
    enum class Page { Closed, Profile, Inbox, History, ForgetPassword };

    // Prepares the window after the overlay installed it into a scene.
    virtual void Init() {}
    virtual void Close();
    virtual void ShowProflie();
    // The inbox and history tabs of the profile page.
    virtual void ShowInbox();
    virtual void ShowHistory();
    virtual void ShowForgetPassword();
    // Review mode: removes the window's review-hidden items (none in this base).
    virtual void RemoveSomeItems() { removedForReview_ = true; }

    Page CurrentPage() const { return page_; }
    bool RemovedForReview() const { return removedForReview_; }

    std::string Describe() const override;
    std::string TypeName() const override { return "ProfileWindow"; }

protected:
    void Open(Page page);

private:
    Page page_ = Page::Closed;
    bool removedForReview_ = false;
};

#pragma once
// InboxManager: the inbox page of the profile window: the player's last 30 messages, five a page,
// with page buttons and arrows, an empty-inbox panel, the open-message view and the gift-claim
// panel. Each opening shows the spinner and fetches the list; closing hides the view and the
// claim panel and asks the header to count the unread messages again.
//
// A scene singleton (rows, the message view and the claim panel reach it). Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BSingleton.h"
#include "lobby/IGiftClaimPanel.h"
#include "net/records/InboxMessageModel.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class FullMessageScript;
class MessageEntry;

class InboxManager : public BSingleton<InboxManager> {
public:
    static constexpr int RowsPerPage = 5;
    // The inbox always asks for the first page of this many messages.
    static constexpr int32_t FetchPage = 1, FetchSize = 30;

    std::vector<Platform::Handle<Platform::Button>> BtnSlides;
    std::vector<Platform::Handle<MessageEntry>> Rows;
    Platform::Handle<Platform::GameObject> emptyInbox;
    Platform::Handle<IGiftClaimPanel> panelGetTurn;
    Platform::Handle<Platform::Button> BtnArrowLeft, BtnArrowRight;
    Platform::Handle<Platform::GameObject> btnBack, contend;
    Platform::Handle<FullMessageScript> fullMessenger;
    Platform::Handle<Platform::Text> TxtTitle;
    int CurrentSlide = 0;

    using List = std::vector<InboxMessageModel>;
    // A fetched list from the first page; none hides the rows and arrows.
    void Init(const std::optional<List>& list);
    // A list on page `slide` (kept within the list's pages), with the empty panel hidden.
    void Init(const List& list, int slide);
    void ShowEmptyInbox();
    void InitButton();
    void ShowListInbox();
    void OnClickLeft();
    void OnClickRight();
    void OnSelectSlide(int pos);

    // Fetches the inbox (page 1, 30 messages); the list or the empty answer goes to `list`/`empty`,
    // a failure's text to `failed`.
    static void Fetch(std::function<void(const std::optional<List>&)> list, std::function<void()> empty,
                      std::function<void(const std::string&)> failed = {});
    // The list could not be fetched: no rows, no empty notice, the failure's text as a toast.
    void ShowFailure(const std::string& text);

    int Slides() const { return _slide; }
    const List& Messages() const { return _listInbox; }

    // The page laid out under `parent` (hidden, named "PanelInBox"); `back` is the profile
    // window's back button.
    static InboxManager* Build(Platform::GameObject* parent, Platform::GameObject* back);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "InboxManager"; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Take(const List& list);

    List _listInbox;
    int _slide = 1;
    int _count = 5;
};

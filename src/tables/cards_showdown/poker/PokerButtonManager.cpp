/*
 * Switches the local player's controls between the action row, the row of pre-selection toggles
 * and the flip button, and passes choices on to the table's hub. ShowAction wires the buttons of
 * the actions it is given: a click either sends the action's minimum through Bet or opens the
 * betting panel through OpenPanel. ShowAuto sets the toggles, and a change of theirs leads to
 * OnCheckAuto, which registers the pre-selection. ShowAction enables buttons but greys none, so
 * DisableButton has to run between two turns, or a button offered last time stays enabled with its
 * old amount. The table is looked up at each click, not stored.
 */
#include "tables/cards_showdown/poker/PokerButtonManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "tables/cards_showdown/poker/PokerHub.h"
#include "tables/cards_showdown/poker/PokerManager.h"

using Poker::PokerActions;
using Poker::PokerAuto;

namespace {
// Shows or hides one control. A game object is switched directly, a component through the object
// it sits on. An empty handle is skipped, so callers pass controls without checking them first.
template <class C>
void ShowBarPart(const Platform::Handle<C>& c, bool shown) {
    if (auto* p = c.Get()) {
        if constexpr (std::is_same_v<C, Platform::GameObject>) p->SetActive(shown);
        else p->GetGameObject()->SetActive(shown);
    }
}
// The hub of the running table, or null when the table is gone. Callers test the result before
// each use, which makes a late click do nothing.
PokerHub* TableHub() {
    auto table = PokerManager::Instance();
    return table.IsAlive() ? table->Hub() : nullptr;
}
}  // namespace

void PokerButtonManager::Awake() {
    Platform::Handle<PokerButtonManager> self(this);
    // The listeners hold a handle instead of a bare this, and resolve it at the click, because the
    // hub call or a scene change may come when the component no longer exists. The button hides
    // itself after the reveal, so the cards are not flipped twice from one offer.
    Utils::ClickListener(BtnFlipCard.Get(), [self] {
        if (auto* hub = TableHub()) hub->FlipCards();
        if (auto* m = self.Get()) ShowBarPart(m->BtnFlipCard, false);
    });
    // One handler serves the three toggles: it ignores the new value it is passed, since
    // OnCheckAuto reads the state of all three itself.
    for (auto* toggle : {TgCall.Get(), TgCheck.Get(), TgFold.Get()})
        if (toggle)
            toggle->OnValueChanged().AddListener(this, [self](bool) {
                if (auto* m = self.Get()) m->OnCheckAuto();
            });
}

// Ends the turn's controls: the action buttons go grey, while the confirm button, betting panel,
// flip button, call amount and the row itself are hidden. The pre-selection row is left as it is;
// ShowAuto and ShowAction switch that one.
void PokerButtonManager::DisableButton() {
    Utils::DisableWithSprite(BtnAllin.Get());
    Utils::DisableWithSprite(BtnRaise.Get());
    Utils::DisableWithSprite(BtnBet.Get());
    ShowBarPart(BtnConfirm, false);
    if (auto* panel = BettingManager.Get()) panel->GetGameObject()->SetActive(false);
    ShowBarPart(BtnFlipCard, false);
    Utils::DisableWithSprite(BtnCall.Get());
    Utils::DisableWithSprite(BtnCheck.Get());
    Utils::DisableWithSprite(BtnFold.Get());
    ShowBarPart(TxtCall, false);
    ShowBarPart(PanelButton, false);
}

void PokerButtonManager::Bet(int64_t amount, PokerActions action) {
    if (auto* hub = TableHub()) hub->Bet(amount, action);
}

void PokerButtonManager::OpenPanel(const Poker::PokerActionDetail& detail, Platform::Handle<Platform::Button> chosen) {
    // A bet or raise without a positive minimum opens nothing, and the test comes before the
    // hiding so that the chosen button stays on the bar.
    if (detail.Min <= 0) return;
    ShowBarPart(chosen, false);
    auto table = PokerManager::Instance();
    auto* panel = BettingManager.Get();
    if (!panel || !table.IsAlive()) return;
    // Without a session the panel starts with a minimum bet of 0; the limits still come from the
    // action's own Min and Max.
    const int32_t minBet = table->Session ? table->Session->MinBet : 0;
    panel->Init(minBet, detail.Min, detail.Max, table->CurrentPot, detail.Action);
}

// Check with Bet and Call with Raise exclude each other on the bar, so each of these cases also
// hides the buttons of the other pair. For example, Call, Raise and Fold leave Call and Raise
// visible and Check and Bet hidden, whatever the previous turn showed.
void PokerButtonManager::ShowAction(const std::vector<Poker::PokerActionDetail>& actions) {
    ShowBarPart(PanelButton, true);
    ShowBarPart(PanelAuto, false);
    Platform::Handle<PokerButtonManager> self(this);
    for (const auto& detail : actions) {
        // The listeners run long after this loop, when the caller's list may be gone, so they
        // capture a copy of the detail and not the reference.
        const auto d = detail;
        // Used by the actions that need no choice of amount. A Call with Min 200 sends 200 with
        // the action Call; Check, Fold and AllIn likewise send whatever Min they came with.
        auto send = [self, d] {
            if (auto* m = self.Get()) m->Bet(d.Min, d.Action);
        };
        switch (detail.Action) {
            case PokerActions::Check:
                ShowBarPart(BtnCheck, true);
                ShowBarPart(BtnBet, true);
                ShowBarPart(BtnCall, false);
                ShowBarPart(BtnRaise, false);
                Utils::EnableWithSprite(BtnCheck.Get());
                Utils::ClickListener(BtnCheck.Get(), send);
                break;
            case PokerActions::Bet:
                ShowBarPart(BtnBet, true);
                ShowBarPart(BtnRaise, false);
                Utils::EnableWithSprite(BtnBet.Get());
                // Bet and Raise send nothing at the click. They open the panel with the detail's
                // range and pass their own button along to be hidden meanwhile.
                Utils::ClickListener(BtnBet.Get(), [self, d] {
                    if (auto* m = self.Get()) m->OpenPanel(d, m->BtnBet);
                });
                break;
            case PokerActions::Call:
                ShowBarPart(BtnCheck, false);
                ShowBarPart(BtnBet, false);
                ShowBarPart(BtnRaise, true);
                ShowBarPart(BtnCall, true);
                ShowBarPart(TxtCall, true);
                if (auto* t = TxtCall.Get()) t->SetText(Utils::NumberGroup(detail.Min));
                Utils::EnableWithSprite(BtnCall.Get());
                Utils::ClickListener(BtnCall.Get(), send);
                break;
            case PokerActions::Raise:
                ShowBarPart(BtnRaise, true);
                ShowBarPart(BtnBet, false);
                Utils::EnableWithSprite(BtnRaise.Get());
                Utils::ClickListener(BtnRaise.Get(), [self, d] {
                    if (auto* m = self.Get()) m->OpenPanel(d, m->BtnRaise);
                });
                break;
            case PokerActions::Fold:
                Utils::EnableWithSprite(BtnFold.Get());
                Utils::ClickListener(BtnFold.Get(), send);
                break;
            case PokerActions::AllIn:
                ShowBarPart(BtnAllin, true);
                Utils::EnableWithSprite(BtnAllin.Get());
                Utils::ClickListener(BtnAllin.Get(), send);
                break;
            case PokerActions::Flip:
                // The flip button hangs beside the row, not inside it, so it stays visible when
                // the row is hidden. Its click listener was set in Awake.
                ShowBarPart(PanelButton, false);
                ShowBarPart(BtnFlipCard, true);
                break;
            default: break;  // outside the known actions
        }
    }
}

// Each entry sets its toggle on exactly when it equals currentAuto, so None switches off the
// toggles listed. Valid decides only whether a toggle is visible. A toggle whose action is missing
// from the list keeps its state and visibility, and CheckOrFold has no toggle here.
void PokerButtonManager::ShowAuto(const std::vector<Poker::PokerAutoDetail>& autos, PokerAuto currentAuto) {
    ShowBarPart(PanelAuto, true);
    ShowBarPart(PanelButton, false);
    // Each change below fires the toggle's event, which registers the pre-selection anew.
    for (const auto& entry : autos) {
        switch (entry.Action) {
            case PokerAuto::Fold:
                if (auto* t = TgFold.Get()) t->SetIsOn(currentAuto == PokerAuto::Fold);
                ShowBarPart(TgFold, entry.Valid);
                break;
            case PokerAuto::Check:
                if (auto* t = TgCheck.Get()) t->SetIsOn(currentAuto == PokerAuto::Check);
                ShowBarPart(TgCheck, entry.Valid);
                break;
            case PokerAuto::Call:
                ShowBarPart(TgCall, entry.Valid);
                if (auto* t = TgCall.Get()) t->SetIsOn(currentAuto == PokerAuto::Call);
                if (auto* t = TxtCallAuto.Get()) t->SetText(Utils::NumberGroup(entry.Value));
                break;
            default: break;
        }
    }
}

void PokerButtonManager::OnCheckAuto() {
    auto* hub = TableHub();
    if (!hub) return;
    const bool check = TgCheck.Get() && TgCheck->IsOn(), call = TgCall.Get() && TgCall->IsOn(),
               fold = TgFold.Get() && TgFold->IsOn();
    if (check) hub->RegisterAuto(PokerAuto::Check);
    if (call) hub->RegisterAuto(PokerAuto::Call);
    if (fold) hub->RegisterAuto(PokerAuto::Fold);
    // With no toggle on, None is registered, which is how a withdrawn pre-selection reaches the
    // hub.
    if (!check && !call && !fold) hub->RegisterAuto(PokerAuto::None);
}

PokerButtonManager* PokerButtonManager::Build(Platform::GameObject* parent) {
    // The object stays inactive until every control is in place, because Awake attaches its
    // listeners to the handles filled in below and skips toggles that are still empty.
    auto* object = LayoutKit::Node("ButtonManager", parent, false);
    auto* m = object->AddComponent<PokerButtonManager>();
    auto* row = LayoutKit::Node("PanelButton", object, false);
    m->PanelButton = row;
    // Check and Bet share their places with Call and Raise, which a turn shows instead: the bar
    // starts as a bar of Check and Bet.
    m->BtnCheck = LayoutKit::AddButton(row, "BtnCheck", "Check");
    m->BtnBet = LayoutKit::AddButton(row, "BtnBet", "Bet");
    m->BtnCall = LayoutKit::AddButton(row, "BtnCall", "Call", false);
    m->TxtCall = LayoutKit::AddText(row, "TxtCall", "");
    m->TxtCall->GetGameObject()->SetActive(false);
    m->BtnRaise = LayoutKit::AddButton(row, "BtnRaise", "Raise", false);
    m->BtnFold = LayoutKit::AddButton(row, "BtnFold", "Fold");
    m->BtnAllin = LayoutKit::AddButton(row, "BtnAllin", "All in");
    auto* autos = LayoutKit::Node("PanelAuto", object, false);
    m->PanelAuto = autos;
    m->TgCall = LayoutKit::AddToggle(autos, "TgCall", "Call");
    m->TxtCallAuto = LayoutKit::AddText(autos, "TxtCallAuto", "");
    m->TgCheck = LayoutKit::AddToggle(autos, "TgCheck", "Check");
    m->TgFold = LayoutKit::AddToggle(autos, "TgFold", "Fold");
    m->BtnFlipCard = LayoutKit::AddButton(object, "BtnFlipCard", "Show cards", false);
    m->BettingManager = PokerBettingManager::Build(object);
    // The same button as the panel's own, kept here too so that DisableButton can hide it
    // directly.
    m->BtnConfirm = m->BettingManager->BtnConfirm;
    object->SetActive(true);
    return m;
}

// A one-line state for inspection. A button reads hidden, on or off, the last meaning visible but
// not clickable; a visible call amount follows in brackets, as in call=on(200). The action row
// takes precedence over the toggles, and flip is appended to either or to "no controls".
std::string PokerButtonManager::Describe() const {
    auto state = [](const Platform::Handle<Platform::Button>& b) -> std::string {
        const auto* button = b.Get();
        if (!button || !button->GetGameObject()->ActiveSelf()) return "hidden";
        return button->Interactable() ? "on" : "off";
    };
    auto on = [](const Platform::Handle<Platform::Toggle>& t) -> std::string {
        const auto* toggle = t.Get();
        if (!toggle || !toggle->GetGameObject()->ActiveSelf()) return "hidden";
        return toggle->IsOn() ? "on" : "off";
    };
    const auto* row = PanelButton.Get();
    const auto* autos = PanelAuto.Get();
    std::string out;
    if (row && row->ActiveSelf())
        out = "actions check=" + state(BtnCheck) + " bet=" + state(BtnBet) + " call=" + state(BtnCall) +
              (TxtCall.Get() && TxtCall->GetGameObject()->ActiveSelf() ? "(" + TxtCall->GetText() + ")" : "") +
              " raise=" + state(BtnRaise) + " fold=" + state(BtnFold) + " allin=" + state(BtnAllin);
    else if (autos && autos->ActiveSelf())
        out = "pre-selections call=" + on(TgCall) + " check=" + on(TgCheck) + " fold=" + on(TgFold);
    else
        out = "no controls";
    if (BtnFlipCard.Get() && BtnFlipCard->GetGameObject()->ActiveSelf()) out += " flip";
    return out;
}

/*
 * Collects the player's auto-spin settings and starts the series. Start wires the buttons and
 * input fields to numbered operations, and both it and OnEnable run Opened, which brings the panel
 * back to its defaults. The view's IsAutoServer flag decides where a choice goes: in client mode
 * the count stays in _spinCount and is handed to the menu, in server mode it becomes one more stop
 * condition in Config. The On/Off button pairs mirror the conditions held in Config.List, so
 * SetCondition changes the list and the pair together.
 */
#include "slots/themes_a/dizuzad/AutoSpinManager.h"

#include <charconv>

#include "core/VerrinLocalization.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "slots/engine/IMultiSlotScreen.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/MenuManager.h"
#include "slots/themes_a/dizuzad/NormalGameManager.h"
#include "slots/themes_a/dizuzad/SoundManager.h"
#include "slots/themes_a/dizuzad/TopHeaderManager.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewContainer.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad::Managers {

using Model::ECondition;
using Ui::SetShown;

namespace {

// A field's amount: its text without ".", as a whole number; none when empty or not a number.
std::optional<int64_t> Amount(const Platform::Handle<Platform::InputField>& field, bool* empty) {
    // Points go first, so "1.500.000" reads as 1500000. A field that doesn't resolve, or one
    // holding nothing but points, counts as empty, which callers treat differently from text that
    // isn't a number.
    std::string digits;
    if (const Platform::InputField* f = field.Get())
        for (char ch : f->GetText())
            if (ch != '.') digits += ch;
    *empty = digits.empty();
    int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be consumed: "12a" stops at the letter and gives none, as does a number
    // too large for 64 bits.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

void Clear(const Platform::Handle<Platform::InputField>& field) {
    if (Platform::InputField* f = field.Get()) f->SetTextWithoutNotify("");
}

void Message(const char* key) {
    if (DizuzadManager* root = DizuzadManager::Current()) root->ShowMessage(VerrinLocalization::GetTranslationText(key), 3);
}

void SetLook(const Platform::Handle<Platform::Button>& button, const Platform::SpritePtr& sprite) {
    const Platform::Button* b = button.Get();
    if (auto* image = b ? b->GetGameObject()->GetComponent<Platform::Image>() : nullptr) image->SetSprite(sprite);
}

}  // namespace

void AutoSpinManager::Start() {
    Platform::Handle<AutoSpinManager> self(this);
    // Finishing an edit acts as the confirmation of a condition. The listener goes through a
    // handle, so it does nothing once the panel is gone.
    auto onEnd = [this, self](const Platform::Handle<Platform::InputField>& field, int condition) {
        if (Platform::InputField* f = field.Get())
            f->OnEndEdit().AddListener(this, [self, condition](const std::string&) {
                if (AutoSpinManager* m = self.Get()) m->SetCondition(condition);
            });
    };
    onEnd(InputHigher, 3);
    onEnd(InputLower, 4);
    onEnd(InputBigWin, 1);
    Ui::Interactable(BtnAutoServer, false);
    LayoutKit::Bind(this, BtnClose, &AutoSpinManager::OnClickClose);
    LayoutKit::Bind(this, BtnAutoSpin, &AutoSpinManager::StartAutoSpin);
    if (Platform::Button* b = BtnAutoClient.Get())
        b->OnClick().AddListener(this, [self] {
            if (AutoSpinManager* m = self.Get()) m->ChooseOption(0);
        });
    // The count buttons and the condition toggles act on their own operations.
    for (size_t i = 0; i < ButtonAutoNumber.size(); ++i)
        if (Platform::Button* b = ButtonAutoNumber[i].Get())
            b->OnClick().AddListener(this, [self, i] {
                if (AutoSpinManager* m = self.Get()) m->SetAutoSpinCount(static_cast<int>(i));
            });
    // The jackpot condition takes no amount, so its Off button adds it directly. The four On
    // buttons remove their condition: each shows while that condition is set.
    const std::pair<Platform::Handle<Platform::Button>*, int> toggles[] = {
        {&BtnJackPotOff, 2}, {&BtnBigWinOn, 5}, {&BtnJackPotOn, 6}, {&BtnBalanceHighOn, 7}, {&BtnBalanceLowOn, 8}};
    for (auto [button, condition] : toggles)
        if (Platform::Button* b = button->Get())
            b->OnClick().AddListener(this, [self, condition = condition] {
                if (AutoSpinManager* m = self.Get()) m->SetCondition(condition);
            });
    // These three need an amount, so pressing Off just opens the field; the condition is added
    // when its edit ends. EnableInput has its own numbering, not that of SetCondition.
    const std::pair<Platform::Handle<Platform::Button>*, int> inputs[] = {
        {&BtnBalanceHighOff, 1}, {&BtnBalanceLowOff, 2}, {&BtnBigWinOff, 3}};
    for (auto [button, input] : inputs)
        if (Platform::Button* b = button->Get())
            b->OnClick().AddListener(this, [self, input = input] {
                if (AutoSpinManager* m = self.Get()) m->EnableInput(input);
            });
    if (const MenuManager* menu = MenuManager::Instance.Get()) {
        Config.Lines = menu->LineNumber;
        Config.BetValue = menu->GetBetValue();
    }
    // Set before the first Opened so that later enables reset the panel, while an enable before
    // Start, with no listeners bound yet, does nothing.
    _started = true;
    Opened();
}

void AutoSpinManager::OnEnable() {
    if (_started) Opened();
}

// The order matters. The first count may still run in server mode from the last opening and add a
// count condition to Config; ChooseOption then switches to client mode and sets the count again,
// and clearing the list afterwards drops what is left. The pairs are reset last to match the empty
// list.
void AutoSpinManager::Opened() {
    SetAutoSpinCount(DefaultCountIndex);
    ChooseOption(0);
    Config.List.clear();
    ShowPair(BtnBigWinOn, BtnBigWinOff, false);
    ShowPair(BtnJackPotOn, BtnJackPotOff, false);
    ShowPair(BtnBalanceHighOn, BtnBalanceHighOff, false);
    ShowPair(BtnBalanceLowOn, BtnBalanceLowOff, false);
}

void AutoSpinManager::ShowPair(const Platform::Handle<Platform::Button>& on, const Platform::Handle<Platform::Button>& off,
                               bool isOn) {
    SetShown(on, isOn);
    SetShown(off, !isOn);
}

void AutoSpinManager::SetAutoSpinCount(int index) {
    if (index < 0 || index >= static_cast<int>(NumAutoSpinTimes.size())) return;
    View::ViewManager* view = DizuzadManager::CurrentView();
    if (view && view->IsAutoServer) {
        // Removing before adding keeps a single count condition: going from index 3 to 4 replaces
        // 100 by 200.
        Config.RemoveFirst(ECondition::SpinCount);
        Config.List.push_back({ECondition::SpinCount, NumAutoSpinTimes[static_cast<size_t>(index)]});
        if (const MenuManager* menu = MenuManager::Instance.Get()) Config.BetValue = menu->GetBetValue();
        LogConfig();
    } else {
        _spinCount = NumAutoSpinTimes[static_cast<size_t>(index)];
    }
    _selected = index;
    for (size_t i = 0; i < ButtonAutoNumber.size(); ++i)
        SetLook(ButtonAutoNumber[i], static_cast<int>(i) == index ? Active : InActive);
}

// Index 0 is client mode, anything else server mode. ResetChoice runs before the checks, so a
// server choice refused inside the multi-slot screen still drops the entered conditions but leaves
// the mode and count as they were.
void AutoSpinManager::ChooseOption(int index) {
    ResetChoice();
    View::ViewManager* view = DizuzadManager::CurrentView();
    if (index == 0) {
        SetLook(BtnAutoClient, Active);
        SetLook(BtnAutoServer, InActive);
        if (view) view->IsAutoServer = false;
    } else {
        if (IMultiSlotScreen::Current()) {
            Message("sl75");
            return;
        }
        SetLook(BtnAutoServer, Active);
        SetLook(BtnAutoClient, InActive);
        if (view) view->IsAutoServer = true;
    }
    // Comes after the flag is set, because SetAutoSpinCount reads it to decide between _spinCount
    // and Config.
    SetAutoSpinCount(DefaultCountIndex);
    SetShown(TextNoteC, index == 0);
    SetShown(TextNoteS, index != 0);
}

void AutoSpinManager::ResetChoice() {
    Clear(InputHigher);
    Clear(InputLower);
    Clear(InputBigWin);
    // A visible On button stands for a condition in the list, so just those are removed, through
    // SetCondition, which also flips the pair back.
    const std::pair<const Platform::Handle<Platform::Button>*, int> removals[] = {
        {&BtnBalanceLowOn, 8}, {&BtnBalanceHighOn, 7}, {&BtnBigWinOn, 5}, {&BtnJackPotOn, 6}};
    for (auto [on, condition] : removals) {
        const Platform::Button* b = on->Get();
        if (b && b->GetGameObject()->ActiveSelf()) SetCondition(condition);
    }
}

// A positive account balance wins; otherwise the number shown in the header is used, and 0 when
// there is none.
int64_t AutoSpinManager::CurrentBalance() const {
    DizuzadManager* root = DizuzadManager::Current();
    if (root && root->GamePlayer && root->GamePlayer->Account.GoldBalance > 0) return root->GamePlayer->Account.GoldBalance;
    const View::ViewManager* view = root ? root->ViewMain.Get() : nullptr;
    const TopHeaderManager* header = view ? view->Header.Get() : nullptr;
    return header ? header->ShownBalance() : 0;
}

// Changes the list and the buttons together; a refused amount leaves both alone. The config is
// logged at the end in either case.
void AutoSpinManager::SetCondition(int index) {
    bool empty = false;
    switch (index) {
        case 1: {
            const auto amount = Amount(InputBigWin, &empty);
            // An empty field is accepted here and stored as amount 0; text that isn't a number is
            // refused without a message.
            if (!empty && !amount) break;
            Config.List.push_back({ECondition::BigWin, amount.value_or(0)});
            ShowPair(BtnBigWinOn, BtnBigWinOff, true);
            break;
        }
        case 2:
            Config.List.push_back({ECondition::WinJackpot, 0});
            ShowPair(BtnJackPotOn, BtnJackPotOff, true);
            break;
        case 3: {
            const auto amount = Amount(InputHigher, &empty);
            if (empty) {
                Message("ol46");
                break;
            }
            if (!amount) break;
            // The upper stop must not lie below the balance: at 5000, an entry of 4000 is refused
            // and cleared, 5000 is accepted.
            if (*amount < CurrentBalance()) {
                Message("ol47");
                Clear(InputHigher);
                break;
            }
            Config.List.push_back({ECondition::BalanceGreaterOrEqualThan, *amount});
            ShowPair(BtnBalanceHighOn, BtnBalanceHighOff, true);
            break;
        }
        case 4: {
            const auto amount = Amount(InputLower, &empty);
            if (empty) {
                Message("ol46");
                break;
            }
            if (!amount) break;
            // The lower stop must lie strictly under the balance: at 5000, an entry of 5000 is
            // refused and 4999 is accepted.
            if (*amount >= CurrentBalance()) {
                Message("ol48");
                Clear(InputLower);
                break;
            }
            Config.List.push_back({ECondition::BalanceLessOrEqualThan, *amount});
            ShowPair(BtnBalanceLowOn, BtnBalanceLowOff, true);
            break;
        }
        case 5:
            Config.RemoveFirst(ECondition::BigWin);
            ShowPair(BtnBigWinOn, BtnBigWinOff, false);
            break;
        case 6:
            Config.RemoveFirst(ECondition::WinJackpot);
            ShowPair(BtnJackPotOn, BtnJackPotOff, false);
            break;
        case 7:
            Config.RemoveFirst(ECondition::BalanceGreaterOrEqualThan);
            ShowPair(BtnBalanceHighOn, BtnBalanceHighOff, false);
            break;
        case 8:
            Config.RemoveFirst(ECondition::BalanceLessOrEqualThan);
            ShowPair(BtnBalanceLowOn, BtnBalanceLowOff, false);
            break;
        default:
            break;
    }
    LogConfig();
}

void AutoSpinManager::EnableInput(int index) {
    const Platform::Handle<Platform::InputField>* field = index == 1   ? &InputHigher
                                                          : index == 2 ? &InputLower
                                                          : index == 3 ? &InputBigWin
                                                                       : nullptr;
    if (!field) return;
    if (Platform::InputField* f = field->Get()) {
        f->SetInteractable(true);
        f->Select();
    }
}

// Client mode starts without looking at the conditions; server mode refuses an empty list and
// leaves the panel open for another try.
void AutoSpinManager::StartAutoSpin() {
    View::ViewManager* view = DizuzadManager::CurrentView();
    if (!view) return;
    if (!view->IsAutoServer) {
        GetGameObject()->SetActive(false);
        StartAutoSpinClient();
        return;
    }
    if (Config.List.empty()) {
        Message("ol49");
        return;
    }
    DizuzadManager* root = DizuzadManager::Current();
    if (NormalGameManager* normal = view->Normal.Get()) normal->IsAutoSpin = true;
    if (root) root->PlayAutoSpin();
    GetGameObject()->SetActive(false);
    view->ShowAutoView();
    if (View::ViewContainer* c = container.Get()) c->QuickSpinOff();
    SoundManager::Play(Sound::Sound_Button_Line);
    if (const MenuManager* menu = view->Menu.Get()) {
        Config.BetValue = menu->GetBetValue();
        Config.Lines = menu->LineNumber;
    }
}

void AutoSpinManager::StartAutoSpinClient() {
    View::ViewContainer* c = container.Get();
    View::ViewManager* view = DizuzadManager::CurrentView();
    MenuManager* menu = view ? view->Menu.Get() : nullptr;
    // Without a screen or its menu nothing can be started; the container is optional and just
    // affects quick spin and the shown count.
    if (!view || !menu) return;
    if (c) c->QuickSpinOff();
    SoundManager::Play(Sound::Sound_Button_Line);
    menu->AutoSpinTime = _spinCount;
    if (c) c->ShowAutoCount(_spinCount);
    view->StartAutoSpin();
}

void AutoSpinManager::OnClickClose() {
    GetGameObject()->SetActive(false);
    if (View::ViewManager* view = DizuzadManager::CurrentView()) {
        // Back to client mode on closing: AutoSpinView::PlayOne asks for no spin while the server
        // flag is up.
        view->IsAutoServer = false;
        view->IsShowPanelAuto = false;
    }
}

void AutoSpinManager::LogConfig() const { Platform::Log::Debug("config: " + Platform::Json::Write(Config)); }

std::string AutoSpinManager::Describe() const {
    return "count=" + std::to_string(_spinCount) + " conditions=" + std::to_string(Config.List.size());
}

}  // namespace Dizuzad::Managers

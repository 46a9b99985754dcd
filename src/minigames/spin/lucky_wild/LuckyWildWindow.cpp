/*
 * Builds the window's object tree and fills the handles its components work through. Install only
 * registers Build; each call of Build makes a new tree under the given parent, puts
 * LuckyWildManager on the root and stores there what the helpers for the reels and the statistics
 * panel return. The reels, statistics, effects and sound components have their own handles filled
 * before the manager receives them. The guide's close button is the one control given its click
 * action here. The root is returned still inactive, so showing it is left to the caller.
 */
#include "minigames/spin/lucky_wild/LuckyWildWindow.h"

#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/spin/SpinLayout.h"
#include "minigames/spin/lucky_wild/EffectManager.h"
#include "minigames/spin/lucky_wild/LuckyWildManager.h"
#include "minigames/spin/lucky_wild/SoundManager.h"
#include "minigames/spin/lucky_wild/SpinManager.h"
#include "minigames/spin/lucky_wild/StatisticManager.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using SpinLayout::AddNumber;
using Platform::GameObject;
using Platform::Handle;

namespace {

LuckyWild::SpinManager* Reels(GameObject* window) {
    using LuckyWild::SpinManager;
    auto* board = Node("Board", window);
    auto* reels = board->AddComponent<SpinManager>();
    // Symbols are numbered from 1 but stored from index 0, so symbol s sits at ListSprite[s - 1].
    // The push order carries that mapping and must not change.
    for (int s = 1; s <= SpinManager::SymbolCount; ++s) reels->ListSprite.push_back(Platform::Sprite::Make("lw_symbol_" + std::to_string(s), {96, 96}));
    // The same shift applies here: multiplier m is at index m - 1, so x1 is at 0 and x10 at 9.
    for (int m = 1; m <= 10; ++m) reels->ListWildSprite.push_back(Platform::Sprite::Make("lw_wild_x" + std::to_string(m), {96, 96}));
    std::vector<GameObject*> rest;
    for (int c = 0; c < SpinManager::Columns; ++c) {
        auto* column = Node("Column" + std::to_string(c), board);
        auto* primary = Node("Primary", column);
        auto* secondary = Node("Secondary", column, false);
        // One picture blurs the whole column: 288 high is three symbols of 96.
        auto* blur = Node("BlurSpin", secondary)->AddComponent<Platform::Image>();
        blur->SetSprite(Platform::Sprite::Make("lw_blur", {96, 288}));
        reels->PrimaryObj.emplace_back(primary);
        reels->SecondaryObj.emplace_back(secondary);
        rest.push_back(primary);
    }
    // Slot k is row k / 3 of column k % 3.
    for (int k = 0; k < SpinManager::SlotCount; ++k) {
        // Slots hang under the resting part of their column, so hiding that part hides its symbols
        // too. Column 2, for example, holds slots 2, 5 and 8. They are still pushed in the order
        // of k, which keeps Items[k] equal to slot k.
        auto* slot = Node("Slot" + std::to_string(k), rest[k % SpinManager::Columns])->AddComponent<Platform::Image>();
        // DefaultList holds symbol numbers, hence the - 1. An entry must lie between 1 and
        // SymbolCount, or the index leaves the list.
        slot->SetSprite(reels->ListSprite[SpinManager::DefaultList[k] - 1]);
        reels->Items.emplace_back(slot);
    }
    // These texts belong to the board and not to a column, so switching a column between rest and
    // blur leaves them alone.
    reels->TxtWildMultiplier1 = AddText(board, "TxtWildMultiplier1", "");
    reels->TxtWildMultiplier2 = AddText(board, "TxtWildMultiplier2", "");
    reels->TxtWildMultiplier3 = AddText(board, "TxtWildMultiplier3", "");
    auto* wild = Node("WildReel", window);
    reels->WildPrimary = Node("WildPrimary", wild);
    reels->WildItem = Node("WildItem", reels->WildPrimary.Get())->AddComponent<Platform::Image>();
    reels->WildItem->SetSprite(reels->ListWildSprite[0]);
    reels->WildSecondary = Node("WildSecondary", wild, false);
    reels->EffectLight = Node("EffectLight", wild, false);
    return reels;
}

// The component sits on the holder while Container is a child of it, so the panel can be hidden
// without deactivating the component that controls it.
LuckyWild::StatisticManager* Statistics(GameObject* window) {
    auto* holder = Node("Statistic", window);
    auto* s = holder->AddComponent<LuckyWild::StatisticManager>();
    auto* panel = Node("Container", holder, false);
    panel->AddComponent<Platform::Image>();
    s->Container = panel;
    s->TxtTitle = AddText(panel, "TxtTitle", "");
    s->BtnGold = AddButton(panel, "BtnGold", "Gold");
    s->BtnXu = AddButton(panel, "BtnXu", "Coin");
    s->BtnClose = AddButton(panel, "BtnClose", "X");
    // Rank and history are separate branches of the panel, so either can be shown alone. The
    // title, money buttons, notice, loading mark and page bar hang on the panel itself and serve
    // both.
    auto* rank = Node("PanelRank", panel, false);
    s->PanelRank = rank;
    s->TxtRankTime = AddText(rank, "TxtRankTime", "");
    s->TxtRankName = AddText(rank, "TxtRankName", "");
    s->TxtRankBet = AddText(rank, "TxtRankBet", "");
    s->TxtRankWin = AddText(rank, "TxtRankWin", "");
    s->TxtRankMultiplier = AddText(rank, "TxtRankMultiplier", "");
    s->TxtRankType = AddText(rank, "TxtRankType", "");
    auto* history = Node("PanelHistory", panel, false);
    s->PanelHistory = history;
    s->TxtHistorySession = AddText(history, "TxtHistorySession", "");
    s->TxtHistoryTime = AddText(history, "TxtHistoryTime", "");
    s->TxtHistoryBet = AddText(history, "TxtHistoryBet", "");
    s->TxtHistoryWin = AddText(history, "TxtHistoryWin", "");
    s->TxtHistoryMultiplier = AddText(history, "TxtHistoryMultiplier", "");
    s->TxtNotify = AddText(panel, "TxtNotify", "");
    s->Loading = Node("Loading", panel, false);
    s->PagesManage = SpinLayout::AddPageBar(panel);
    return s;
}

}  // namespace

// Nothing is built at this point; the bundle name and the function's address are handed over, so
// Build must keep a signature that RegisterWindow accepts.
void LuckyWildWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

GameObject* LuckyWildWindow::Build(GameObject* parent) {
    auto* window = Node("LuckyWild", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    auto* w = window->AddComponent<LuckyWildManager>();
    w->LWSpinManager = Reels(window);
    w->ObjLine = Node("ObjLine", window, false);
    w->ObjLine->AddComponent<Platform::Image>();
    w->TxtJackpot = AddNumber(window, "TxtJackpot");
    w->TxtPrizeValue = AddNumber(window, "TxtPrizeValue");
    w->TxtSession = AddText(window, "TxtSession", "#");
    w->TxtWinValue = AddText(window, "TxtWinValue", "");
    w->BtnRoom1 = AddButton(window, "BtnRoom1", "1.000");
    w->BtnRoom2 = AddButton(window, "BtnRoom2", "5.000");
    w->BtnRoom3 = AddButton(window, "BtnRoom3", "10.000");
    w->BtnMoney = AddButton(window, "BtnMoney", "");
    // Both icons are children of the money button, with gold as the visible one at first.
    w->IconGold = Node("IconGold", w->BtnMoney->GetGameObject());
    w->IconXu = Node("IconXu", w->BtnMoney->GetGameObject(), false);
    w->BtnSpin = AddButton(window, "BtnSpin", "Spin");
    w->BtnStop = AddButton(window, "BtnStop", "Stop");
    // Stop is hidden by a separate call after creation, so the window starts with Spin showing.
    w->BtnStop->GetGameObject()->SetActive(false);
    w->BtnAutoSpin = AddButton(window, "BtnAutoSpin", "Auto");
    w->TxtAutoTimes = AddText(window, "TxtAutoTimes", "0");
    auto* autoPanel = Node("PanelAuto", window, false);
    w->PanelAuto = autoPanel;
    w->BtnAuto10 = AddButton(autoPanel, "BtnAuto10", "10");
    w->BtnAuto20 = AddButton(autoPanel, "BtnAuto20", "20");
    w->BtnAuto50 = AddButton(autoPanel, "BtnAuto50", "50");
    w->BtnAuto100 = AddButton(autoPanel, "BtnAuto100", "100");
    w->BtnAuto1000 = AddButton(autoPanel, "BtnAuto1000", "1000");
    w->BtnAuto5000 = AddButton(autoPanel, "BtnAuto5000", "5000");
    w->BtnSpeed = AddButton(window, "BtnSpeed", "");
    // The starting label has to agree with the manager's initial _speed of 1.
    w->TxtSpeed = AddText(w->BtnSpeed->GetGameObject(), "TxtSpeed", "x1");
    auto* message = Node("Message", window, false);
    message->AddComponent<Platform::Image>();
    w->Message = message;
    w->TxtMessage = AddText(message, "TxtMessage", "");
    w->BtnRank = AddButton(window, "BtnRank", "Rank");
    w->BtnHistory = AddButton(window, "BtnHistory", "History");
    w->BtnGuide = AddButton(window, "BtnGuide", "Guide");
    auto* guide = Node("PanelGuide", window, false);
    guide->AddComponent<Platform::Image>();
    AddText(guide, "TxtGuide", "Three alike on the middle row win; wilds there multiply the prize.");
    // The click action keeps a handle instead of the raw pointer, so a click after the panel is
    // gone finds null and does nothing.
    Handle<GameObject> guideHandle(guide);
    AddButton(guide, "BtnCloseGuide", "X")->OnClick().AddListener(w, [guideHandle] {
        if (auto* g = guideHandle.Get()) g->SetActive(false);
    });
    w->PanelGuide = guide;
    w->BtnSoundOn = AddButton(window, "BtnSoundOn", "Sound on");
    w->BtnSoundOff = AddButton(window, "BtnSoundOff", "Sound off");
    // The starting pair of buttons matches a SoundManager that begins unmuted; change one and the
    // other must follow.
    w->BtnSoundOff->GetGameObject()->SetActive(false);
    w->BtnClose = AddButton(window, "BtnClose", "X");
    w->Statistic = Statistics(window);

    auto* effects = Node("Effects", window);
    auto* e = effects->AddComponent<LuckyWild::EffectManager>();
    e->EffectJackpot = Node("EffectJackpot", effects, false);
    // This counter is separate from the window's own TxtJackpot despite the shared name. As a
    // child of the effect, it appears and disappears with it.
    e->TxtJackpot = AddNumber(e->EffectJackpot.Get(), "TxtJackpot");
    e->EffectBigWin = Node("EffectBigWin", effects, false);
    e->TxtBigWin = AddNumber(e->EffectBigWin.Get(), "TxtBigWin");
    w->Effect = e;

    auto* sounds = Node("Sounds", window);
    auto* s = sounds->AddComponent<LuckyWild::SoundManager>();
    // Each row pairs a name with the address of the handle to fill. The first row spells out
    // std::pair because the list's element type is deduced from it, and the other rows convert to
    // that type.
    for (auto [name, h] : {std::pair{"BgMusic", &s->BgMusic}, {"Click", &s->Click}, {"MainSpin", &s->MainSpin},
                           {"GetWild", &s->GetWild}, {"WildSpin", &s->WildSpin}, {"Jackpot", &s->Jackpot},
                           {"BigWin", &s->BigWin}, {"Win", &s->Win}}) {
        auto* source = Node(name, sounds)->AddComponent<Platform::AudioSource>();
        // Without this, sources could start by themselves when the window becomes active.
        source->SetPlayOnAwake(false);
        // The name serves for both node and clip, so "Click" gives the clip "lw_Click"; renaming a
        // row changes both.
        source->SetClip(Platform::AudioClip::Make(std::string("lw_") + name, 1));
        *h = source;
    }
    w->Sound = s;
    return window;
}

/*
 * Builds the widget tree of the slot window and hands its parts to the PhucSinhManager on the
 * root, which then drives them. The code goes from sprites to reels, cells and pay lines, then the
 * controls, effects and side panels, and later steps read lists filled by earlier ones. Vector
 * order carries meaning, because the controller and the listeners address reels, cells and lines
 * by index. Apart from the marker clicks, no click handler is attached here.
 */
#include "minigames/spin/phuc_sinh/PhucSinhWindow.h"

#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGameAssetBundle.h"
#include "minigames/spin/SpinLayout.h"
#include "minigames/spin/phuc_sinh/HistoryManager.h"
#include "minigames/spin/phuc_sinh/PhucSinhManager.h"
#include "minigames/spin/phuc_sinh/SelectLineManager.h"
#include "minigames/spin/phuc_sinh/TopWinManager.h"
#include "platform/engine/ui/Image.h"

using LayoutKit::AddButton;
using LayoutKit::AddText;
using LayoutKit::Node;
using SpinLayout::AddNumber;
using Platform::GameObject;
using Platform::Handle;

// Only hands over the address of Build under the bundle name; no window is made by this call
// itself.
void PhucSinhWindow::Install() { MiniGameAssetBundle::RegisterWindow(BundleName, &Build); }

GameObject* PhucSinhWindow::Build(GameObject* parent) {
    auto* window = Node("PhucSinh", parent, false);
    window->AddComponent<Platform::Image>();
    window->AddComponent<Platform::Button>();  // the background: brings the window to the front
    // The controller is added before the parts because each step below stores its widgets in the
    // controller's fields, and the marker listeners need it as their target.
    auto* w = window->AddComponent<PhucSinhManager>();
    // A symbol's native size is its cell's: a cell shows it at that size, within the reel's 80 px pitch.
    for (int s = 1; s <= PhucSinhManager::SymbolCount; ++s) w->ListSprite.push_back(Platform::Sprite::Make("ps_symbol_" + std::to_string(s), {76, 76}));
    // One blur strip per reel: the reel loop indexes this list by reel number, so it needs at
    // least Reels entries and must be filled first.
    for (int b = 1; b <= 3; ++b) w->ListSpriteBlur.push_back(Platform::Sprite::Make("ps_blur_" + std::to_string(b), {96, 288}));
    w->ImgMox = Platform::Sprite::Make("ps_gold", {64, 64});
    w->ImgXu = Platform::Sprite::Make("ps_coin", {64, 64});
    w->ImgRoomActive = Platform::Sprite::Make("ps_room_on", {80, 40});
    w->ImgRoomInActive = Platform::Sprite::Make("ps_room_off", {80, 40});
    w->ImgSpinActive = Platform::Sprite::Make("ps_spin_on", {120, 120});
    w->ImgSpinDisable = Platform::Sprite::Make("ps_spin_off", {120, 120});

    // Reel c holds the cells c, c + 3 and c + 6: cell k is row k / 3, reel k % 3.
    auto* board = Node("Board", window);
    // The resting groups in reel order, kept as plain pointers just for placing the cells further
    // down.
    std::vector<GameObject*> rest;
    for (int c = 0; c < PhucSinhManager::Reels; ++c) {
        auto* reel = Node("Reel" + std::to_string(c), board);
        auto* primary = Node("Primary", reel);
        auto* secondary = Node("Secondary", reel, false);
        w->PrimaryObj.emplace_back(primary);
        w->SecondaryObj.emplace_back(secondary);
        // The blur hangs under Secondary and the cells under Primary, so a reel changes between
        // spinning and resting by switching two objects, not each picture.
        auto* blur = Node("ImgBlur", secondary)->AddComponent<Platform::Image>();
        blur->SetSprite(w->ListSpriteBlur[c]);
        w->ListImgBlur.emplace_back(blur);
        rest.push_back(primary);
    }
    // Cells are made in board order, not reel by reel, so that ListItem[k] is cell k. Cell 5, for
    // example, goes under reel 5 % 3 = 2 as its row 1 and starts with DefaultList[5] = 3.
    for (int k = 0; k < PhucSinhManager::CellCount; ++k) {
        auto* cell = Node("Cell" + std::to_string(k), rest[k % PhucSinhManager::Reels])->AddComponent<Platform::Image>();
        // Symbol ids start at 1 and the sprite list at 0, hence the - 1: symbol 3 is
        // ListSprite[2]. A default symbol outside 1..6 would read past the list.
        cell->SetSprite(w->ListSprite[PhucSinhManager::DefaultList[k] - 1]);
        w->ListItem.emplace_back(cell);
    }
    // Each pay line lies on its marker; the markers are found from the lines when the window is made.
    auto* markers = Node("Lines", window);
    for (int i = 1; i <= PhucSinhManager::LineCount; ++i) {
        Platform::Button* marker = AddButton(markers, "Marker" + std::to_string(i), std::to_string(i));
        // The line is a child of its marker, which is what lets the marker be reached from the
        // line; moving it elsewhere in the tree would break that link.
        Platform::GameObject* line = Node("Line" + std::to_string(i), marker->GetGameObject(), false);
        w->ListSlotLine.emplace_back(line->AddComponent<Platform::Image>());
        // Names and captions count from 1 but the click passes a zero-based id, matching the index
        // in ListSlotLine: marker 20 sends 19.
        const int id = i - 1;
        // The listener holds a handle and checks it at the click, so it does nothing once the
        // controller is gone.
        Handle<PhucSinhManager> self(w);
        marker->OnClick().AddListener(w, [self, id] {
            if (auto* m = self.Get()) m->OnClickSlotLine(id);
        });
    }

    w->BtnSelectMoneyType = AddButton(window, "BtnSelectMoneyType", "");
    w->ImgMoneyType = Node("ImgMoneyType", w->BtnSelectMoneyType->GetGameObject())->AddComponent<Platform::Image>();
    w->TxtJackpot = AddNumber(window, "TxtJackpot");
    w->ImgX2Icon = Node("ImgX2Icon", window, false);
    auto* x2 = Node("ImgX2Time", window, false);
    w->ImgX2Time = x2;
    w->TxtTittle = AddText(x2, "TxtTittle", "");
    w->TxtX2Time = AddText(x2, "TxtX2Time", "");
    w->TxtX2Date = AddText(x2, "TxtX2Date", "");
    w->BtnX2Time = AddButton(x2, "BtnX2Time", "?");
    auto* rooms = Node("Rooms", window);
    // Takes both fields by reference so a button and its label are filled as a pair. Captions stay
    // empty here because the stake texts depend on the money kind.
    auto room = [&](const char* name, Handle<Platform::Button>& b, Handle<Platform::Text>& label) {
        b = AddButton(rooms, name, "");
        label = AddText(b->GetGameObject(), "Txt", "");
    };
    room("BtnSelectRoom1", w->BtnSelectRoom1, w->TxtRoom1);
    room("BtnSelectRoom2", w->BtnSelectRoom2, w->TxtRoom2);
    room("BtnSelectRoom3", w->BtnSelectRoom3, w->TxtRoom3);
    w->BtnSelectLine = AddButton(window, "BtnSelectLine", "Lines");
    // Starts at "1" to agree with the controller's default LineData, which names one line.
    w->TextLineNumber = AddText(w->BtnSelectLine->GetGameObject(), "TextLineNumber", "1");
    w->BtnSpin = AddButton(window, "BtnSpin", "");  // its pictures carry the word
    w->BtnAutoSpin = AddButton(window, "BtnAutoSpin", "");
    w->TxtAutoSpinLabel = AddText(w->BtnAutoSpin->GetGameObject(), "TxtAutoSpinLabel", "");
    w->BtnRank = AddButton(window, "BtnRank", "Top");
    w->BtnHistory = AddButton(window, "BtnHistory", "History");
    w->BtnGuide = AddButton(window, "BtnGuide", "Guide");
    w->BtnCloseGame = AddButton(window, "BtnCloseGame", "X");
    w->TxtSessionId = AddText(window, "TxtSessionId", "");
    w->TextPrizeValue = AddNumber(window, "TextPrizeValue");
    w->EffectFlare = Node("EffectFlare", window, false);
    w->EffectBigWin = Node("EffectBigWin", window, false);
    w->TxtEffectBigwin = AddNumber(w->EffectBigWin.Get(), "TxtEffectBigwin");
    w->EffectJackpot = Node("EffectJackpot", window, false);
    w->TxtEffectJackpot = AddNumber(w->EffectJackpot.Get(), "TxtEffectJackpot");
    // Sits inside the jackpot effect, so it can only be seen while that effect is shown.
    w->ImgX2 = Node("ImgX2", w->EffectJackpot.Get(), false);

    // The panel builders return their component, while the controller keeps the game object, which
    // it can show and hide without knowing the panel's type.
    w->PanelTopWin = PhucSinh::TopWinManager::Build(window)->GetGameObject();
    w->PanelHistory = PhucSinh::HistoryManager::Build(window)->GetGameObject();
    auto* guide = Node("PanelGuide", window, false);
    guide->AddComponent<Platform::Image>();
    AddText(guide, "TxtGuide", "Pick your lines and spin: three alike on a chosen line win.");
    w->BtnCloseGuide = AddButton(guide, "BtnCloseGuide", "X");
    w->PanelGuide = guide;
    auto* x2Guide = Node("PanelX2Guide", window, false);
    x2Guide->AddComponent<Platform::Image>();
    w->TxtX2Guide = AddText(x2Guide, "TxtX2Guide", "");
    w->BtnCloseX2Guide = AddButton(x2Guide, "BtnCloseX2Guide", "X");
    w->PanelX2Guide = x2Guide;
    // This builder also takes the controller, because the picker reads the stored lines from it
    // and writes the new choice back.
    w->PanelSelectLine = PhucSinh::SelectLineManager::Build(window, w)->GetGameObject();
    auto* popUp = Node("PanelPopUp", window, false);
    popUp->AddComponent<Platform::Image>();
    w->TxtPopUp = AddText(popUp, "TxtPopUp", "");
    w->PanelPopUp = popUp;
    return window;
}

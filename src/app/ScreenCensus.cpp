#include "app/ScreenCensus.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "minigames/frame/MiniGameAssetBundle.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/assets/Picture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/look/LayoutLook.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/Text.h"
#include "platform/render/FontSet.h"
#include "fish_b/logic/AppUtils.h"
#include "fish_b/logic/CONFIG.h"
#include "fish_b/views/scene/PrefabManager.h"
#include "platform/render/LayoutCheck.h"
#include "slots/engine/multislot/MultiSlotManager.h"

namespace fs = std::filesystem;
using Platform::GameObject;
using Platform::Handle;
using Platform::LayoutLook;

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Frames enough for a scene load to take place, routines to start and layouts to pass.
constexpr int SettleFrames = 4;
// How deep the census goes into an opened panel's own hidden screens.
constexpr int MaxDepth = 3;
// A loaded scene is steady once what it shows has not changed for this long on the real clock
// (its start-up answers from the servers have come), or at the latest after SteadyLimit.
constexpr auto SteadyQuiet = std::chrono::seconds(1);
constexpr auto SteadyLimit = std::chrono::seconds(5);

// Where a game shows the copies of a template when not straight on its scene's canvas, so that
// the census shows a copy where the game would and the rules written for that place reach it.
struct TemplatePlace {
    std::string prefix;  // the template paths it holds for
    std::string holder;  // the holder's path below the scene's canvas
    bool alone = false;  // the holder's other children hide meanwhile (one screen at a time)
    std::string hides;   // an object below the canvas hidden meanwhile (what does not show with it)
    std::function<void(GameObject*)> put = {};  // places the copy in its holder as the game does
};

// Fish game B: its screens and popups under the UI root, the room's pieces on the play field with
// the UI root's screens gone, as in a room.
const std::vector<TemplatePlace>& TemplatePlaces() {
    static const std::vector<TemplatePlace> places = [] {
        const std::string root = Vantora::PrefabManager::Root;
        std::vector<TemplatePlace> p = {
            {root + "Common/Popup/", "UIManager/PopupPanel", false, ""},
            {root + "Common/PopupPanel.", "UIManager", true, ""},
            {root + "Lobby/LobbyPanel.", "UIManager", true, ""},
            {root + "Login/LoginPanel.", "UIManager", true, ""},
            {root + "InGame/InGamePanel.", "UIManager", true, ""},
        };
        const std::pair<const char*, const char*> room[] = {
            {"Player/ActorInfo.", "Seats"},          {"Player/ApprehendActor.", "Boards"},
            {"Player/Gun.", "Guns"},                 {"Player/Bullet.", "Bullets"},
            {"Effect/Snare.", "Bullets"},            {"Effect/EffectBoomNormal.", "Bullets"},
            {"Effect/BoomEffect17.", "Bullets"},     {"Effect/Coin.", "Coins"},
            {"Effect/Score.", "Lightning"},          {"Effect/LightingBall.", "Lightning"},
            {"Effect/LightingLine.", "Lightning"},   {"Effect/EffectKillJackpot.", "Banners"},
            {"Effect/ItemLuckuEnergy.", "Banners"},  {"Effect/StartJackpotGame.", "Banners"},
            {"Fish/", "Fish"},
        };
        for (const auto& [name, layer] : room)
            p.push_back({root + "InGame/Objects/" + name, std::string("Room/") + layer, false, "UIManager"});
        // A seat's panel and board at the own seat's place on the table's edge, clear of the fire
        // area over the table's middle.
        const auto seat = [](GameObject* copy) {
            const Platform::Vector3 at = Vantora::AppUtils::GetActorInfoLocalPositionBySittingId(Vantora::CONFIG::SITTING_ID(1));
            copy->GetTransform()->SetLocalPosition({at.x, at.y, 0});
        };
        for (TemplatePlace& place : p)
            if (place.holder == "Room/Seats" || place.holder == "Room/Boards") place.put = seat;
        return p;
    }();
    return places;
}

const TemplatePlace* PlaceOf(const std::string& path) {
    for (const TemplatePlace& place : TemplatePlaces())
        if (path.compare(0, place.prefix.size(), place.prefix) == 0) return &place;
    return nullptr;
}

}  // namespace

std::set<std::string> ScreenCensus::ParseFindings(const std::string& text) {
    return Platform::Render::LayoutCheck::ParsePendingLines(text);
}

std::string ScreenCensus::SampleText(const std::string& name) {
    // The kinds by the words in an object's name, first match wins; a sample is long enough to
    // show whether the kind's widest usual value fits.
    static const std::vector<std::pair<std::vector<std::string>, std::string>> kinds = {
        {{"money", "gold", "coin", "balance", "bet", "chip", "jackpot", "price", "cash", "cuoc", "tien", "sum", "total",
          "amount", "fund", "prize", "reward"},
         "1.234.567.890"},
        {{"nick", "name", "user", "player", "account"}, "PlayerName123"},
        {{"time", "date", "clock", "countdown", "timer"}, "23:59:59"},
        {{"percent", "amplitude", "volume", "rate", "progress"}, "100%"},
        {{"count", "num", "level", "vip", "rank", "session", "phien", "seat"}, "#123456"},
        {{"title", "header", "caption", "label", "btn", "button", "tab"}, "Sample title"},
        {{"message", "content", "desc", "notice", "info", "guide", "note", "question"},
         "A sample line of text a player reads"},
    };
    const std::string lower = Lower(name);
    for (const auto& [words, sample] : kinds)
        for (const std::string& word : words)
            if (lower.find(word) != std::string::npos) return sample;
    return "";
}

// One thing the census opens.
struct ScreenCensus::Item {
    std::string family;  // the scene it belongs to, or the kind of loose item
    std::string label;   // what the census line names
};

class ScreenCensus::Impl {
public:
    Impl(Platform::Engine& engine, std::ostream& out, const Options& options)
        : engine_(engine), out_(out), options_(options) {}

    int Run() {
        const auto started = std::chrono::steady_clock::now();
        auto& scenes = engine_.Service<Platform::SceneManager>();
        LoadBundles();
        // The lobby first: its panels and the loose items shown over it.
        const std::string lobby = options_.lobby.empty() ? scenes.ActiveSceneName() : options_.lobby;
        OpenScene(lobby);
        if (scenes.ActiveSceneName() == lobby) OpenWindows();
        for (const std::string& scene : scenes.SceneNames())
            if (scene != lobby) OpenScene(scene);
        Platform::Screen::SetSize(options_.sizes.front().first, options_.sizes.front().second);

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        for (const auto& [family, count] : families_)
            out_ << "census: " << family << ": opened " << count.opened << " of " << count.items << ", " << count.findings
                 << " findings (" << count.pending << " pending)\n";
        size_t pending = 0;
        for (const auto& [family, count] : families_) pending += count.pending;
        out_ << "census: opened " << opened_ << " of " << items_ << ", " << seen_.size() << " findings (" << pending
             << " pending, " << (seen_.size() - pending) << " new) in " << static_cast<int>(seconds + 0.5) << " s"
             << std::endl;
        // A new finding of the lobby's own screens (its panels, header and overlays) fails the
        // census; a game family's are printed and counted for its pending group, since what a game
        // screen shows when opened out of play depends on the sandbox's timing.
        const auto own = newByFamily_.find(lobby);
        return own != newByFamily_.end() && !own->second.empty() ? 1 : 0;
    }

    // The new findings by family, in the pending list's form.
    std::string NewFindings() const {
        std::string text;
        for (const auto& [family, lines] : newByFamily_) {
            text += "# " + family + "\n";
            for (const std::string& line : lines) text += line + "\n";
        }
        return text;
    }

private:
    struct Count {
        size_t items = 0, opened = 0, findings = 0, pending = 0;
    };

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (options_.step) options_.step();
            engine_.Frame();
        }
    }

    // Which objects of the active scene are shown, as one text.
    std::string Shown() {
        std::string out;
        std::vector<GameObject*> stack;
        auto& scenes = engine_.Service<Platform::SceneManager>();
        for (GameObject* root : engine_.RootsOfScene(scenes.ActiveSceneId())) stack.push_back(root);
        while (!stack.empty()) {
            GameObject* go = stack.back();
            stack.pop_back();
            out += go->ActiveSelf() ? '1' : '0';
            if (!go->ActiveSelf()) continue;
            for (GameObject* child : go->Children()) stack.push_back(child);
        }
        return out;
    }

    // Frames until the scene's start-up answers have come: what a scene shows at first (a table's
    // picker or its room) comes with the servers' answers, which take real time, so its panels
    // are listed once that has settled, not at a moment that depends on how fast the answers
    // came. The census clock does not move meanwhile.
    void Steady() {
        const auto began = std::chrono::steady_clock::now();
        auto quietSince = began;
        std::string shown = Shown();
        while (std::chrono::steady_clock::now() - quietSince < SteadyQuiet &&
               std::chrono::steady_clock::now() - began < SteadyLimit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            engine_.Frame();
            std::string now = Shown();
            if (now != shown) {
                shown = std::move(now);
                quietSince = std::chrono::steady_clock::now();
            }
        }
    }

    // Loads every bundle file below the folder (a bundle of a name loaded already stays).
    void LoadBundles() {
        if (options_.bundles.empty()) return;
        std::error_code ec;
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(options_.bundles, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file() && it->path().extension() != ".json") files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            const std::string url = fs::relative(file, options_.bundles, ec).generic_string();
            std::string error;
            if (!Platform::AssetBundle::FindLoadedByName(file.filename().string()) &&
                !Platform::AssetBundle::Load(url, {}, bytes.str(), error))
                out_ << "census: bundle " << url << " not loaded: " << error << "\n";
        }
    }

    // Starts an item; its findings and outcome go under its line.
    void Begin(const Item& item) {
        ++items_;
        ++families_[item.family].items;
        out_ << "census: " << item.label << std::endl;
    }
    void Opened(const Item& item) {
        ++opened_;
        ++families_[item.family].opened;
    }
    void NotOpened(const Item& item, const std::string& why) {
        out_ << "census: could not open " << item.label << ": " << why << std::endl;
    }

    // Empty texts under `root` get their kind's sample; `Restore` empties them again.
    void Fill(GameObject* root) {
        for (Platform::Text* text : root->GetComponentsInChildren<Platform::Text>(true)) {
            if (!text->GetText().empty()) continue;
            GameObject* go = text->GetGameObject();
            // A field's typed text stays empty: its placeholder shows.
            if (go->Parent() && go->Parent()->GetComponent<Platform::InputField>()) continue;
            std::string sample = SampleText(go->Name());
            if (sample.empty()) continue;
            text->SetText(std::move(sample));
            filled_.emplace_back(text);
        }
        // A raw image shows what the code gives it from data (a captcha, a code, an event's
        // animation, an avatar): one with none yet, anywhere on the screen the item shows over,
        // gets a sample picture.
        for (const auto& top : engine_.Roots())
            for (Platform::RawImage* image : top->GetComponentsInChildren<Platform::RawImage>(true)) {
                if (image->Texture()) continue;
                image->SetTexture(SamplePicture());
                filledImages_.emplace_back(image);
            }
    }
    void Restore() {
        for (auto& text : filled_)
            if (auto* t = text.Get()) t->SetText("");
        filled_.clear();
        for (auto& image : filledImages_)
            if (auto* i = image.Get()) i->SetTexture(nullptr);
        filledImages_.clear();
    }
    static std::shared_ptr<const Platform::Picture> SamplePicture() {
        static const auto picture = std::make_shared<const Platform::Picture>(8, 8, Platform::Color{0.5f, 0.5f, 0.5f, 1});
        return picture;
    }

    // The check at every census size; new findings are printed and counted for the item's family.
    void Check(const Item& item) {
        for (const auto& [width, height] : options_.sizes) {
            Platform::Screen::SetSize(width, height);
            Frames(2);
            Platform::Render::LayoutCheck::Options check;
            check.width = width;
            check.height = height;
            check.hasLayout = options_.hasLayout;
            check.pending = options_.pendingScreens;
            for (const std::string& line : Platform::Render::LayoutCheck(fonts_).Run(engine_, check)) {
                if (!seen_.insert(line).second) continue;
                Count& count = families_[item.family];
                ++count.findings;
                const bool pending = options_.pendingFindings.count(line) > 0;
                if (pending) ++count.pending;
                else newByFamily_[item.family].push_back(line);
                out_ << line << (pending ? "  (pending)" : "") << "\n";
            }
        }
        Platform::Screen::SetSize(options_.sizes.front().first, options_.sizes.front().second);
        Frames(1);
        out_ << std::flush;
    }

    // Runs `open`, which returns what it opened (null: could not, with `why` set), checks it, then
    // `close`. An exception is a failure of the item, not of the census.
    template <class Open, class Close>
    void Census(const Item& item, Open open, Close close) {
        Begin(item);
        try {
            std::string why;
            GameObject* shown = open(why);
            if (!shown) return NotOpened(item, why);
            const Handle<GameObject> handle(shown);
            Frames(SettleFrames);
            if (!handle.Get() || !handle.Get()->ActiveInHierarchy()) {
                close();
                return NotOpened(item, handle.Get() ? "it hid itself on opening" : "it was destroyed on opening");
            }
            Fill(handle.Get());
            Opened(item);
            Check(item);
            Restore();
            close();
        } catch (const std::exception& e) {
            Restore();
            NotOpened(item, std::string("it threw: ") + e.what());
        }
        Frames(1);
    }

    // The hidden panels of what is shown: inactive layers of root canvases, inactive objects laid
    // out as screens of their own and inactive objects named as popups, panels, windows or
    // dialogs, whose parents are shown.
    static bool NamedAsPanel(const std::string& name) {
        for (const char* word : {"Popup", "popup", "Panel", "Window", "Dialog", "Confirm"})
            if (name.find(word) != std::string::npos) return true;
        return false;
    }
    static std::string Kind(const std::string& path) {
        std::string kind;
        for (char c : path)
            if (!std::isdigit(static_cast<unsigned char>(c))) kind += c;
            else if (kind.empty() || kind.back() != '#') kind += '#';
        return kind;
    }
    static void HiddenPanels(GameObject* go, bool nestedOnly, std::vector<GameObject*>& out) {
        if (!go->ActiveInHierarchy()) return;
        const auto* canvas = go->GetComponent<Platform::Canvas>();
        const bool layer = !nestedOnly && canvas && canvas->IsRootCanvas();
        for (GameObject* child : go->Children()) {
            if (!child->ActiveSelf()) {
                if (layer || !LayoutLook::Screen(*child).empty() || NamedAsPanel(child->Name())) out.push_back(child);
            } else {
                HiddenPanels(child, nestedOnly, out);
            }
        }
    }

    // `within` null: the active scene's panels, with the app-lifetime objects' when `appLifetime`.
    void OpenPanels(const std::string& family, GameObject* within, int depth, bool appLifetime = false) {
        std::vector<GameObject*> panels;
        if (within) {
            HiddenPanels(within, true, panels);
        } else {
            auto& scenes = engine_.Service<Platform::SceneManager>();
            for (GameObject* root : engine_.RootsOfScene(scenes.ActiveSceneId())) HiddenPanels(root, false, panels);
            if (appLifetime)
                for (GameObject* root : engine_.RootsOfScene(0)) HiddenPanels(root, false, panels);
        }
        std::vector<Handle<GameObject>> handles(panels.begin(), panels.end());
        for (const Handle<GameObject>& panel : handles) {
            GameObject* go = panel.Get();
            if (!go || go->ActiveSelf()) continue;
            const std::string path = go->Path();
            // One of a kind: the same panel under each row, cell or seat (its path the same but
            // for numbers), or a scene's copy of a window another scene had, is opened once.
            if (!panelKinds_.insert(Kind(path)).second) continue;
            // Shown alone: a page's sibling pages (the other tabs of its window) are hidden while
            // it shows; a layer of a root canvas stays over the rest of its screen.
            std::vector<Handle<GameObject>> siblings;
            Census({family, "panel " + path},
                   [&](std::string& why) -> GameObject* {
                       GameObject* parent = go->Parent();
                       if (!parent || !parent->ActiveInHierarchy()) {
                           why = "what holds it is hidden";
                           return nullptr;
                       }
                       const auto* canvas = parent->GetComponent<Platform::Canvas>();
                       if (!canvas || !canvas->IsRootCanvas())
                           for (GameObject* sibling : parent->Children())
                               if (sibling != go && sibling->ActiveSelf() &&
                                   (!LayoutLook::Screen(*sibling).empty() || NamedAsPanel(sibling->Name()))) {
                                   siblings.emplace_back(sibling);
                                   sibling->SetActive(false);
                               }
                       go->SetActive(true);
                       return go;
                   },
                   [&] {
                       if (GameObject* shown = panel.Get()) {
                           if (depth < MaxDepth && shown->ActiveInHierarchy()) OpenPanels(family, shown, depth + 1);
                           shown->SetActive(false);
                       }
                       for (const Handle<GameObject>& sibling : siblings)
                           if (GameObject* g = sibling.Get()) g->SetActive(true);
                   });
        }
    }

    // A scene with its panels and the templates registered by then; the app-lifetime objects'
    // panels are opened over the first scene only.
    void OpenScene(const std::string& name) {
        auto& scenes = engine_.Service<Platform::SceneManager>();
        Item item{name, "scene " + name};
        Begin(item);
        try {
            if (scenes.ActiveSceneName() != name) {
                if (!scenes.LoadScene(name)) return NotOpened(item, "the scene manager did not load it");
                Frames(SettleFrames);
                Steady();
            }
            if (scenes.ActiveSceneName() != name)
                return NotOpened(item, "the scene went on to " + scenes.ActiveSceneName());
            Opened(item);
            Check(item);
        } catch (const std::exception& e) {
            return NotOpened(item, std::string("it threw: ") + e.what());
        }
        OpenPanels(name, nullptr, 0, scenesOpened_++ == 0);
        OpenTemplates(name);
        OpenCanvases();
    }

    // The first root canvas of the active scene: where loose items are shown.
    GameObject* SceneCanvas() {
        auto& scenes = engine_.Service<Platform::SceneManager>();
        for (GameObject* root : engine_.RootsOfScene(scenes.ActiveSceneId()))
            if (root->ActiveInHierarchy() && root->GetComponent<Platform::Canvas>()) return root;
        return nullptr;
    }

    // A made object shown over the lobby and destroyed after.
    template <class Make>
    void OpenMade(const std::string& family, const std::string& label, Make make) {
        Handle<GameObject> made;
        Census({family, label},
               [&](std::string& why) -> GameObject* {
                   GameObject* go = make(why);
                   if (!go) return nullptr;
                   made = Handle<GameObject>(go);
                   go->SetActive(true);
                   return go;
               },
               [&] {
                   if (GameObject* go = made.Get()) {
                       go->SetActive(false);
                       Platform::Destroy(go);
                   }
               });
    }

    // Over the scene that registered them: the templates of its family, each where its game shows
    // it (TemplatePlaces), else on the scene's canvas.
    void OpenTemplates(const std::string& family) {
        auto& resources = engine_.Service<Platform::Resources>();
        for (const std::string& path : resources.TemplatePaths()) {
            if (!templatesOpened_.insert(path).second) continue;
            std::vector<std::pair<Handle<GameObject>, bool>> changed;  // objects shown or hidden meanwhile, as they were
            OpenMade(family, "template " + path, [&](std::string& why) -> GameObject* {
                GameObject* canvas = SceneCanvas();
                const GameObject* original = resources.LoadTemplate(path);
                if (!canvas || !original) {
                    why = canvas ? "the template is gone" : "no canvas to show it on";
                    return nullptr;
                }
                const TemplatePlace* place = PlaceOf(path);
                GameObject* holder = place ? canvas->Find(place->holder) : canvas;
                if (!holder) {
                    why = "its game's holder " + place->holder + " is not there";
                    return nullptr;
                }
                const auto set = [&](GameObject* go, bool active) {
                    if (go->ActiveSelf() == active) return;
                    changed.emplace_back(Handle<GameObject>(go), go->ActiveSelf());
                    go->SetActive(active);
                };
                if (place && !place->hides.empty())
                    if (GameObject* hidden = canvas->Find(place->hides)) set(hidden, false);
                if (place && place->alone)
                    for (GameObject* child : holder->Children()) set(child, false);
                for (GameObject* up = holder; up && up != canvas; up = up->Parent()) set(up, true);
                GameObject* copy = Platform::Instantiate(original, holder);
                // Named as the game names its copies: after the original, without the copy mark.
                if (place) copy->SetName(original->Name());
                if (place && place->put) place->put(copy);
                return copy;
            });
            for (auto it = changed.rbegin(); it != changed.rend(); ++it)
                if (GameObject* go = it->first.Get()) go->SetActive(it->second);
        }
    }

    void OpenWindows() {
        // The names are taken out of the pair: clang 14 does not let a lambda capture a structured binding.
        for (const auto& registered : MiniGameAssetBundle::RegisteredWindows()) {
            const auto& name = registered.first;
            const auto& build = registered.second;
            OpenMade("mini-game windows", "window " + name, [&](std::string& why) -> GameObject* {
                GameObject* window = build ? MiniGameAssetBundle::MakeWindow(name) : nullptr;
                if (!window) why = "no launcher holds it, or its builder made nothing";
                return window;
            });
        }
    }

    // Over the multi-slot screen, each theme's canvas as the screen adds it: under its camera,
    // laid out by the screen's file, which holds the themes' rules there.
    void OpenCanvases() {
        MultiSlotManager* screen = engine_.FindObjectOfType<MultiSlotManager>();
        if (!screen) return;
        for (const std::string& name : MultiSlotManager::CanvasNames())
            OpenMade("multi-slot canvases", "canvas " + name, [&](std::string& why) -> GameObject* {
                const MultiSlotManager::CanvasBuilder* build = MultiSlotManager::FindCanvas(name);
                GameObject* canvas = build && *build ? screen->MakeCanvas(*build) : nullptr;
                if (!canvas) why = build ? "its builder made nothing" : "no builder is registered";
                return canvas;
            });
    }

    Platform::Engine& engine_;
    std::ostream& out_;
    const Options& options_;
    Platform::Render::FontSet fonts_;
    std::set<std::string> seen_;
    std::map<std::string, std::vector<std::string>> newByFamily_;
    std::map<std::string, Count> families_;
    std::vector<Handle<Platform::Text>> filled_;
    std::vector<Handle<Platform::RawImage>> filledImages_;
    std::set<std::string> templatesOpened_, panelKinds_;
    size_t items_ = 0, opened_ = 0, scenesOpened_ = 0;
};

ScreenCensus::ScreenCensus(Platform::Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {}

ScreenCensus::~ScreenCensus() = default;

int ScreenCensus::Run(const Options& options) {
    Impl impl(engine_, out_, options);
    const int status = impl.Run();
    if (!options.writeNew.empty()) {
        std::ofstream file(options.writeNew, std::ios::trunc);
        file << "# Findings of the screen census not in the pending list, by family.\n" << impl.NewFindings();
        if (!file) {
            err_ << "portal: cannot write " << options.writeNew << std::endl;
            return 2;
        }
    }
    return status;
}

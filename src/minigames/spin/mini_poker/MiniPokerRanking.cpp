/*
 * Fetches one of two lists, top winners or the account's own spins, and shows it a page at a time
 * in a fixed set of reused rows. Load sends the request, and its answer passes through InitRanking
 * or InitHistory to Begin, which resets the paging, and on to InitButton, which redraws buttons,
 * arrows and rows from the members. Arrow and page clicks change only _currentSlide and redraw
 * from the list already held, without a new request. _type selects the list that the rows read, so
 * Begin sets it once the matching list has been stored.
 */
#include "minigames/spin/mini_poker/MiniPokerRanking.h"

#include "core/Utils.h"
#include "core/VerrinLocalization.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "minigames/frame/MiniGamePagedPanel.h"
#include "minigames/spin/mini_poker/MiniPokerManager.h"
#include "platform/engine/ui/Image.h"

using Platform::Handle;

// Points the handles at the texts copied along with this row, so that a cloned row does not write
// into those of its source.
void RankEntry::OnCloned(const Platform::CloneMap& map) {
    for (auto* h : {&TxtTimer, &TxtAcc, &TxtBet, &TxtWin, &TxtCard}) map.Remap(*h);
}

std::string MiniPokerRanking::HandText(int32_t type) {
    if (type == 13) return VerrinLocalization::GetTranslationText("ca21");
    if (type == 12) return VerrinLocalization::GetTranslationText("sl15");
    return {};
}

std::string MiniPokerRanking::CardsText(const std::string& cardResult) {
    std::string out;
    size_t from = 0;
    // The test is <= because from ends one past the text. For "8,9" the parts start at 0 and 2,
    // then comma becomes 3 and from 4, which ends the loop. An empty text still goes through once,
    // with an empty part.
    while (from <= cardResult.size()) {
        size_t comma = cardResult.find(',', from);
        if (comma == std::string::npos) comma = cardResult.size();
        const std::string part = cardResult.substr(from, comma - from);
        // Stays -1 for a part that is no number, has extra characters or is out of range; stol
        // throws on no digits and on overflow, and the catch then keeps this value.
        int32_t id = -1;
        try {
            size_t used = 0;
            const long v = std::stol(part, &used);
            // stol stops at the first character it cannot use, so "12x" would read as 12;
            // comparing used with the length rejects it. The range is tested on the long, before
            // the cast narrows it.
            if (used == part.size() && v >= 0 && v <= 51) id = static_cast<int32_t>(v);
        } catch (const std::exception&) {
        }
        out += MiniPokerManager::ConvertCardId(id);
        from = comma + 1;
    }
    return out;
}

void MiniPokerRanking::Start() {
    started_ = true;
    // The listeners hold a handle instead of the bare pointer and look the panel up on each click,
    // so a click does nothing once the panel is gone.
    Handle<MiniPokerRanking> self(this);
    for (size_t i = 0; i < BtnSlides.size(); ++i)
        if (auto* b = BtnSlides[i].Get()) b->OnClick().AddListener(this, [self, i] {
            if (auto* p = self.Get()) p->OnSelectSlide(static_cast<int>(i));
        });
    LayoutKit::Bind(this, BtnArrowLeft, &MiniPokerRanking::OnClickLeft);
    LayoutKit::Bind(this, BtnArrowRight, &MiniPokerRanking::OnClickRight);
    LayoutKit::Bind(this, BtnClose, &MiniPokerRanking::Close);
    if (auto* b = BtnTabMox.Get()) b->OnClick().AddListener(this, [self] {
        if (auto* p = self.Get()) p->OnClickTab(MoneyType::Gold);
    });
    if (auto* b = BtnTabCoin.Get()) b->OnClick().AddListener(this, [self] {
        if (auto* p = self.Get()) p->OnClickTab(MoneyType::Coin);
    });
}

void MiniPokerRanking::OnEnable() {
    // The first showing comes before the set-up: it shows the gold list the window fetched.
    if (!started_) return;
    MiniPokerManager* window = MiniPokerManager::Instance();
    // A later showing goes back to the money the window is playing with, and to gold when there is
    // no window. The kind of list stays as it was, since OnClickTab passes _type on.
    OnClickTab(window && window->AutoSlotConfig().BetType != 1 ? MoneyType::Coin : MoneyType::Gold);
}

void MiniPokerRanking::OnClickTab(MoneyType money) { Load(_type, money); }

void MiniPokerRanking::Load(ShowType type, MoneyType money, std::function<void(MiniPokerRanking&)> answered) {
    _moneyType = money;
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    const int32_t betType = money == MoneyType::Gold ? 1 : 2;
    const auto ticket = ask_.Send(*this);
    Handle<MiniPokerRanking> self(this);
    // Shared by both callbacks: gives the panel only if it still exists and the ticket is
    // accepted, and runs `answered` before the caller fills the table. A null result means the
    // answer must be dropped.
    auto take = [self, ticket, answered = std::move(answered)]() -> MiniPokerRanking* {
        auto* p = self.Get();
        if (!BoardAsk::Takes(p ? &p->ask_ : nullptr, ticket)) return nullptr;
        if (answered) answered(*p);
        return p;
    };
    if (type == ShowType::History)
        gm->Connector->GetAccountHistoryMiniPoker(gm->CurrencyId, betType, [take](const auto& list) {
            // An answer without a list counts as an empty one, so the table is cleared and does
            // not keep the rows of the previous request.
            if (auto* p = take()) p->InitHistory(list.value_or(std::vector<MiniPokerAccountHistory>{}));
        });
    else
        gm->Connector->GetTopWinnersMiniPoker(gm->CurrencyId, betType, [take](const auto& list) {
            if (auto* p = take()) p->InitRanking(list.value_or(std::vector<MiniPokerTopWinnerModel>{}));
        });
}

void MiniPokerRanking::OnDisable() { ask_.Close(); }

void MiniPokerRanking::InitRanking(std::vector<MiniPokerTopWinnerModel> list) {
    _listRanking = std::move(list);
    Begin(static_cast<int>(_listRanking.size()), ShowType::Ranking);
}

void MiniPokerRanking::InitHistory(std::vector<MiniPokerAccountHistory> list) {
    _listHistory = std::move(list);
    Begin(static_cast<int>(_listHistory.size()), ShowType::History);
}

void MiniPokerRanking::Begin(int count, ShowType type) {
    _count = count;
    // Rounds up: 25 entries make (25 + 9) / 10 = 3 pages, 20 make 2. No entries make 0 pages, and
    // InitButton then hides the page buttons, both arrows and the rows.
    _slide = (count + RowsPerPage - 1) / RowsPerPage;
    _currentSlide = 0;
    _type = type;
    InitButton();
}

void MiniPokerRanking::OnClickLeft() {
    if (_currentSlide > 0) --_currentSlide;
    InitButton();
}

void MiniPokerRanking::OnClickRight() {
    // With no pages _slide - 1 is -1, so the page stays at 0.
    if (_currentSlide < _slide - 1) ++_currentSlide;
    InitButton();
}

void MiniPokerRanking::OnSelectSlide(int pos) {
    // pos is not checked: InitButton shows buttons only for existing pages, and a page past the
    // end would just hide the rows.
    _currentSlide = pos;
    InitButton();
}

void MiniPokerRanking::InitButton() {
    for (size_t i = 0; i < BtnSlides.size(); ++i) {
        auto* b = BtnSlides[i].Get();
        if (!b) continue;
        // Pages beyond the number of buttons are reached by the arrow alone: 60 entries make 6
        // pages, and with five buttons the sixth has none.
        b->GetGameObject()->SetActive(static_cast<int>(i) < _slide);
        if (auto* img = b->GetComponent<Platform::Image>()) img->SetColor(static_cast<int>(i) == _currentSlide ? CurrentPage : OtherPage);
    }
    if (auto* b = BtnArrowLeft.Get()) b->GetGameObject()->SetActive(_currentSlide > 0);
    if (auto* b = BtnArrowRight.Get()) b->GetGameObject()->SetActive(_currentSlide < _slide - 1);
    const Platform::Color money = _moneyType == MoneyType::Gold ? GoldText : CoinText;
    auto set = [](const Handle<Platform::Text>& t, std::string text) {
        if (auto* x = t.Get()) x->SetText(std::move(text));
    };
    for (size_t r = 0; r < Rows.size(); ++r) {
        RankEntry* row = Rows[r].Get();
        if (!row) continue;
        // On the second page (_currentSlide 1) row 3 shows entry 1 * 10 + 3 = 13.
        const size_t index = static_cast<size_t>(_currentSlide) * RowsPerPage + r;
        const size_t size = _type == ShowType::Ranking ? _listRanking.size() : _listHistory.size();
        // Rows beyond RowsPerPage are hidden too; they would otherwise repeat the first entries of
        // the next page.
        if (r >= static_cast<size_t>(RowsPerPage) || index >= size) {
            row->GetGameObject()->SetActive(false);
            continue;
        }
        if (_type == ShowType::Ranking) {
            const auto& e = _listRanking[index];
            set(row->TxtTimer, MiniGamePagedPanel::FormatTime(e.CreatedTime));
            set(row->TxtAcc, e.NickName);
            set(row->TxtBet, Utils::NumberGroup(e.BetValue));
            set(row->TxtWin, Utils::NumberGroup(e.PrizeValue));
            set(row->TxtCard, HandText(e.CardTypeID));
        } else {
            // The history uses the same columns differently: the first holds the spin number and
            // the second the time.
            const auto& e = _listHistory[index];
            set(row->TxtTimer, std::to_string(e.SpinID));
            set(row->TxtAcc, MiniGamePagedPanel::FormatTime(e.CreatedTime));
            set(row->TxtBet, Utils::NumberGroup(e.BetValue));
            set(row->TxtWin, Utils::NumberGroup(e.PrizeValue));
            set(row->TxtCard, CardsText(e.CardResult));
        }
        if (auto* t = row->TxtBet.Get()) t->SetColor(money);
        if (auto* t = row->TxtWin.Get()) t->SetColor(money);
        row->GetGameObject()->SetActive(true);
    }
}

MiniPokerRanking* MiniPokerRanking::Build(Platform::GameObject* parent, const std::string& name) {
    using LayoutKit::AddButton;
    using LayoutKit::AddText;
    auto* go = LayoutKit::Node(name, parent, false);
    go->AddComponent<Platform::Image>();
    auto* panel = go->AddComponent<MiniPokerRanking>();
    auto* table = LayoutKit::Node("Table", go);
    for (int r = 0; r < RowsPerPage; ++r) {
        auto* rowObj = LayoutKit::Node("Row" + std::to_string(r), table, false);
        auto* row = rowObj->AddComponent<RankEntry>();
        row->TxtTimer = AddText(rowObj, "TxtTimer", "");
        row->TxtAcc = AddText(rowObj, "TxtAcc", "");
        row->TxtAcc->SetSupportRichText(false);  // nicknames are the players' own text
        row->TxtBet = AddText(rowObj, "TxtBet", "");
        row->TxtWin = AddText(rowObj, "TxtWin", "");
        row->TxtCard = AddText(rowObj, "TxtCard", "");
        // The position in Rows is the offset within the page that InitButton counts with, so rows
        // must be added top to bottom.
        panel->Rows.emplace_back(row);
    }
    auto* slides = LayoutKit::Node("Slides", go);
    // The labels count from 1, while the index passed to OnSelectSlide counts from 0.
    for (int i = 0; i < 5; ++i) {
        auto* b = AddButton(slides, "BtnSlide" + std::to_string(i), std::to_string(i + 1), false);
        panel->BtnSlides.emplace_back(b);
    }
    panel->BtnArrowLeft = AddButton(go, "BtnArrowLeft", "<", false);
    panel->BtnArrowRight = AddButton(go, "BtnArrowRight", ">", false);
    panel->BtnTabMox = AddButton(go, "BtnTabMox", "Gold");
    panel->BtnTabCoin = AddButton(go, "BtnTabCoin", "Coin");
    panel->BtnClose = AddButton(go, "BtnClose", "X");
    return panel;
}

void MiniPokerRanking::OnCloned(const Platform::CloneMap& map) {
    for (auto& h : BtnSlides) map.Remap(h);
    for (auto& h : Rows) map.Remap(h);
    for (auto* h : {&BtnArrowLeft, &BtnArrowRight, &BtnTabMox, &BtnTabCoin, &BtnClose}) map.Remap(*h);
}

std::string MiniPokerRanking::Describe() const {
    return std::string(_type == ShowType::Ranking ? "ranking" : "history") + ", " +
           (_moneyType == MoneyType::Gold ? "gold" : "coin") + ", " + std::to_string(_count) + " entries, page " +
           std::to_string(_currentSlide + 1) + " of " + std::to_string(_slide);
}

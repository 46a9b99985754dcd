/*
 * Ties the six currency buttons to their ids, shows the balances it is given, and passes the
 * confirmed choice to GameManager. GetReference fills three parallel lists on first use; Init and
 * OnClickChooseMoney both call it, so either may come first. _currencyId carries the pending
 * choice from a button press to Confirm, and this panel leaves the app's currency alone until
 * then.
 */
#include "payments/PanelSelectMoney.h"

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "platform/engine/core/GameObject.h"

using Platform::GameObject;
using Platform::Handle;

int32_t PanelSelectMoney::InUse() {
    auto gm = GameManager::Instance();
    // Without a GameManager, id 1 counts as the currency in use.
    return gm ? gm->CurrencyId : 1;
}

void PanelSelectMoney::GetReference() {
    if (_isInit) return;
    _isInit = true;
    GameObject* self = GetGameObject();
    for (int32_t id = FirstId; id <= LastId; ++id) {
        // A button missing from the scene still adds an empty handle to each list, which keeps
        // index = id - FirstId true: id 4 sits at index 3 whether or not the earlier buttons were
        // found.
        GameObject* button = self->Find("Content/BtnMoney" + std::to_string(id));
        GameObject* value = button ? button->Find("TxtValue") : nullptr;
        GameObject* name = button ? button->Find("MoneyNameBg/TxtMoneyname") : nullptr;
        _listBtnMoneyType.emplace_back(button ? button->GetComponent<Platform::Button>() : nullptr);
        _listTxtValue.emplace_back(value ? value->GetComponent<Platform::Text>() : nullptr);
        _listMoneyName.emplace_back(name ? name->GetComponent<Platform::Text>() : nullptr);
        if (auto* label = _listMoneyName.back().Get()) label->SetText(Utils::GetCurrencyName(id));
        if (auto* b = _listBtnMoneyType.back().Get()) {
            Handle<PanelSelectMoney> panel(this);
            // The id is captured by value, so each button keeps its own number after the loop
            // moves on.
            b->OnClick().AddListener(this, [panel, id] {
                if (auto* p = panel.Get()) p->OnClickChooseMoney(id);
            });
        }
    }
    GameObject* ok = self->Find("BtnOk");
    _btnOk = ok ? ok->GetComponent<Platform::Button>() : nullptr;
    if (auto* b = _btnOk.Get()) {
        Handle<PanelSelectMoney> panel(this);
        b->OnClick().AddListener(this, [panel] {
            if (auto* p = panel.Get()) p->Confirm();
        });
    }
    GameObject* note = self->Find("TxtNoteConfirm");
    _txtNoteConfirm = note ? note->GetComponent<Platform::Text>() : nullptr;
}

void PanelSelectMoney::Init(const std::vector<CurrencyModel>& listCurrency) {
    GetReference();
    for (auto& b : _listBtnMoneyType)
        if (auto* button = b.Get()) button->GetGameObject()->SetActive(false);
    for (const CurrencyModel& row : listCurrency) {
        // This test also guards the indexing below: ids 1 to 6 give indexes 0 to 5, while 0 or 7
        // would fall outside the lists.
        if (row.CurrencyID < FirstId || row.CurrencyID > LastId) continue;
        const auto i = static_cast<size_t>(row.CurrencyID - FirstId);
        if (auto* button = _listBtnMoneyType[i].Get()) button->GetGameObject()->SetActive(true);
        if (auto* value = _listTxtValue[i].Get()) value->SetText(Utils::NumberGroup(row.GoldBalance));
    }
    // Selecting the currency in use drops a choice left unconfirmed from an earlier showing.
    OnClickChooseMoney(InUse());
    if (auto* ok = _btnOk.Get()) ok->GetGameObject()->SetActive(false);
}

void PanelSelectMoney::OnClickChooseMoney(int32_t type) {
    GetReference();
    _currencyId = type;
    if (auto* ok = _btnOk.Get()) ok->GetGameObject()->SetActive(type != InUse());
    for (size_t i = 0; i < _listBtnMoneyType.size(); ++i)
        if (auto* button = _listBtnMoneyType[i].Get()) button->SetInteractable(static_cast<int32_t>(i) + FirstId != type);
    if (auto* note = _txtNoteConfirm.Get())
        note->SetText(Utils::FormatPhrase("lb17", {"<color=yellow>" + Utils::GetCurrencyName(type) + "</color>"}));
}

void PanelSelectMoney::Confirm() {
    if (auto gm = GameManager::Instance()) gm->SetCurrencyId(_currencyId);
    if (auto* ok = _btnOk.Get()) ok->GetGameObject()->SetActive(false);
}

std::string PanelSelectMoney::Describe() const { return "chosen=" + std::to_string(_currencyId); }

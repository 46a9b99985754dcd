#pragma once
// PanelSelectMoney: the currency chooser of the top-up panel: six buttons for currency ids 1 to
// 6 ("Content/BtnMoney<id>", each with its balance "TxtValue" and name "MoneyNameBg/TxtMoneyname"),
// a note and OK. Init shows the buttons of the balance rows the server sent (rows of other ids
// are skipped); a choice shows OK only when it differs from the currency in use, and OK makes the
// choice the app's currency (GameManager.SetCurrencyId).

#include <cstdint>
#include <string>
#include <vector>

#include "net/records/CurrencyModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class PanelSelectMoney : public Platform::Component {
public:
    static constexpr int32_t FirstId = 1, LastId = 6;

    std::vector<Platform::Handle<Platform::Button>> _listBtnMoneyType;
    std::vector<Platform::Handle<Platform::Text>> _listTxtValue;
    std::vector<Platform::Handle<Platform::Text>> _listMoneyName;
    Platform::Handle<Platform::Button> _btnOk;
    Platform::Handle<Platform::Text> _txtNoteConfirm;
    bool _isInit = false;
    int32_t _currencyId = 0;

    void GetReference();
    void Init(const std::vector<CurrencyModel>& listCurrency);
    void OnClickChooseMoney(int32_t type);
    void Confirm();

    std::string Describe() const override;
    std::string TypeName() const override { return "PanelSelectMoney"; }

private:
    static int32_t InUse();
};

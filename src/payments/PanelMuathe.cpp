#include "payments/PanelMuathe.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "payments/ComfirmBuy.h"
#include "payments/IShopConnector.h"
#include "payments/PaymentForm.h"

using Platform::Handle;

namespace {

constexpr int32_t kCardTelcos = 1;

// A message line's text without making the line visible.
void SetQuietly(const Handle<Platform::Text>& label, const std::string& text) {
    if (Platform::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

std::string PanelMuathe::ClampQuantity(const std::string& text) {
    const std::optional<int32_t> n = PaymentForm::WholeNumber32(text);
    if (!n || *n < 1) return "1";
    return *n > 3 ? "3" : std::to_string(*n);
}

void PanelMuathe::Start() {
    if (Platform::InputField* field = inputQuality.Get()) {
        Handle<PanelMuathe> self(this);
        field->OnEndEdit().AddListener(this, [self](const std::string& text) {
            if (PanelMuathe* form = self.Get()) form->OnQuantityEdited(text);
        });
    }
    for (auto* b : {&resetCaptcha, &btnBuy})
        if (Platform::Button* button = b->Get()) button->OnClick().RemoveAllListeners();
    LayoutKit::Bind(this, resetCaptcha, &PanelMuathe::GetCapcha);
    LayoutKit::Bind(this, btnBuy, &PanelMuathe::Buy);
    LayoutKit::Bind(this, btnBack, &PanelMuathe::Back);
}

void PanelMuathe::OnEnable() {
    PaymentForm::Clear(captcha.Get());
    GetCapcha();
    InitListCard();
}

void PanelMuathe::OnDisable() {
    SetQuietly(totalPrice, "");
    SetQuantity("1");
    PaymentForm::Clear(captcha.Get());
    SetQuietly(notify, "");
    if (auto* go = panelMuaThe.Get()) go->SetActive(true);
    if (auto* go = panelResult.Get()) go->SetActive(false);
    if (auto* confirm = ConfirmBuyItem.Get()) confirm->GetGameObject()->SetActive(false);
}

void PanelMuathe::SetQuantity(const std::string& text) {
    if (Platform::InputField* field = inputQuality.Get()) field->SetText(text);
}

void PanelMuathe::Back() { PaymentForm::BackToGold(); }

void PanelMuathe::GetCapcha() {
    if (Platform::Button* b = resetCaptcha.Get()) b->SetInteractable(false);
    PaymentForm::FetchCaptcha(PaymentForm::TopupCaptchaUrl(), imgCaptcha.Get(), captcha.Get());
    if (Platform::Button* b = resetCaptcha.Get()) b->SetInteractable(true);
}

void PanelMuathe::InitListCard() {
    PaymentForm::ShowLoading();
    Handle<PanelMuathe> self(this);
    IShopConnector::Current().GetListTelco(
        kCardTelcos,
        [self](const std::vector<TelcoModel>& telcos) {
            PanelMuathe* form = self.Get();
            if (form && form->cardType) {
                ShowListObject& list = *form->cardType;
                list.listKindObject.clear();
                for (const TelcoModel& t : telcos) list.listKindObject.emplace_back(t.TelcoName, t.TelcoCode);
                list.InitlistKindObject("", "");
                form->GetProductList();
            }
            PaymentForm::HideLoading();
        },
        [self](const std::string& text) {
            if (PanelMuathe* form = self.Get()) PaymentForm::Notice(form->notify.Get(), text, false);
            PaymentForm::HideLoading();
        });
}

void PanelMuathe::GetProductList() {
    PaymentForm::ShowLoading();
    Handle<PanelMuathe> self(this);
    IShopConnector::Current().GetProduct(
        cardType ? cardType->ValueObject() : std::string(), kCardTelcos,
        [self](const std::vector<Product>& products) {
            PanelMuathe* form = self.Get();
            if (!form) return PaymentForm::HideLoading();
            form->listProduct = products;
            if (MenhGiaMuaTheManager* table = form->menhGia.Get()) table->Clear();
            if (ShowListObject* values = form->productValue.Get()) {
                values->listKindObject.clear();
                for (size_t i = 0; i < products.size(); ++i) {
                    const Product& p = products[i];
                    values->listKindObject.emplace_back(Utils::NumberGroup(p.Amount), std::to_string(p.ProductID));
                    if (MenhGiaMuaTheManager* table = form->menhGia.Get())
                        table->ShowRow(i, Utils::NumberGroup(p.Amount), Utils::NumberGroup(p.ProductPartnerValue));
                }
                values->Init();
                if (products.empty()) {
                    // Nothing of this telco to order: no value and no price of another telco's card.
                    values->ClearChoice();
                    SetQuietly(form->totalPrice, "");
                }
            }
            if (!products.empty()) form->GetPrice();
            PaymentForm::HideLoading();
        },
        [self](const std::string& text) {
            if (PanelMuathe* form = self.Get()) SetQuietly(form->notify, text);
            PaymentForm::HideLoading();
        });
}

void PanelMuathe::GetPrice() {
    if (PaymentForm::Read(inputQuality.Get()).empty()) SetQuantity("1");
    const std::optional<int32_t> product = PaymentForm::WholeNumber32(ProductId());
    if (!product) return;
    Handle<PanelMuathe> self(this);
    IShopConnector::Current().GetPrice(
        *product, PaymentForm::Read(inputQuality.Get()),
        [self](int64_t money) {
            if (PanelMuathe* form = self.Get()) SetQuietly(form->totalPrice, Utils::NumberGroupAll(money));
        },
        [self](const std::string& text) {
            if (PanelMuathe* form = self.Get()) SetQuietly(form->notify, text);
        });
}

void PanelMuathe::OnQuantityEdited(const std::string& text) {
    SetQuantity(ClampQuantity(text));
    GetPrice();
}

void PanelMuathe::Buy() {
    if (PaymentForm::Read(inputQuality.Get()).empty() || PaymentForm::Read(captcha.Get()).empty() || ProductId().empty()) {
        PaymentForm::Notice(notify.Get(), PaymentForm::Phrase("me-999000"), false);
        return;
    }
    const std::string typed = PaymentForm::Read(captcha.Get(), true);
    Handle<PanelMuathe> self(this);
    IShopConnector::Current().BuyItem(
        ProductId(), PaymentForm::Read(inputQuality.Get()), typed,
        [self](const BuyItemModel& summary) {
            PanelMuathe* form = self.Get();
            if (!form) return;
            SetQuietly(form->totalPrice, "");
            form->SetQuantity("1");
            PaymentForm::Clear(form->captcha.Get());
            form->GetCapcha();
            SetQuietly(form->notify, "");
            if (ComfirmBuy* confirm = form->ConfirmBuyItem.Get()) {
                confirm->reponse = summary;
                confirm->GetGameObject()->SetActive(false);
                confirm->GetGameObject()->SetActive(true);
            }
            if (auto* input = form->panelMuaThe.Get()) input->SetActive(false);
        },
        [self](const std::string& text) {
            PanelMuathe* form = self.Get();
            if (!form) return;
            PaymentForm::Notice(form->notify.Get(), text, false);
            form->GetCapcha();
        });
}

void PanelMuathe::OnCloned(const Platform::CloneMap& map) {
    map.Remap(menhGia);
    map.Remap(cardType);
    map.Remap(productValue);
    map.Remap(ConfirmBuyItem);
    map.Remap(panelMuaThe);
    map.Remap(panelResult);
    map.Remap(inputQuality);
    map.Remap(captcha);
    map.Remap(imgCaptcha);
    map.Remap(totalPrice);
    map.Remap(notify);
    for (auto* b : {&resetCaptcha, &btnBuy, &btnBack}) map.Remap(*b);
}

std::string PanelMuathe::Describe() const { return "product=" + ProductId(); }

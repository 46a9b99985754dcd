/*
 * Shows one store product on a button and passes a tap to IAPStoreManager. Init finds the label
 * and button, SetInfo then stores the product and writes its text, and OnSelect uses the stored
 * id.
 */
#include "payments/IapProductElement.h"

#include <charconv>

#include "lobby/LayoutKit.h"
#include "payments/IAPStoreManager.h"
#include "platform/engine/core/Log.h"

std::string IapProductElement::LabelOf(const ProductIapModel& product) {
    // The shortest text that reads back as the same float (0.99 stays 0.99).
    char price[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end.
    const auto end = std::to_chars(price, price + sizeof price, product.Price).ptr;
    return std::to_string(product.PrizeValue) + " Zul - " + std::string(price, end) + "$";
}

void IapProductElement::Init() {
    // TxtContent is preferred; Text is tried only when no such object exists.
    if (Platform::GameObject* label = GetGameObject()->Find("TxtContent"))
        _txtContent = label->GetComponent<Platform::Text>();
    else if (Platform::GameObject* caption = GetGameObject()->Find("Text"))
        _txtContent = caption->GetComponent<Platform::Text>();
    _button = GetComponent<Platform::Button>();
    LayoutKit::Bind(this, _button, &IapProductElement::OnSelect);
}

void IapProductElement::SetInfo(const ProductIapModel& product) {
    _productData = product;
    _productId = product.ProductID;
    if (_txtContent) _txtContent->SetText(LabelOf(product));
}

void IapProductElement::OnSelect() {
    Platform::Log::Info("store product chosen: " + _productId);
    // With no store manager the tap is only logged.
    if (IAPStoreManager* store = IAPStoreManager::Instance()) store->InitiatePurchase(_productId);
}

void IapProductElement::OnCloned(const Platform::CloneMap& map) {
    map.Remap(_txtContent);
    map.Remap(_button);
}

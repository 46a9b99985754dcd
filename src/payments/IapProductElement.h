#pragma once
// IapProductElement: one store product button: "<Zul> Zul - <price>$" on its label; a tap starts
// the store purchase of its product.

#include <string>

#include "payments/ProductIapModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class IapProductElement : public Platform::Component {
public:
    Platform::Handle<Platform::Text> _txtContent;
    Platform::Handle<Platform::Button> _button;
    std::string _productId;
    ProductIapModel _productData;

    void Init();
    void SetInfo(const ProductIapModel& product);
    void OnSelect();

    // The label of `product`, e.g. "50000 Zul - 0.99$".
    static std::string LabelOf(const ProductIapModel& product);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "IapProductElement"; }
};

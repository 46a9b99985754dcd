#pragma once
// BonusItem2: one of the five items of the Ocean bonus game's second-level pick. Closed it shows
// its icon; the picked one shows its selection; each shows its value on a plate once the pick is
// made. Its parts are found by name under it when the scene starts.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Ocean {

class BonusItem2 : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;

    Platform::Handle<Platform::Text> TxtPrize;
    Object ImgIcon, ImgSelect, ImgPrizeBg;

    // Finds "ImgIcon", "ImgSelect", "ImgPrize" and the text "TxtPrizeValue" inside "ImgPrize".
    void Init();
    void Reset();
    void Open();
    void SetPrize(int64_t value);

    std::string Describe() const override;
    std::string TypeName() const override { return "BonusItem2"; }

protected:
    void Start() override { Init(); }
};

}  // namespace Ocean

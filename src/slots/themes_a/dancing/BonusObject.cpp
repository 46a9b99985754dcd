/*
 * Switches one ball between closed and open and shows its prize for a moment.
 */
#include "slots/themes_a/dancing/BonusObject.h"

#include "core/Utils.h"
#include "slots/themes_a/dancing/PickBoard.h"
#include "slots/themes_a/dancing/Ui.h"

namespace Dancing {

void BonusObject::SetBall(const std::vector<Platform::SpritePtr>& pictures) { PickBoard::RandomPicture(ImgBall, pictures, 4); }

void BonusObject::Open() {
    IsOpen = true;
    Ui::SetShown(ImgBall, false);
}

void BonusObject::SetPrize(int64_t value) {
    if (value == -1) Ui::SetText(TxtPrize, "");
    else StartCoroutine(IESetPrize(value));
}

// The wait does not hold up the caller. Afterwards the text is emptied whatever it holds by then,
// provided the ball still exists.
Platform::Routine BonusObject::IESetPrize(int64_t value) {
    Platform::Handle<BonusObject> self(this);
    Ui::SetText(TxtPrize, ::Utils::NumberGroup(value));
    co_await Platform::WaitForSeconds(PrizeSeconds);
    if (self) Ui::SetText(self->TxtPrize, "");
}

void BonusObject::Reset() {
    IsOpen = false;
    Ui::SetShown(ImgBall, true);
    Ui::SetText(TxtPrize, "");
}

std::string BonusObject::Describe() const {
    const Platform::Text* prize = TxtPrize.Get();
    // An open ball 3 whose prize of 500 is showing gives "ball 3 open 500".
    return "ball " + std::to_string(Id) + (IsOpen ? " open" : "") +
           (prize && !prize->GetText().empty() ? " " + prize->GetText() : "");
}

}  // namespace Dancing

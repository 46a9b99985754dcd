#pragma once
// ChooseCard: a row of a dropdown list (ShowListObject): its caption, value and extra id, and its
// button. A tap chooses the row on the dropdown, found as the row's third ancestor (row, content
// panel, list container, dropdown), and closes the list container, the row's second ancestor. A
// row that is not inside a dropdown logs the tap and does nothing.
//
// Other components of the row that act on the same tap (a network row reloads its card values,
// an amount row shows its gold) implement IRowCompanion and are told after the choice is made, so
// the tap does both whatever order the row's components started in.

#include <string>

#include "lobby/ShowListObject.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ChooseCard : public Platform::Component, public ShowListObject::IRow {
public:
    class IRowCompanion {
    public:
        virtual ~IRowCompanion() = default;
        virtual void OnRowChosen(const ChooseCard& row) = 0;
    };

    Platform::Handle<Platform::Text> CardName;
    std::string value;
    std::string idCard;
    Platform::Handle<Platform::Button> btnCard;

    void SetEntry(const ShowListObject::ListKindObject& entry) override;
    // The row's tap.
    void Choose();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "ChooseCard"; }

    // Makes this component the row of every dropdown the scenes build.
    static void Install();

protected:
    void Start() override;
};

#pragma once
// ShowListObject: the dropdown list that forms all over the client place in their layouts (telco,
// card value, bank, top-up channel, one-time-password kind). A button whose caption shows the
// chosen entry opens a list container with one row per entry; a tapped row sets the caption and
// the chosen value, which the owning screen reads. Owners fill `listKindObject` and call Init or
// InitlistKindObject; two kinds add built-in entries of their own when the widget first starts.
//
// Layout it expects: the widget's object carries its Button and holds the list container, whose
// child `PanelListKindObjects` holds the rows (row, content panel, list container, dropdown: a
// row finds the dropdown as its third ancestor). Rows are copies of the template `kindObjects`;
// they are created on demand, reused in order and only hidden when the list shrinks. A row's
// component implements IRow (the payment screens' ChooseCard).

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Event.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class ShowListObject : public Platform::Component {
public:
    struct ListKindObject {
        std::string name;    // the caption
        std::string value;   // what the owner reads
        std::string idCard;  // an extra id owners may attach ("" in the built-in entries)
        ListKindObject(std::string name_, std::string value_, std::string idCard_ = {})
            : name(std::move(name_)), value(std::move(value_)), idCard(std::move(idCard_)) {}
        bool operator==(const ListKindObject&) const = default;
    };

    // Which built-in entries the widget adds at first start (only TraTruoc and OTP add any).
    enum class KindShowList : int32_t { MenhGia = 0, LoaiThe = 1, MuaThe = 2, TraTruoc = 3, OTP = 4 };

    // The face of a row's component: receives its entry.
    class IRow {
    public:
        virtual ~IRow() = default;
        virtual void SetEntry(const ListKindObject& entry) = 0;
    };

    // Height of one row in units.
    static constexpr float RowHeight = 73;
    // Up to this many entries the list container takes the content's size; beyond, the rows scroll.
    static constexpr size_t FittedRows = 4;

    std::vector<ListKindObject> listKindObject;
    std::vector<Platform::Handle<Platform::GameObject>> listSubKindOfObject;  // rows made so far
    Platform::Handle<Platform::GameObject> kindObjects;                       // the row template
    Platform::Handle<Platform::GameObject> PanelListKindObjects;              // content panel
    Platform::Handle<Platform::Button> btnShowListObject;                     // taken from this object
    bool isShowList = false;
    Platform::Handle<Platform::Text> nameObject;  // the caption
    KindShowList kindshow = KindShowList::MenhGia;
    // Raised on every set of ValueObject, including the one at start.
    Platform::Event<> OnChooseItem;

    // Sets the widget up with the current entries (no built-in ones); owners call it after
    // replacing `listKindObject`.
    void Init();
    // Shows the entries and selects one: entry 0 when both texts are empty, else the pair given.
    void InitlistKindObject(const std::string& name, const std::string& value);
    const std::string& ValueObject() const { return _valueObject; }
    // No entry chosen: an empty caption and value (for an owner whose new list is empty).
    void ClearChoice();
    void SetValueObject(const std::string& value);
    // Opens the list container when closed, closes it when open.
    void showlistKindObject();
    float OtherValue() const { return otherValue_; }
    void SetOtherValue(float value) { otherValue_ = value; }

    // The entries a kind adds for itself; `useAppOtp` is the configuration's switch.
    static std::vector<ListKindObject> BuiltInEntries(KindShowList kind, bool useAppOtp);

    std::string Describe() const override;
    // A copy (a window built as a template and copied when it opens) works its own list: its
    // caption, container, rows and button, not the template's.
    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "ShowListObject"; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    Platform::GameObject* Container() const;
    void SetContainerShown(bool shown);
    void LayoutRows();

    std::string _valueObject;
    float otherValue_ = 0;
};

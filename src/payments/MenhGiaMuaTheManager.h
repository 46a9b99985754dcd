#pragma once
// MenhGiaMuaTheManager: the value table of the cash-out forms: rows of an amount (or card value)
// on the left and its price on the right, in layout order. A list longer than the layout's rows
// adds copies of the last row.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

class MenhGiaMuaTheManager : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::GameObject>> lsmenhGia;

    // Hides every row.
    void Clear();
    // Shows row `i` with `left` and `right` (the texts "TxtValueCard" and "TxtValueMox").
    void ShowRow(size_t i, const std::string& left, const std::string& right);

    // Row `i` of `rows`, copying the last row until there is one; none when `rows` is empty.
    static Platform::GameObject* RowAt(std::vector<Platform::Handle<Platform::GameObject>>& rows, size_t i);

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MenhGiaMuaTheManager"; }
};

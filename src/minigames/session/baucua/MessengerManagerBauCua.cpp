/*
 * Looks a code up in a fixed table, translates the phrase key it finds and writes the result to
 * the message text. The code overload ends in the text overload, so both share one check for a
 * missing text object.
 */
#include "minigames/session/baucua/MessengerManagerBauCua.h"

#include <unordered_map>

#include "core/VerrinLocalization.h"

const char* MessengerManagerBauCua::KeyOf(int32_t code) {
    static const std::unordered_map<int32_t, const char*> table = {
        {0, "tx3"},         {101, "bc6"},       {102, "bc26"},      {103, "me33"},      {104, "mn1"},
        {105, "me-10107"},  {106, "me29"},      {-48, "me-48"},     {-51, "me-51"},     {-99, "me-99"},
        {-200, "me-200"},   {-207, "me-207"},   {-500, "app001"},   {-50000, "me-212"}, {-50001, "me-207"},
        {-50008, "bc21"},   {-50009, "bc21"},   {-50010, "bc22"},   {-50011, "bc23"},   {-50012, "bc24"},
        {-50013, "bc25"}};
    auto it = table.find(code);
    // Codes may share a phrase, as -50008 and -50009 do with bc21; a code outside the table, such
    // as 7, gives me-999002 and never null.
    return it == table.end() ? "me-999002" : it->second;
}

void MessengerManagerBauCua::UpdateMessenger(int32_t code) {
    UpdateMessenger(VerrinLocalization::GetTranslationText(KeyOf(code)));
}

void MessengerManagerBauCua::UpdateMessenger(const std::string& text) {
    if (auto* t = txtMessenger.Get()) t->SetText(text);
}

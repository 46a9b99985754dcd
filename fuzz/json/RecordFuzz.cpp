// Feeds arbitrary bytes through record reading of a record with every kind of member. Whatever
// reads must write, read back and write again to the same text, in both escapings.

#include "platform/json/Json.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Platform::Json;

enum class EPhase : int16_t { Waiting = -1, GameStart = 1000 };
enum class EGameType : uint8_t { AllGame = 0, CardGame = 1, SlotGame = 2 };
// Registers names for this enum alone. EPhase has none, so the two enums cover both the named and
// the unnamed case.
PORTAL_JSON_ENUM_NAMES(EGameType, AllGame, CardGame, SlotGame)

struct Inner {
    int8_t Small = 0;
    uint16_t Port = 0;
    std::optional<double> Ratio;
    PORTAL_JSON_FIELDS(Small, Port, Ratio)
};

struct Hooked {
    int32_t type = 0;
    std::string Address;
    // This is a plain text search, not a key lookup: {"Address":"x"} has no quoted "type", so
    // Address becomes "built-in", while {"a":"type"} has it and leaves Address alone.
    void PortalJsonBeforeRead(const Raw& object) {
        if (object.Text().find("\"type\"") == std::string::npos) Address = "built-in";
    }
    PORTAL_JSON_FIELDS(type, Address)
};

struct Base {
    bool Flag = false;
    int32_t Code = 0;
    PORTAL_JSON_FIELDS(Flag, Code)
};

struct Everything : Base {
    int64_t Id = 0;
    uint64_t Big = 0;
    uint8_t Byte = 0;
    float Single = 0;
    double Real = 0;
    std::string Text;
    std::optional<std::string> Maybe;
    Decimal Rate;
    DateTime When;
    EPhase Phase = EPhase::Waiting;
    EGameType Game = EGameType::AllGame;
    std::vector<int32_t> List;
    std::vector<Inner> Records;
    std::vector<std::vector<std::string>> Nested;
    std::map<std::string, Inner> ByName;
    // JSON object keys are strings, so the integer keys here and the enum keys of ByGame have to
    // go through text and back.
    std::map<int64_t, std::vector<int32_t>> ById;
    std::map<EGameType, bool> ByGame;
    OrderedMap<std::string, Raw> Ordered;
    Raw Any;
    std::vector<Raw> Tokens;
    std::optional<Inner> Optional;
    Hooked Domain;
    PORTAL_JSON_DERIVED(Base, Id, Big, Byte, Single, Real, Text, Maybe, Rate, When, Phase, Game,
                        List, Records, Nested, ByName, ById, ByGame, Ordered, Any, Tokens,
                        Optional, Domain)
};

struct Envelope {
    int32_t Code = 0;
    Everything Data;
    std::string Message;
    std::vector<Raw> Prms;
    // Each pair ties a short JSON key to its member, so {"c":5} sets Code to 5.
    PORTAL_JSON_KEYED(("c", Code), ("d", Data), ("m", Message), ("p", Prms))
};

// Input that does not read is a normal outcome and ends the check. The comparison is between two
// written texts, not with the input, whose spacing may differ, and T needs no equality operator.
template <class T>
void RoundTrip(std::string_view text) {
    auto value = Read<T>(text);
    if (!value) return;
    for (bool ascii : {false, true}) {
        const std::string once = Write(*value, {.asciiOnly = ascii});
        std::string error;
        auto back = Read<T>(once, &error);
        if (!back) std::abort();  // what was read must read again once written
        if (Write(*back, {.asciiOnly = ascii}) != once) std::abort();
        if (ascii) {
            // The cast matters where char is signed: byte 0xC3 would be -61 there and never reach
            // 0x80.
            for (char c : once)
                if (static_cast<unsigned char>(c) >= 0x80) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<Envelope>(text);
    RoundTrip<std::vector<Everything>>(text);
    RoundTrip<Raw>(text);
    // The whole input is also tried as a bare number, outside any JSON.
    if (auto d = Decimal::Parse(text)) {
        auto again = Decimal::Parse(d->ToString());
        if (!again || !again->SameDigits(*d)) std::abort();
        auto square = Decimal::Multiply(*d, *d);
        // One seventh has no finite decimal expansion, so most quotients must be cut off
        // somewhere. Both results are tested before use, and the comparison only has to run; its
        // answer is dropped.
        if (auto q = Decimal::Divide(*d, Decimal::FromInt64(7)); q && square) (void)(*q < *square);
    }
    if (auto t = DateTime::Parse(text)) {
        auto again = DateTime::Parse(t->ToString());
        if (!again || !(*again == *t)) std::abort();
    }
    return 0;
}

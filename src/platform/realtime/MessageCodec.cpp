/*
 * Turns requests, responses and events into a compact byte form and back. Each message is a format
 * version, a kind and a code byte, then for a response its return code and debug text, and last a
 * parameter table whose values carry a type tag and may be tables themselves. Writer appends to
 * the caller's vector and takes its bytes back on failure; Reader walks a bounded range and checks
 * each count against the bytes left before it allocates. The two mirror each other field by field,
 * so a change to one needs the same change in the other.
 */
#include "platform/realtime/MessageCodec.h"

#include <bit>
#include <cstring>
#include <limits>

namespace Platform::Realtime {

namespace {

// These values travel as the second byte of a message, so both ends must agree on them.
enum Kind : uint8_t { kRequest = 1, kResponse = 2, kEvent = 3 };

// True when [p, p+n) is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool ValidUtf8(const uint8_t* p, size_t n) {
    size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time: the common case of shot texts and JSON records.
        if (n - i >= 8) {
            // The mask tests the top bit of all eight bytes at once, so byte order does not
            // matter. When any of them is not ASCII, the code below handles one character and the
            // loop then tries eight bytes again.
            uint64_t w;
            std::memcpy(&w, p + i, 8);
            if (!(w & 0x8080808080808080ull)) {
                i += 8;
                continue;
            }
        }
        uint8_t c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        uint32_t cp;
        // The lead byte gives the length and the first bits of the code point. For C3 A9, len is 2
        // and cp starts as 3; the next byte adds 0x29, giving (3 << 6) | 0x29 = 0xE9. A stray
        // continuation byte such as 0x80 matches no pattern and is refused.
        if ((c & 0xE0) == 0xC0) len = 2, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) len = 3, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) len = 4, cp = c & 0x07;
        else return false;
        if (n - i < len) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // A code point that would fit a shorter form is overlong: C0 80 decodes to 0, which needs
        // one byte, not two.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

// Folds the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. The shift by 63 gives all ones for a negative value, which flips the
// other bits.
uint64_t ZigZag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
// For 3 this gives 1 ^ -1 = -2, undoing ZigZag.
int64_t UnZigZag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

// ---- encoding ----

class Writer {
public:
    Writer(std::vector<uint8_t>& out, std::string* error) : out_(out), error_(error) {}

    void Byte(uint8_t b) { out_.push_back(b); }
    // Seven bits a byte, lowest first, with the top bit set on each byte but the last. 300 becomes
    // AC 02: the low seven bits 0x2C with the top bit set, then 300 >> 7 = 2.
    void VarUInt(uint64_t v) {
        while (v >= 0x80) {
            out_.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(v));
    }
    void VarInt(int64_t v) { VarUInt(ZigZag(v)); }
    // Shifting writes the lowest byte first on any host, so the format does not depend on the
    // machine's byte order.
    void Fixed32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Fixed64(uint64_t v) {
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Raw(const void* p, size_t n) {
        size_t at = out_.size();
        out_.resize(at + n);
        // The data pointer of an empty container may be null, which memcpy does not permit even
        // for zero bytes.
        if (n) std::memcpy(out_.data() + at, p, n);
    }
    bool String(const std::string& s) {
        // Checked before anything is written, because the reader refuses invalid UTF-8. The length
        // that follows counts bytes, not characters.
        if (!ValidUtf8(reinterpret_cast<const uint8_t*>(s.data()), s.size())) return Fail("a string is not UTF-8");
        VarUInt(s.size());
        Raw(s.data(), s.size());
        return true;
    }

    // The outermost table has depth 1 and each nested one adds 1. The reader accepts only strictly
    // ascending keys, so the table must iterate in that order for the message to decode.
    bool Table(const ParameterTable& t, int depth) {
        if (depth > MessageCodec::kMaxDepth) return Fail("tables nested too deep");
        VarUInt(t.Size());
        for (const auto& e : t) {
            Byte(e.key);
            if (!Value(e.value, depth)) return false;
            // Checking after each entry stops a large table early rather than after all of it has
            // been written; one value can still overshoot the limit before it is caught.
            if (TooBig()) return Fail("message too large");
        }
        return true;
    }

    // The tag is the only record of the exact type: an Int16 and an Int64 holding 5 differ in the
    // tag and share the same varint byte. A new type needs a branch here and a case in
    // Reader::Value, or only its tag would be written.
    bool Value(const ParameterValue& v, int depth) {
        Byte(static_cast<uint8_t>(v.Type()));
        return std::visit(
            [&](const auto& x) -> bool {
                using T = std::decay_t<decltype(x)>;
                // is_same_v compares exact types, so a bool, a uint8_t and an integer each take
                // their own branch with no implicit conversion between them.
                if constexpr (std::is_same_v<T, bool>) Byte(x ? 1 : 0);
                else if constexpr (std::is_same_v<T, uint8_t>) Byte(x);
                else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                                   std::is_same_v<T, int64_t>)
                    VarInt(x);
                else if constexpr (std::is_same_v<T, float>) Fixed32(std::bit_cast<uint32_t>(x));
                else if constexpr (std::is_same_v<T, double>) Fixed64(std::bit_cast<uint64_t>(x));
                else if constexpr (std::is_same_v<T, std::string>) return String(x);
                else if constexpr (std::is_same_v<T, ByteArray>) {
                    VarUInt(x.size());
                    Raw(x.data(), x.size());
                } else if constexpr (std::is_same_v<T, BoolArray>) {
                    VarUInt(x.size());
                    for (bool b : x) Byte(b ? 1 : 0);
                } else if constexpr (std::is_same_v<T, Int32Array> || std::is_same_v<T, Int64Array>) {
                    VarUInt(x.size());
                    for (auto n : x) VarInt(n);
                } else if constexpr (std::is_same_v<T, FloatArray>) {
                    VarUInt(x.size());
                    for (float f : x) Fixed32(std::bit_cast<uint32_t>(f));
                } else if constexpr (std::is_same_v<T, StringArray>) {
                    VarUInt(x.size());
                    for (const auto& s : x) {
                        if (!String(s)) return false;
                        if (TooBig()) return Fail("message too large");
                    }
                } else if constexpr (std::is_same_v<T, ParameterTable>) {
                    return Table(x, depth + 1);
                }
                return true;
            },
            v.Raw());
    }

    // The vector may already hold other bytes; start_ marks where this message begins, so the size
    // limit counts this message alone.
    void Begin() { start_ = out_.size(); }
    bool TooBig() const { return out_.size() - start_ > MessageCodec::kMaxMessageSize; }
    bool Finish(bool ok) {
        if (ok && TooBig()) ok = Fail("message too large");
        // Cuts off the partial message, leaving what the caller had in the vector before Begin.
        if (!ok) out_.resize(start_);
        return ok;
    }

private:
    bool Fail(const char* why) {
        if (error_) *error_ = why;
        return false;
    }
    std::vector<uint8_t>& out_;
    std::string* error_;
    size_t start_ = 0;
};

// ---- decoding ----

class Reader {
public:
    // Between calls p_ stays within begin_ and end_: a read checks what is left before it
    // advances.
    Reader(const uint8_t* p, size_t n, std::string* error) : begin_(p), p_(p), end_(p + n), error_(error) {}

    size_t Remaining() const { return static_cast<size_t>(end_ - p_); }
    bool AtEnd() const { return p_ == end_; }

    bool Byte(uint8_t& b) {
        if (p_ == end_) return Fail("truncated");
        b = *p_++;
        return true;
    }
    bool VarUInt(uint64_t& v) {
        v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (p_ == end_) return Fail("truncated number");
            uint8_t b = *p_++;
            // At shift 63 this is the tenth byte, and only bit 63 of the result is left for it, so
            // any value above 1 would overflow.
            if (shift == 63 && b > 1) return Fail("number out of range");
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                // A final zero byte adds nothing, so 80 00 is refused as a longer spelling of 0.
                // Each number therefore has one encoding.
                if (b == 0 && shift > 0) return Fail("number not in its shortest form");
                return true;
            }
        }
        return Fail("number too long");
    }
    template <class I>
    bool Int(I& out) {
        uint64_t u = 0;
        if (!VarUInt(u)) return false;
        int64_t v = UnZigZag(u);
        // The varint carries no width, so the range is checked against the target type: 32768
        // decodes but is refused for an int16_t.
        if (v < std::numeric_limits<I>::min() || v > std::numeric_limits<I>::max())
            return Fail("integer out of range for its type");
        out = static_cast<I>(v);
        return true;
    }
    bool Fixed32(uint32_t& v) {
        if (Remaining() < 4) return Fail("truncated");
        v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p_[i]) << (8 * i);
        p_ += 4;
        return true;
    }
    bool Fixed64(uint64_t& v) {
        if (Remaining() < 8) return Fail("truncated");
        v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p_[i]) << (8 * i);
        p_ += 8;
        return true;
    }
    // A count of elements that take at least `minSize` bytes each; refuses counts that the
    // remaining bytes cannot hold, so nothing is allocated for data that is not there.
    bool Count(size_t minSize, size_t& count) {
        uint64_t n = 0;
        if (!VarUInt(n)) return false;
        // Dividing avoids the overflow that n * minSize could have. With 10 bytes left and 4 bytes
        // an element, 2 elements pass and 3 are refused. minSize must not be zero.
        if (n > Remaining() / minSize) return Fail("count larger than the message");
        count = static_cast<size_t>(n);
        return true;
    }
    bool String(std::string& s) {
        size_t n = 0;
        if (!Count(1, n)) return false;
        if (!ValidUtf8(p_, n)) return Fail("string is not UTF-8");
        s.assign(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return true;
    }
    bool Bool(bool& b) {
        uint8_t x = 0;
        if (!Byte(x)) return false;
        if (x > 1) return Fail("bool is neither 0 nor 1");
        b = x == 1;
        return true;
    }

    bool Table(ParameterTable& t, int depth) {
        if (depth > MessageCodec::kMaxDepth) return Fail("tables nested too deep");
        size_t n = 0;
        if (!Count(2, n)) return false;  // a key and a type at least
        if (n > 256) return Fail("more entries than keys");
        t.Reserve(n);
        // Starting at -1 lets key 0 come first. Since each key must exceed the last, duplicates
        // are refused along with unsorted keys.
        int last = -1;
        for (size_t i = 0; i < n; ++i) {
            uint8_t key = 0;
            if (!Byte(key)) return false;
            if (key <= last) return Fail("keys not in ascending order");
            last = key;
            // The entry is appended empty and decoded in place through the returned reference. A
            // failure can leave it half filled, but Decode then discards the whole message.
            if (!Value(t.AppendSorted(key, ParameterValue()), depth)) return false;
        }
        return true;
    }

    bool Value(ParameterValue& out, int depth) {
        uint8_t tag = 0;
        if (!Byte(tag)) return false;
        // A tag outside the known types matches no case and reaches the failure after the switch.
        switch (static_cast<ParameterType>(tag)) {
            case ParameterType::Bool: {
                bool b = false;
                if (!Bool(b)) return false;
                out = ParameterValue(b);
                return true;
            }
            case ParameterType::Byte: {
                uint8_t b = 0;
                if (!Byte(b)) return false;
                out = ParameterValue(b);
                return true;
            }
            case ParameterType::Int16: return IntValue<int16_t>(out);
            case ParameterType::Int32: return IntValue<int32_t>(out);
            case ParameterType::Int64: return IntValue<int64_t>(out);
            case ParameterType::Float: {
                uint32_t u = 0;
                if (!Fixed32(u)) return false;
                out = ParameterValue(std::bit_cast<float>(u));
                return true;
            }
            case ParameterType::Double: {
                uint64_t u = 0;
                if (!Fixed64(u)) return false;
                out = ParameterValue(std::bit_cast<double>(u));
                return true;
            }
            case ParameterType::String: {
                std::string s;
                if (!String(s)) return false;
                out = ParameterValue(std::move(s));
                return true;
            }
            case ParameterType::ByteArray: {
                size_t n = 0;
                if (!Count(1, n)) return false;
                // Count has proved that n bytes remain, so the copy and the advance stay inside
                // the message.
                ByteArray a(p_, p_ + n);
                p_ += n;
                out = ParameterValue(std::move(a));
                return true;
            }
            case ParameterType::BoolArray: {
                size_t n = 0;
                if (!Count(1, n)) return false;
                BoolArray a(n);
                for (size_t i = 0; i < n; ++i) {
                    bool b = false;
                    if (!Bool(b)) return false;
                    a[i] = b;
                }
                out = ParameterValue(std::move(a));
                return true;
            }
            case ParameterType::Int32Array: return IntArray<int32_t>(out);
            case ParameterType::Int64Array: return IntArray<int64_t>(out);
            case ParameterType::FloatArray: {
                size_t n = 0;
                if (!Count(4, n)) return false;
                // The divisor of 4 in the check above keeps this allocation no larger than the
                // bytes that are left.
                FloatArray a(n);
                for (size_t i = 0; i < n; ++i) {
                    uint32_t u = 0;
                    Fixed32(u);  // the count check guarantees the bytes
                    a[i] = std::bit_cast<float>(u);
                }
                out = ParameterValue(std::move(a));
                return true;
            }
            case ParameterType::StringArray: {
                size_t n = 0;
                if (!Count(1, n)) return false;
                StringArray a;
                a.reserve(n < 1024 ? n : 1024);  // strings cost far more than their length byte
                for (size_t i = 0; i < n; ++i) {
                    std::string s;
                    if (!String(s)) return false;
                    a.push_back(std::move(s));
                }
                out = ParameterValue(std::move(a));
                return true;
            }
            case ParameterType::Table: {
                ParameterTable t;
                // The depth limit in Table also bounds the recursion between Table and Value, so a
                // deeply nested message cannot exhaust the stack.
                if (!Table(t, depth + 1)) return false;
                out = ParameterValue(std::move(t));
                return true;
            }
        }
        return Fail("unknown value type");
    }

    bool Fail(const char* why) {
        // Only the first failure is kept, which needs the text to be empty at the start; Decode
        // clears it. The offset is where reading stopped, so an empty input gives "truncated at
        // byte 0".
        if (error_ && error_->empty())
            *error_ = std::string(why) + " at byte " + std::to_string(static_cast<size_t>(p_ - begin_));
        return false;
    }

private:
    template <class I>
    bool IntValue(ParameterValue& out) {
        I v{};
        if (!Int(v)) return false;
        out = ParameterValue(v);
        return true;
    }
    template <class I>
    bool IntArray(ParameterValue& out) {
        size_t n = 0;
        // A varint takes at least one byte, so the element count cannot exceed the bytes left,
        // though the decoded elements take more memory than their encoding.
        if (!Count(1, n)) return false;
        std::vector<I> a(n);
        for (size_t i = 0; i < n; ++i)
            if (!Int(a[i])) return false;
        out = ParameterValue(std::move(a));
        return true;
    }

    const uint8_t* begin_;
    const uint8_t* p_;
    const uint8_t* end_;
    std::string* error_;
};

}  // namespace

// Operation 5 with an empty table takes four bytes: the version, 1 for the kind, 5, and a count of
// 0.
bool MessageCodec::EncodeRequest(uint8_t operationCode, const ParameterTable& parameters, std::vector<uint8_t>& out,
                                 std::string* error) {
    Writer w(out, error);
    w.Begin();
    w.Byte(kFormatVersion);
    w.Byte(kRequest);
    w.Byte(operationCode);
    return w.Finish(w.Table(parameters, 1));
}

bool MessageCodec::Encode(const OperationResponse& m, std::vector<uint8_t>& out, std::string* error) {
    Writer w(out, error);
    w.Begin();
    w.Byte(kFormatVersion);
    w.Byte(kResponse);
    w.Byte(m.operationCode);
    w.VarInt(m.returnCode);
    // && stops at a debug message that is not UTF-8, so the table is not encoded and Finish
    // removes the bytes already written.
    return w.Finish(w.String(m.debugMessage) && w.Table(m.parameters, 1));
}

bool MessageCodec::Encode(const ServerEvent& m, std::vector<uint8_t>& out, std::string* error) {
    Writer w(out, error);
    w.Begin();
    w.Byte(kFormatVersion);
    w.Byte(kEvent);
    w.Byte(m.code);
    return w.Finish(w.Table(m.parameters, 1));
}

bool MessageCodec::Encode(const Message& m, std::vector<uint8_t>& out, std::string* error) {
    return std::visit([&](const auto& x) { return Encode(x, out, error); }, m);
}

std::optional<Message> MessageCodec::Decode(const uint8_t* data, size_t size, std::string* error) {
    if (error) error->clear();
    Reader r(data, size, error);
    // Refused before any byte is parsed, by the same limit that Writer applies, so a message that
    // encodes is not too large to decode.
    if (size > kMaxMessageSize) {
        r.Fail("message too large");
        return std::nullopt;
    }
    uint8_t version = 0, kind = 0, code = 0;
    if (!r.Byte(version)) return std::nullopt;
    if (version != kFormatVersion) {
        r.Fail("unknown format version");
        return std::nullopt;
    }
    if (!r.Byte(kind) || !r.Byte(code)) return std::nullopt;
    std::optional<Message> result;
    switch (kind) {
        case kRequest: {
            // The message is built inside result and filled through this reference, which avoids a
            // move at the end. Error paths return nullopt, so the caller never sees a partly
            // decoded message.
            auto& m = std::get<OperationRequest>(result.emplace(std::in_place_type<OperationRequest>));
            m.operationCode = code;
            if (!r.Table(m.parameters, 1)) return std::nullopt;
            break;
        }
        case kResponse: {
            auto& m = std::get<OperationResponse>(result.emplace(std::in_place_type<OperationResponse>));
            m.operationCode = code;
            // The order matches the encoder: return code, debug message, table. Int takes its
            // range from the type of returnCode.
            if (!r.Int(m.returnCode) || !r.String(m.debugMessage) || !r.Table(m.parameters, 1)) return std::nullopt;
            break;
        }
        case kEvent: {
            auto& m = std::get<ServerEvent>(result.emplace(std::in_place_type<ServerEvent>));
            m.code = code;
            if (!r.Table(m.parameters, 1)) return std::nullopt;
            break;
        }
        default: r.Fail("unknown message kind"); return std::nullopt;
    }
    // The table ends after its counted entries, so leftover bytes mean a malformed message and are
    // refused rather than ignored.
    if (!r.AtEnd()) {
        r.Fail("bytes after the end of the message");
        return std::nullopt;
    }
    return result;
}

}  // namespace Platform::Realtime

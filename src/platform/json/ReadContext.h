#pragma once
// The engine room of record reading: a streaming (SAX) parse of the text whose events go to a
// stack of frames, one frame for each object or array being filled. Records, lists and maps are
// filled in place as the text is read, with no intermediate tree. Depth is bounded, and every
// failure (syntax, wrong kind of value, number out of range) stops the parse with an error text
// that names where in the document it happened. Used through Json.h; not thread-safe per
// instance, and each read has its own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Json {

struct ReadOptions {
    // Objects and arrays nested deeper than this fail the read (the servers' own limit).
    int maxDepth = 64;
};

// Success, or the reason the text could not be read.
class ReadResult {
public:
    ReadResult() = default;
    explicit ReadResult(std::string error) : error_(std::move(error)) {
        if (error_.empty()) error_ = "JSON reading failed";
    }
    bool Ok() const { return error_.empty(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return error_; }

private:
    std::string error_;
};

namespace Detail {

// One scalar value of the text.
struct ScalarValue {
    enum class Kind : uint8_t { Null, Bool, Integer, Unsigned, Float, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedValue = 0;
    double floating = 0;
    const std::string* numberText = nullptr;  // Float: the number exactly as written
    std::string* string = nullptr;            // String: the decoded text (may be moved from)
};

class ReadContext;

// Reads the members or elements of one object or array of the text.
class Frame {
public:
    virtual ~Frame() = default;
    virtual bool OnKey(ReadContext&, std::string&) { return true; }
    virtual bool OnScalar(ReadContext& ctx, ScalarValue& value) = 0;
    // An object or array starts as a member or element of this one.
    virtual bool OnBegin(ReadContext& ctx, bool isObject) = 0;
    // This frame's own object or array ends, unless `pop` is set false (a frame that consumes
    // nested values itself).
    virtual bool OnEnd(ReadContext&, bool /*isObject*/, bool& pop) {
        pop = true;
        return true;
    }
    // Appends where this frame currently is (".Key", "[3]").
    virtual void AppendPath(std::string&) const {}
};

class ReadContext {
public:
    explicit ReadContext(const ReadOptions& options, std::string pathPrefix = "$");
    ~ReadContext();
    ReadContext(const ReadContext&) = delete;
    ReadContext& operator=(const ReadContext&) = delete;

    template <class F, class... A>
    bool Push(A&&... args) {
        static_assert(sizeof(F) <= kSlotSize && alignof(F) <= alignof(std::max_align_t),
                      "frame too large for a slot");
        if (frames_.size() == slots_.size()) slots_.push_back(std::make_unique<Slot>());
        Frame* f = new (slots_[frames_.size()]->bytes) F(std::forward<A>(args)...);
        frames_.push_back(f);
        return true;
    }

    // Parses `text` as one JSON value into the frame pushed first.
    ReadResult Run(std::string_view text);

    // Records the first failure, with the current path; always returns false.
    bool Fail(std::string_view what);
    // Records an error text that is already complete (from a nested read).
    bool FailVerbatim(std::string message);
    bool TypeError(const char* expected, const ScalarValue& got);
    bool TypeError(const char* expected, bool gotObject);

    std::string CurrentPath() const;
    // Options for a nested read of a value that starts at the current depth.
    ReadOptions NestedOptions() const;

    // Parser events (called by the SAX adapter).
    bool Scalar(ScalarValue& value);
    bool Key(std::string& key);
    bool Begin(bool isObject);
    bool End(bool isObject);
    bool SyntaxError(const std::string& message);

private:
    static constexpr size_t kSlotSize = 128;
    struct alignas(std::max_align_t) Slot {
        std::byte bytes[kSlotSize];
    };
    void PopFrame();

    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Frame*> frames_;
    std::string pathPrefix_;
    std::string error_;
    int depth_ = 0;
    int maxDepth_;
};

}  // namespace Detail
}  // namespace Platform::Json

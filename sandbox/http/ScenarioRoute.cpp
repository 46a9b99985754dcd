/*
 * Turns a scenario file's conditions into answers for HTTP requests. A request passes through
 * Matches, whose tests must hold together; Handle then raises the route's mark, copies the fixed
 * answer, attaches a hold if it waits for a mark, and fills in the date. MarkRoute raises marks
 * from a request path. Both work on a shared ScenarioMarks, so one request can unlock or release
 * the answer to another.
 */
#include "sandbox/http/ScenarioRoute.h"

#include <ctime>

namespace Sandbox {

namespace {

// Today's local date as "yyyy-MM-dd", for answers that must look fresh (a gift sent today).
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace

// Extra keys in an object are ignored, while arrays must be equal: {"a":1} is found in
// {"a":1,"b":2}, but [1] is not found in [1,2].
bool ScenarioRoute::Contains(const nlohmann::json& value, const nlohmann::json& pattern) {
    if (pattern.is_object()) {
        if (!value.is_object()) return false;
        for (auto it = pattern.begin(); it != pattern.end(); ++it) {
            auto found = value.find(it.key());
            if (found == value.end() || !Contains(*found, it.value())) return false;
        }
        return true;
    }
    return value == pattern;
}

bool ScenarioRoute::Matches(const SandboxRequest& request) const {
    if (!FunctionRoute::MethodMatches(method, request.method) || !FunctionRoute::PathMatches(path, request.path))
        return false;
    for (const auto& [key, value] : query)
        if (!request.HasQueryKey(key) || request.QueryValue(key) != value) return false;
    // Without a mark store, a route that requires a mark cannot match.
    if (!after.empty() && !(marks && marks->Has(after))) return false;
    if (!bodyContains.empty() && request.body.find(bodyContains) == std::string::npos) return false;
    if (!body.is_null()) {
        // Parsing without exceptions turns malformed JSON into a discarded value, hence a
        // mismatch.
        auto parsed = nlohmann::json::parse(request.body, nullptr, false);
        if (parsed.is_discarded() || !Contains(parsed, body)) return false;
    }
    return true;
}

std::optional<SandboxAnswer> MarkRoute::Handle(const SandboxRequest& request) {
    if (request.method != "POST" || !request.path.starts_with(kPrefix) || request.path.size() == kPrefix.size())
        return std::nullopt;
    marks_->Raise(request.path.substr(kPrefix.size()));
    return SandboxAnswer::Text(200, "raised");
}

std::optional<SandboxAnswer> ScenarioRoute::Handle(const SandboxRequest& request) {
    if (!Matches(request)) return std::nullopt;
    // Raised before the hold is attached, so an answer waiting for this same mark goes out at
    // once.
    if (!sets.empty() && marks) marks->Raise(sets);
    SandboxAnswer dated = answer;
    if (!answerAfter.empty() && marks)
        dated.hold = [marks = marks, mark = answerAfter](std::function<void()> release) {
            marks->WhenRaised(mark, std::move(release));
        };
    static constexpr std::string_view kToday = "@TODAY@";
    if (dated.body.find(kToday) == std::string::npos) return dated;
    const std::string today = Today();
    // The search resumes behind the inserted date, so replaced text is not scanned again.
    for (auto at = dated.body.find(kToday); at != std::string::npos; at = dated.body.find(kToday, at + today.size()))
        dated.body.replace(at, kToday.size(), today);
    return dated;
}

}  // namespace Sandbox

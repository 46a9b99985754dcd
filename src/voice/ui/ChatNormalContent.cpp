/*
 * Appends lines to a log held in a single text widget. The widget's text is itself the store: a
 * new line is made by reading it, cutting old lines from the front, adding the new one and writing
 * it all back. Names and messages are escaped, because the log uses colour tags of its own.
 */
#include "voice/ui/ChatNormalContent.h"

#include <algorithm>

#include "core/Utils.h"
#include "platform/engine/core/GameObject.h"
#include "voice/ui/ChatUi.h"

namespace {
// A voice name "portal|nickname" shown as the nickname.
std::string MemberName(const std::string& name) {
    // "ab|cde" and "ab|cde|f" both give "cde"; a name without a bar is returned whole, and "ab|"
    // gives an empty one.
    const auto bar = name.find('|');
    if (bar == std::string::npos) return name;
    const auto next = name.find('|', bar + 1);
    return name.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
}
}  // namespace

void ChatNormalContent::AddNewMessage(int32_t kind, const std::string& name, const std::string& contend, bool isMyMessage) {
    Platform::Text* text = Textchat.Get();
    if (!text) return;
    // Keeps name and content as received, before any escaping or shortening.
    _listMessage.push_back({name, contend});
    std::string log = text->GetText();
    // The cap counts the lines the text really holds, so that reshowing the view (which restarts
    // the running count) cannot let the log grow without bound.
    auto lines = static_cast<int32_t>(std::count(log.begin(), log.end(), '\n'));
    _lineCount = std::max(_lineCount, lines);
    // With 50 lines present one is cut, leaving 49, and the new line makes 50 again.
    while (_lineCount >= MAX_LINE && !log.empty()) {
        const auto cut = log.find('\n');
        log.erase(0, cut == std::string::npos ? log.size() : cut + 1);
        --_lineCount;
    }
    ++_lineCount;
    if (kind == 0) {
        log += std::string(isMyMessage ? "<color=yellow>" : "<color=#00FFFA>") + Utils::EscapeRichText(name) +
               "</color>: " + Utils::EscapeRichText(contend) + "\n";
    } else if (kind == 1 || kind == -1) {
        log += "<color=#8C8C8C>" +
               Utils::FormatPhrase(kind == 1 ? "vc18" : "vc19", {Utils::EscapeRichText(MemberName(name))}) +
               "</color>\n";
    }
    text->SetText(log);
    // The height is that of the text just set; a log exactly 280 high still keeps the first pivot.
    text->GetTransform()->SetPivot(text->PreferredHeight() <= PivotFlipHeight ? Platform::Vector2{0.5f, 1}
                                                                              : Platform::Vector2{0.5f, -1});
}

void ChatNormalContent::Reset() {
    _listMessage.clear();
    if (Textchat) Textchat->SetText("");
}

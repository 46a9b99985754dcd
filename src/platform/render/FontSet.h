#pragma once
// FontSet: the shipped fonts at the sizes the labels ask for, opened on first use. The regular,
// bold, italic and bold italic faces come from one folder (DejaVu Sans by default, which covers
// Vietnamese). A face that cannot be opened is logged once and gives nothing: its texts are not
// drawn; a missing slanted face is logged once and the upright one stands in.

#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace Platform::Render {

class FontSet {
public:
    static constexpr const char* DefaultFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* RegularFile = "DejaVuSans.ttf";
    static constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";
    static constexpr const char* ItalicFile = "DejaVuSans-Oblique.ttf";
    static constexpr const char* BoldItalicFile = "DejaVuSans-BoldOblique.ttf";

    explicit FontSet(std::string folder = DefaultFolder);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The face at `pixels` (clamped to 1..400), or null when it cannot be opened.
    _TTF_Font* Get(int pixels, bool bold, bool italic = false);
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
    bool ttfStarted_ = false;
    std::map<std::tuple<int, bool, bool>, _TTF_Font*> fonts_;
};

}  // namespace Platform::Render

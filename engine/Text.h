#pragma once
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

// Alignment of text inside its rectangle.
enum class TextAnchor : int {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

// Which of the renderer's faces a text is drawn in: the plain sans face, or the brush face for
// titles, names, buttons and tabs (the same file as the sans one when no brush face is installed).
enum class FontFace : unsigned char { Sans = 0, Brush = 1 };

// A stretch of text with one style.
struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool bold = false;
    FontFace face = FontFace::Sans;
    std::string icon = {};  // an atlas sprite drawn in the run's box in place of its text (a blank of one em)
    bool operator==(const TextRun&) const = default;
};

// A word that every text shows an icon just before, such as a currency's coin before "银两：".
struct WordIcon {
    std::string word;
    std::string sprite;
};

// The words with icons for every text from now on (the game sets them once; empty: none).
void SetWordIcons(std::vector<WordIcon> icons);
// The runs with an icon run (sprite, a blank of one em in the run's style) put just before each
// word of the table; the runs unchanged without a table or a match.
std::vector<TextRun> WithWordIcons(std::vector<TextRun> runs);

// Splits rich text into styled runs. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>,
// </color>, <size=N>, </size>, <b>, </b>, nested. A tag that is unknown, malformed or closes
// nothing open is kept as literal text. Adjacent runs of equal style are merged.
std::vector<TextRun> ParseRichText(const std::string& text, const Color& color, int size, bool bold,
                                   FontFace face = FontFace::Sans);

// Measures text in design units for a font size.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Advance width of a UTF-8 string without line breaks.
    virtual float Width(const std::string& utf8, int size, bool bold, FontFace face) = 0;
    // Distance between two baselines at line spacing 1.
    virtual float LineHeight(int size, FontFace face) = 0;
};

// Metrics without a font file: wide (CJK) characters take the font size, others half of it,
// a line takes 1.2 times the size. Used headless so layouts do not depend on the font.
class FallbackMetrics : public FontMetrics {
public:
    float Width(const std::string& utf8, int size, bool bold, FontFace face) override;
    float LineHeight(int size, FontFace face) override;
};

// The metrics used by text layout (the renderer installs its font's; null restores the fallback).
FontMetrics& CurrentFontMetrics();
void SetFontMetrics(FontMetrics* metrics);

// A run placed on a line; x is from the line's left edge.
struct PlacedRun {
    TextRun run;
    float x = 0.0f;
    float width = 0.0f;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0.0f;
    float height = 0.0f;  // line height of the largest run
    int maxSize = 0;
    FontFace maxFace = FontFace::Sans;  // face of the largest run, which sets the line height
};

// Lines of text laid out for a width.
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.0f;   // widest line
    float height = 0.0f;  // sum of line heights times the line spacing
};

// Breaks runs into lines: at "\n", and when wrap is on, before a word (or a wide character)
// that would pass maxWidth; a word longer than a line is broken between characters.
TextLayout LayoutText(const std::vector<TextRun>& runs, float maxWidth, bool wrap, float lineSpacing,
                      FontMetrics& metrics);

// What a text does when it is larger than its rectangle.
enum class TextFit : int {
    Overflow = 0,  // runs past the rectangle
    Shrink = 1,    // smaller sizes down to half the given ones, then an ellipsis if still too large
    Ellipsis = 2,  // cut at the end with "…"
};

// LayoutText, then fitted into maxWidth × maxHeight (a height of 0 or less is not checked) the
// way fit says.
TextLayout FitText(const std::vector<TextRun>& runs, float maxWidth, float maxHeight, bool wrap, float lineSpacing,
                   TextFit fit, FontMetrics& metrics);

// Code points of a UTF-8 string (malformed bytes count as one each).
std::vector<std::string> SplitCodePoints(const std::string& utf8);
// Number of code points.
int CodePointCount(const std::string& utf8);

}  // namespace engine

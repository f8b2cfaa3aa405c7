/*
 * Turns marked-up UTF-8 text into measured lines that fit a box. ParseRichText makes runs of one
 * style, WithWordIcons can put icon runs before known words, and LayoutText cuts the runs into
 * code points, breaks them into lines and joins them again into placed runs. FitText calls
 * LayoutText repeatedly with smaller sizes or a shortened end until the result fits. Widths and
 * heights come from the FontMetrics passed in, so the same runs can break differently with other
 * metrics. The icon table and the current metrics are shared by the whole program.
 */
#include "engine/Text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

namespace engine {

// ---------------------------------------------------------------- UTF-8

namespace {

// Reads the length from the top bits of the lead byte: 0xE4 is 1110 0100, so three bytes.
// Continuation bytes and invalid leads count as one, which keeps the splitting loop moving.
int SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// The code point at the start of a UTF-8 sequence (malformed: the byte value).
unsigned Decode(const std::string& s) {
    // Expects one piece as SplitCodePoints returns it; the length of the string stands for the
    // length of the sequence.
    if (s.empty()) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    const int n = static_cast<int>(s.size());
    if (n == 1) return b[0];
    // The mask drops the length bits of the lead byte, then each further byte adds six bits. For
    // E4 B8 AD, n is 3 and the mask 0x0F: 0x4, then 0x138, then 0x4E2D.
    unsigned cp = b[0] & (0xFF >> (n + 1));
    for (int i = 1; i < n; ++i) cp = (cp << 6) | (b[i] & 0x3F);
    return cp;
}

// A wide character takes a full em in the fallback metrics and is a word of its own when lines are
// broken; other characters gather into words.
bool IsWide(unsigned cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

}  // namespace

// No byte is dropped or changed: the pieces joined together give the input again, malformed bytes
// included, each as a piece of its own.
std::vector<std::string> SplitCodePoints(const std::string& utf8) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        int n = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // A sequence cut off by the end of the text falls back to its first byte, which also keeps
        // the loop below inside the string.
        if (i + static_cast<std::size_t>(n) > utf8.size()) n = 1;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) {
                // A byte that does not continue the sequence may start a character itself, so only
                // the lead byte is taken and reading resumes right after it.
                n = 1;
                break;
            }
        out.push_back(utf8.substr(i, static_cast<std::size_t>(n)));
        i += static_cast<std::size_t>(n);
    }
    return out;
}

int CodePointCount(const std::string& utf8) { return static_cast<int>(SplitCodePoints(utf8).size()); }

// ---------------------------------------------------------------- rich text

namespace {

// The style in force at one point of the text. No tag changes the face, so it stays as the caller
// gave it.
struct Style {
    Color color;
    int size;
    bool bold;
    FontFace face;
    bool operator==(const Style&) const = default;
};

// Joins neighbours of equal style, so tags without effect do not split the text: "a<b></b>b"
// becomes the single run "ab".
void Append(std::vector<TextRun>& runs, const Style& st, const std::string& chunk) {
    if (chunk.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.color == st.color && last.size == st.size && last.bold == st.bold && last.face == st.face) {
            last.text += chunk;
            return;
        }
    }
    runs.push_back({chunk, st.color, st.size, st.bold, st.face});
}

bool ParsePositiveInt(const std::string& s, int& out) {
    // Four digits at most keep the value at 9999 or below, so the sum cannot overflow. Signs,
    // spaces and zero are refused, and out is untouched on failure.
    if (s.empty() || s.size() > 4) return false;
    int v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        v = v * 10 + (c - '0');
    }
    if (v <= 0) return false;
    out = v;
    return true;
}

std::string Unquote(const std::string& s) {
    // Both ends must carry the same quote; the size check keeps a lone quote from serving as both.
    // Anything else is returned as it is, so quoted and bare values work alike.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

// Open tags form stacks, and a closing tag returns to the value outside it:
// "<size=30>A<size=20>B</size>C</size>" gives A 30, B 20 and C 30. Bold is a depth, so a text that
// is bold from the start stays bold after "</b>". Tags that are unknown or do not match are kept
// as visible text.
std::vector<TextRun> ParseRichText(const std::string& text, const Color& color, int size, bool bold, FontFace face) {
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<int> sizes;
    int boldDepth = 0;
    auto style = [&] {
        return Style{colors.empty() ? color : colors.back(), sizes.empty() ? size : sizes.back(), bold || boldDepth > 0, face};
    };
    std::string pending;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t nextOpen = text.find('<', i + 1);
            // Another '<' before the next '>' means this one opens no tag: in "a < b <b>c</b>" the
            // first stays a plain character.
            if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close)) {
                const std::string tag = text.substr(i + 1, close - i - 1);
                bool ok = true;
                // The tag is tried on copies, so a refused one leaves the open styles as they
                // were.
                std::vector<Color> c2 = colors;
                std::vector<int> s2 = sizes;
                int b2 = boldDepth;
                if (tag.rfind("color=", 0) == 0) {
                    const auto c = ParseColor(Unquote(tag.substr(6)));
                    if (c) c2.push_back(*c);
                    else ok = false;
                } else if (tag == "/color") {
                    // A closing tag with nothing open is refused and shown as text.
                    if (c2.empty()) ok = false;
                    else c2.pop_back();
                } else if (tag.rfind("size=", 0) == 0) {
                    int v = 0;
                    if (ParsePositiveInt(Unquote(tag.substr(5)), v)) s2.push_back(v);
                    else ok = false;
                } else if (tag == "/size") {
                    if (s2.empty()) ok = false;
                    else s2.pop_back();
                } else if (tag == "b") {
                    ++b2;
                } else if (tag == "/b") {
                    if (b2 == 0) ok = false;
                    else --b2;
                } else {
                    ok = false;
                }
                if (ok) {
                    // The collected text belongs to the style before the tag, so it has to be
                    // stored before the stacks change: style() reads them at the moment of the
                    // call.
                    Append(runs, style(), pending);
                    pending.clear();
                    colors = std::move(c2);
                    sizes = std::move(s2);
                    boldDepth = b2;
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a refused tag this copies the '<' alone; the rest of the tag follows character by
        // character in later rounds.
        pending.push_back(text[i]);
        ++i;
    }
    // Stores what is left; a tag that was not closed holds to the end of the text.
    Append(runs, style(), pending);
    return runs;
}

// ---------------------------------------------------------------- word icons

namespace {
std::vector<WordIcon>& WordIconTable() {
    // Created on first use, so it is ready even when called during the start-up of other static
    // objects.
    static std::vector<WordIcon> table;
    return table;
}
constexpr const char* kIconBlank = "\u3000";  // an ideographic space: one em wide in any face
}  // namespace

// Replaces the whole table; an empty list turns word icons off.
void SetWordIcons(std::vector<WordIcon> icons) { WordIconTable() = std::move(icons); }

// With the word "gold" and an icon for it, "10 gold now" becomes "10 ", a blank run carrying the
// sprite, "gold" and " now", all in the style of the source run. Apply it once per text: the word
// stays in a run without an icon, so a second pass would add a second icon.
std::vector<TextRun> WithWordIcons(std::vector<TextRun> runs) {
    const std::vector<WordIcon>& table = WordIconTable();
    if (table.empty()) return runs;
    std::vector<TextRun> out;
    for (TextRun& run : runs) {
        if (!run.icon.empty()) {
            out.push_back(std::move(run));
            continue;
        }
        std::size_t from = 0;
        for (;;) {
            // The first word of the table from here on.
            std::size_t at = std::string::npos;
            const WordIcon* found = nullptr;
            for (const WordIcon& w : table) {
                // An empty word would match everywhere without moving from ahead, and the loop
                // would not end.
                const std::size_t p = w.word.empty() ? std::string::npos : run.text.find(w.word, from);
                // The earliest match wins. With two words starting at the same place the strict
                // comparison keeps the one listed first, so a longer word has to stand before its
                // own beginning in the table.
                if (p < at) at = p, found = &w;
            }
            if (!found) break;
            if (at > from) {
                TextRun before = run;
                before.text = run.text.substr(from, at - from);
                out.push_back(std::move(before));
            }
            TextRun icon = run;
            icon.text = kIconBlank;
            icon.icon = found->sprite;
            out.push_back(std::move(icon));
            TextRun word = run;
            word.text = found->word;
            out.push_back(std::move(word));
            // The search goes on behind the word, so matches do not overlap.
            from = at + found->word.size();
        }
        // A match moves from past a non-empty word, so 0 means that nothing was found and the run
        // goes through unchanged, even when its text is empty.
        if (from == 0) {
            out.push_back(std::move(run));
        } else if (from < run.text.size()) {
            run.text = run.text.substr(from);
            out.push_back(std::move(run));
        }
    }
    return out;
}

// ---------------------------------------------------------------- metrics

float FallbackMetrics::Width(const std::string& utf8, int size, bool, FontFace) {
    float w = 0;
    // Half an em for narrow characters: "Hi中" at size 20 is 10 + 10 + 20 = 40. Weight and face
    // make no difference here.
    for (const std::string& cp : SplitCodePoints(utf8)) w += IsWide(Decode(cp)) ? static_cast<float>(size) : size * 0.5f;
    return w;
}

float FallbackMetrics::LineHeight(int size, FontFace) { return size * 1.2f; }

namespace {
FontMetrics* g_metrics = nullptr;
}

FontMetrics& CurrentFontMetrics() {
    static FallbackMetrics fallback;
    return g_metrics ? *g_metrics : fallback;
}

// The pointer is kept without ownership, so the object must outlive its use; null brings back the
// fallback.
void SetFontMetrics(FontMetrics* metrics) { g_metrics = metrics; }

// ---------------------------------------------------------------- layout

namespace {

// Marks that close a phrase and do not start a line.
bool ClosesText(const std::string& cp) {
    static constexpr std::string_view kClosing[] = {"》", "」", "』", "）", "】", "〉", "〕", "，", "。", "、",
                                                   "！", "？", "：", "；", "…"};
    for (std::string_view c : kClosing)
        if (cp == c) return true;
    return false;
}

// One code point with what line breaking asks about it. The run index leads back to style and
// icon, so glyphs of several runs can stand in one list.
struct Glyph {
    std::string cp;
    int run;
    float width;
    bool space;
    bool newline;
    bool wide;
};

}  // namespace

// Works in four passes: measure the code points, break them into spans, repair a lonely last
// character, then place the runs of each line. Without wrap, maxWidth is ignored and only "\n"
// ends a line.
TextLayout LayoutText(const std::vector<TextRun>& runs, float maxWidth, bool wrap, float lineSpacing,
                      FontMetrics& metrics) {
    std::vector<Glyph> glyphs;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (std::string& cp : SplitCodePoints(runs[r].text)) {
            // Carriage returns take no room; a tab shows as a space.
            if (cp == "\r") continue;
            if (cp == "\t") cp = " ";
            Glyph g;
            g.run = static_cast<int>(r);
            g.newline = cp == "\n";
            g.space = cp == " ";
            g.wide = IsWide(Decode(cp));
            // Code points are measured one at a time, so a line's width is the plain sum of its
            // glyphs and breaking needs no second measurement.
            g.width = g.newline ? 0.0f : metrics.Width(cp, runs[r].size, runs[r].bold, runs[r].face);
            g.cp = std::move(cp);
            glyphs.push_back(std::move(g));
        }

    // Break into lines of glyph index ranges.
    struct LineSpan {
        // Half-open range into glyphs. Spaces dropped at a break and the "\n" itself lie between
        // the end of one span and the begin of the next.
        std::size_t begin, end;
        int sizeRun;           // run giving the size of an empty line
        bool wrapped = false;  // broken for width, not at "\n" or the end
    };
    std::vector<LineSpan> spans;
    std::size_t lineStart = 0;
    float lineWidth = 0;
    std::size_t i = 0;
    auto endLine = [&](std::size_t end, std::size_t next, int sizeRun, bool wrapped = false) {
        spans.push_back({lineStart, end, sizeRun, wrapped});
        lineStart = next;
        lineWidth = 0;
    };
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        if (g.newline) {
            // The run of the "\n" goes along, so that an empty line gets the height of the text
            // around it.
            endLine(i, i + 1, g.run);
            ++i;
            continue;
        }
        if (g.space) {
            // Spaces do not cause a break themselves; they count in the width that the next word
            // is tested against.
            lineWidth += g.width;
            ++i;
            continue;
        }
        // The word starting here: one wide character, or non-space, non-wide characters.
        std::size_t j = i + 1;
        float wordWidth = g.width;
        // An icon goes to a new line with the word it stands before.
        if (!runs[static_cast<std::size_t>(g.run)].icon.empty() && j < glyphs.size() && !glyphs[j].space &&
            !glyphs[j].newline) {
            wordWidth += glyphs[j].width;
            ++j;
        }
        // Looks at the characters and not at the runs, so a colour or size change inside a word
        // does not allow a break there.
        if (!g.wide)
            while (j < glyphs.size() && !glyphs[j].space && !glyphs[j].newline && !glyphs[j].wide) {
                wordWidth += glyphs[j].width;
                ++j;
            }
        // Spaces before the word that the line holds so far.
        float trailing = 0;
        for (std::size_t k = i; k > lineStart && glyphs[k - 1].space; --k) trailing += glyphs[k - 1].width;
        // A line that holds nothing but spaces does not count as filled; breaking there would
        // leave an empty line above the word.
        const bool lineHasText = lineWidth - trailing > 0.0f;
        // The small tolerance absorbs rounding in the sums. With characters of 20 and a limit of
        // 100 the fifth fits at 80 + 20, and the sixth breaks.
        if (wrap && lineHasText && lineWidth + wordWidth > maxWidth + 0.01f) {
            // A closing mark does not start a line: the character before it goes down with it.
            if (g.wide && ClosesText(g.cp) && i >= lineStart + 2 && glyphs[i - 1].wide && !ClosesText(glyphs[i - 1].cp)) --i;
            // Drop the spaces at the break.
            std::size_t end = i;
            while (end > lineStart && glyphs[end - 1].space) --end;
            endLine(end, i, glyphs[i].run, true);
            // The word is not consumed: it is tried again on the new line, which has no text yet,
            // so this branch cannot repeat for it.
            continue;
        }
        if (wrap && wordWidth > maxWidth + 0.01f) {
            // A word longer than a line is cut between characters.
            for (std::size_t k = i; k < j; ++k) {
                // The width check keeps at least one character on a line, even when that character
                // is wider than the limit. At width 10 and a limit of 45, four characters go on
                // each full line.
                if (lineWidth > 0 && lineWidth + glyphs[k].width > maxWidth + 0.01f) endLine(k, k, glyphs[k].run, true);
                lineWidth += glyphs[k].width;
            }
        } else {
            lineWidth += wordWidth;
        }
        i = j;
    }
    // The last line is added even when it is empty, so "a\n" has two lines. Without glyphs the run
    // is -1 and is settled when the line's height is set.
    spans.push_back({lineStart, glyphs.size(), glyphs.empty() ? -1 : glyphs.back().run});
    // A paragraph does not end in one wide character alone on its line ("页" under "《长拳》残"):
    // the line above gives it its last character, or two when that one is a closing mark.
    for (std::size_t k = 1; wrap && k < spans.size(); ++k) {
        LineSpan& last = spans[k];
        LineSpan& above = spans[k - 1];
        // Applies where the line above was broken for width with no space dropped in between, and
        // this line is the end of its paragraph.
        if (!above.wrapped || above.end != last.begin || (k + 1 < spans.size() && last.wrapped)) continue;
        std::size_t end = last.end;
        while (end > last.begin && (glyphs[end - 1].space || glyphs[end - 1].newline)) --end;
        if (end != last.begin + 1 || !glyphs[last.begin].wide || above.end < above.begin + 3) continue;
        std::size_t move = ClosesText(glyphs[above.end - 1].cp) ? 2 : 1;
        // At least two characters must stay above: moving one needs three there, moving two needs
        // four.
        if (above.end < above.begin + move + 2) continue;
        float width = glyphs[last.begin].width;
        bool wide = true;
        for (std::size_t m = above.end - move; m < above.end; ++m) {
            width += glyphs[m].width;
            wide = wide && glyphs[m].wide;
        }
        // Gives up when a moved character is not wide, as that could tear a word apart, or when
        // the longer last line would exceed the limit.
        if (!wide || width > maxWidth + 0.01f) continue;
        // Both borders move by the same amount, so the spans still meet and no character is lost
        // or doubled.
        above.end -= move;
        last.begin -= move;
    }

    TextLayout layout;
    for (const LineSpan& s : spans) {
        TextLine line;
        std::size_t end = s.end;
        while (end > s.begin && glyphs[end - 1].space) --end;  // trailing spaces take no room
        float x = 0;
        for (std::size_t k = s.begin; k < end; ++k) {
            const Glyph& g = glyphs[k];
            if (g.newline) continue;
            const TextRun& run = runs[static_cast<std::size_t>(g.run)];
            // Starts a new placed run when the style changes or the position does not follow on.
            // Source runs of equal style join into one, while an icon glyph stands alone so that
            // it can be drawn as a sprite.
            if (line.runs.empty() || line.runs.back().run.color != run.color || line.runs.back().run.size != run.size ||
                line.runs.back().run.bold != run.bold || line.runs.back().run.face != run.face ||
                line.runs.back().run.icon != run.icon || !run.icon.empty() ||
                line.runs.back().x + line.runs.back().width != x) {
                PlacedRun pr;
                pr.run = {std::string(), run.color, run.size, run.bold, run.face, run.icon};
                pr.x = x;
                line.runs.push_back(std::move(pr));
            }
            line.runs.back().run.text += g.cp;
            line.runs.back().width += g.width;
            x += g.width;
            // The largest size on the line sets its height; among runs of that size the first one
            // gives the face.
            if (run.size > line.maxSize) {
                line.maxSize = run.size;
                line.maxFace = run.face;
            }
        }
        // No visible glyph set a size, as on an empty line. The span's run supplies it, or the
        // first run when there were no glyphs at all.
        if (line.maxSize == 0) {
            int sizeRun = s.sizeRun;
            if (sizeRun < 0 && !runs.empty()) sizeRun = 0;
            line.maxSize = sizeRun >= 0 ? runs[static_cast<std::size_t>(sizeRun)].size : 0;
            if (sizeRun >= 0) line.maxFace = runs[static_cast<std::size_t>(sizeRun)].face;
        }
        line.width = x;
        // With the fallback metrics a size of 30 and a spacing of 1.5 give 30 * 1.2 * 1.5 = 54.
        line.height = line.maxSize > 0 ? metrics.LineHeight(line.maxSize, line.maxFace) * lineSpacing : 0.0f;
        layout.width = std::max(layout.width, line.width);
        layout.height += line.height;
        layout.lines.push_back(std::move(line));
    }
    // No runs means no lines, whereas a run with empty text keeps one line of its own height.
    if (runs.empty()) layout.lines.clear();
    return layout;
}

// ---------------------------------------------------------------- fitting

namespace {

bool Fits(const TextLayout& layout, float maxWidth, float maxHeight) {
    constexpr float kSlack = 0.5f;
    // A height limit of zero or less means no limit. The slack lets 200.4 pass for 200, so
    // rounding does not trigger shrinking.
    return layout.width <= maxWidth + kSlack && (maxHeight <= 0.0f || layout.height <= maxHeight + kSlack);
}

// The runs with their last n code points replaced by an ellipsis.
std::vector<TextRun> CutEnd(std::vector<TextRun> runs, int n) {
    while (n > 0 && !runs.empty()) {
        std::vector<std::string> cps = SplitCodePoints(runs.back().text);
        const int take = std::min<int>(n, static_cast<int>(cps.size()));
        cps.resize(cps.size() - static_cast<std::size_t>(take));
        n -= take;
        // A used-up run is removed while more has to go: "AB" and "CD" less 3 lose "CD" and then
        // "B", which leaves "A…". When the count runs out exactly here the empty run stays, so
        // that the ellipsis still has a style.
        if (cps.empty() && n > 0) {
            runs.pop_back();
            continue;
        }
        std::string kept;
        for (const std::string& cp : cps) kept += cp;
        // No space is left before the ellipsis.
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        runs.back().text = kept;
    }
    if (runs.empty()) return runs;
    runs.back().text += "…";
    return runs;
}

TextLayout Ellipsize(const std::vector<TextRun>& runs, float maxWidth, float maxHeight, bool wrap, float lineSpacing,
                     FontMetrics& metrics) {
    int total = 0;
    for (const TextRun& r : runs) total += CodePointCount(r.text);
    // The longest cut text that fits: fewer code points never make a text wider.
    int lo = 1, hi = total;
    // Starts with everything cut, so there is a result, the ellipsis alone, even if no shorter cut
    // fits.
    TextLayout best = LayoutText(CutEnd(runs, total), maxWidth, wrap, lineSpacing, metrics);
    while (lo <= hi) {
        // Searches for the smallest cut that fits by halving. With 8 code points and 3 as the
        // answer it tries 4 (fits), 2 (too long) and 3 (fits), then stops. Each try is a full
        // layout, so this matters for long texts.
        const int cut = (lo + hi) / 2;
        TextLayout layout = LayoutText(CutEnd(runs, cut), maxWidth, wrap, lineSpacing, metrics);
        if (Fits(layout, maxWidth, maxHeight)) {
            best = std::move(layout);
            hi = cut - 1;
        } else {
            lo = cut + 1;
        }
    }
    return best;
}

}  // namespace

// Tries the cheapest remedy first: the text as it is, then smaller sizes if asked for, and the
// ellipsis last. Without a positive width there is nothing to fit into and the plain layout is
// returned.
TextLayout FitText(const std::vector<TextRun>& runs, float maxWidth, float maxHeight, bool wrap, float lineSpacing,
                   TextFit fit, FontMetrics& metrics) {
    TextLayout layout = LayoutText(runs, maxWidth, wrap, lineSpacing, metrics);
    if (fit == TextFit::Overflow || runs.empty() || maxWidth <= 0.0f || Fits(layout, maxWidth, maxHeight))
        return layout;
    std::vector<TextRun> scaled = runs;
    if (fit == TextFit::Shrink) {
        // Ten steps down to half size; the first that fits wins.
        for (int step = 1; step <= 10; ++step) {
            // Scales from the original sizes, so the rounding of one step does not carry into the
            // next: 30 becomes 28 at the first step and 15 at the tenth. Runs of different sizes
            // shrink together, and none goes below 1.
            const float factor = 1.0f - 0.05f * static_cast<float>(step);
            for (std::size_t i = 0; i < runs.size(); ++i)
                scaled[i].size = std::max(1, static_cast<int>(std::floor(static_cast<float>(runs[i].size) * factor)));
            layout = LayoutText(scaled, maxWidth, wrap, lineSpacing, metrics);
            if (Fits(layout, maxWidth, maxHeight)) return layout;
        }
    }
    // After failed shrinking, scaled holds the half sizes, so the text is both small and cut;
    // otherwise it still has the original sizes.
    return Ellipsize(scaled, maxWidth, maxHeight, wrap, lineSpacing, metrics);
}

}  // namespace engine

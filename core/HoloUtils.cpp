/*
 * Offers stateless helpers for tables, chance, dates, text and 2D geometry around two replaceable
 * process-wide slots, the text loader and the random source. Table reads go through the loader
 * slot and then the CSV parser, and chance helpers draw from the current source, so replacing a
 * slot redirects its users at once. Dates are formatted by shifting a time value to UTC+8 and
 * splitting it with ToCivil. Both setters register a reset that puts the default back.
 */
#include "core/HoloUtils.h"
#include "core/ProcessState.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "core/ColorManager.h"
#include "core/GameError.h"
#include "core/RandomSource.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"

namespace {

// The static inside the function is built on first use, so the order of static initialisation does
// not matter. It is returned by reference so that SetRandomSource can replace it.
std::shared_ptr<RandomSource>& RandomSlot() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>();
    return source;
}

// Default loader: the engine's resource folder.
std::optional<std::string> ReadResourceFile(const std::string& path) { return engine::Resources::LoadText(path); }

HoloUtils::TextLoader& LoaderSlot() {
    static HoloUtils::TextLoader loader = ReadResourceFile;
    return loader;
}

}  // namespace

// Drops the first line as the header and splits the rest at each comma; quotes have no special
// meaning. "id,name\r\n1,a\r\n" gives the single row {"1", "a"}: the empty piece after the last
// newline has one cell and is dropped below.
HoloUtils::CsvRows HoloUtils::ParseCsv(const std::string& text) {
    CsvRows rows;
    std::size_t start = 0;
    bool header = true;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (header) {
            header = false;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::size_t cs = 0;
        while (true) {
            std::size_t ce = line.find(',', cs);
            if (ce == std::string::npos) {
                cells.push_back(line.substr(cs));
                break;
            }
            cells.push_back(line.substr(cs, ce - cs));
            cs = ce + 1;
        }
        // Blank lines and lines without a comma yield one cell and are not rows, so row numbers
        // need not match line numbers in the text.
        if (cells.size() > 1) rows.push_back(std::move(cells));
    }
    return rows;
}

HoloUtils::CsvRows HoloUtils::LoadCsv(const std::string& fileName) { return ParseCsv(LoadCsvText(fileName)); }

// A missing table throws, unlike LoadText, which hands the empty result back to the caller.
std::string HoloUtils::LoadCsvText(const std::string& fileName) {
    auto text = LoaderSlot()("Datas/Csv/" + fileName);
    if (!text) throw GameError("table " + fileName + ": resource \"Datas/Csv/" + fileName + "\" not found");
    return *text;
}

std::optional<std::string> HoloUtils::LoadText(const std::string& path) { return LoaderSlot()(path); }

// Maps "Datas/Csv/Item" to "<folder>/Item.csv"; a path without that prefix gives nothing.
HoloUtils::TextLoader HoloUtils::TableFolderLoader(std::string folder) {
    return [folder = std::move(folder)](const std::string& path) -> std::optional<std::string> {
        const std::string prefix = "Datas/Csv/";
        if (path.rfind(prefix, 0) != 0) return std::nullopt;
        return engine::ReadFileText(folder + "/" + path.substr(prefix.size()) + ".csv");
    };
}

void HoloUtils::SetTextLoader(TextLoader loader) {
    ProcessState::OnReset(&LoaderSlot(), [] { SetTextLoader(nullptr); });
    LoaderSlot() = loader ? std::move(loader) : TextLoader(ReadResourceFile);
}

// `rate` is a percentage. Values at or beyond the two ends are decided without a draw, so they do
// not advance the random sequence.
bool HoloUtils::IsInRate(int rate) {
    if (rate <= 0) return false;
    if (rate >= 100) return true;
    return rate >= Random().NextInt(1, 100);
}

int HoloUtils::Range(int min, int max) { return Random().NextInt(min, max); }

// Works in whole tenths: 0.5 to 2.0 becomes a draw between 5 and 20, divided by 10. Bounds are cut
// toward zero to a tenth first, so 1.25 counts as 1.2.
float HoloUtils::Range(float min, float max) {
    const int a = static_cast<int>(min * 10.0f);
    const int b = static_cast<int>(max * 10.0f);
    return static_cast<float>(Random().NextInt(a, b)) / 10.0f;
}

// Fetch the source anew for each use: SetRandomSource may release the object behind an earlier
// reference.
RandomSource& HoloUtils::Random() { return *RandomSlot(); }

void HoloUtils::SetRandomSource(std::shared_ptr<RandomSource> source) {
    ProcessState::OnReset(&RandomSlot(), [] { SetRandomSource(nullptr); });
    RandomSlot() = source ? std::move(source) : std::make_shared<SeededRandomSource>();
}

namespace {

// Eight hours in seconds.
constexpr std::int64_t kUtc8Offset = 28800;

struct CivilTime {
    std::int64_t year;
    int month, day, hour, minute, second;
};

// Proleptic Gregorian date and time of Unix seconds (UTC), valid for the whole 64-bit day range.
CivilTime ToCivil(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rem = seconds % 86400;
    // Division truncates toward zero, so times before 1970 need a borrowed day: -1 becomes day -1
    // with 86399 seconds, that is 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Counts days from 1 March of year 0, which puts the leap day at the end of each counted year.
    // An era is 400 years, or 146097 days. For day 0, z is 719468, era 4, doe 135080, yoe 369, doy
    // 306 and mp 10, which gives 1 January 1970.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0 to February as 11; each run of five has 153 days.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the counted year that began the March before, hence the extra
    // one.
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {y, m, d, static_cast<int>(rem / 3600), static_cast<int>(rem / 60 % 60), static_cast<int>(rem % 60)};
}

std::string Pad2(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

std::string YmdOf(const CivilTime& c) {
    return std::to_string(c.year) + "/" + Pad2(c.month) + "/" + Pad2(c.day);
}

// Minimum and maximum tables share one index, the level's number: index 0 pairs 20 with 100.
// GetRange, GetRecover and GetConsume all read this pair of tables, so an edit changes all three.
constexpr int kRangeMin[9] = {20, 50, 60, 100, 150, 200, 300, 600, 1000};
constexpr int kRangeMax[9] = {100, 150, 300, 500, 750, 1000, 1500, 2000, 3000};
constexpr int kXiuweiMin[9] = {100, 500, 800, 1000, 1500, 2000, 3000, 5000, 10000};
constexpr int kXiuweiMax[9] = {2000, 8000, 15000, 20000, 30000, 50000, 100000, 200000, 500000};

std::pair<int, int> LevelPair(Level level, const int (&mins)[9], const int (&maxs)[9]) {
    const int i = ToInt(level);
    // Guards the array access; an invalid level yields {0, 0}.
    if (!IsValidLevel(i)) return {0, 0};
    return {mins[i], maxs[i]};
}

// Decodes the next UTF-8 code point at pos; a malformed byte counts as one code point of its own value.
char32_t NextCodePoint(const std::string& s, std::size_t& pos) {
    if (const auto sequence = engine::DecodeUtf8(s, pos)) {
        pos += sequence->length;
        return sequence->codePoint;
    }
    // Advancing by one byte even on malformed input is what lets the callers' loops end.
    return static_cast<unsigned char>(s[pos++]);
}

}  // namespace

// Here `rate` is a fraction, so 0.25 means 25 percent, while the int overload takes 25. The
// argument's type picks the scale: 1 is one percent, 1.0f is a hundred. Fractions below one
// percent round down to no chance.
bool HoloUtils::IsInRate(float rate) {
    const int p = static_cast<int>(std::floor(rate * 100.0f));
    if (p <= 0) return false;
    return p >= Random().NextInt(1, 100);
}

// Draws from 0 to total - 1 and draws again on a duplicate, keeping the order of drawing. The
// check up front matters because the loop could never find more distinct values than exist. The
// closer `count` is to `total`, the more draws are wasted.
std::vector<int> HoloUtils::GetMultipleNumber(int count, int total) {
    if (count > total)
        throw GameError("GetMultipleNumber: " + std::to_string(count) + " distinct numbers below " +
                        std::to_string(total) + " do not exist");
    std::vector<int> picked;
    while (static_cast<int>(picked.size()) < count) {
        const int v = Range(0, total - 1);
        if (std::find(picked.begin(), picked.end(), v) == picked.end()) picked.push_back(v);
    }
    return picked;
}

// Picks from a square around the centre, not a circle, in the tenth steps of Range; the centre's z
// is dropped.
engine::Vector3 HoloUtils::RandomPoint(engine::Vector3 centre, float range) {
    const float x = Range(centre.x - range, centre.x + range);
    const float y = Range(centre.y - range, centre.y + range);
    return {x, y, 0.0f};
}

// Packs the UTC+8 date into decimal digits, 5 March 2024 becoming 20240305, so that later dates
// compare greater. Time 0 gives 19700101.
int HoloUtils::TimeToDateInt(std::int64_t time) {
    const CivilTime c = ToCivil(time + kUtc8Offset);
    return static_cast<int>(c.year * 10000 + c.month * 100 + c.day);
}

// Shifts the clock so that the fixed UTC+8 used by Date and YmdString shows the device's local
// time. The result equals Unix time only where the local offset is eight hours; on a device set to
// UTC it is 28800 less.
std::int64_t HoloUtils::Time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(now) + static_cast<std::int64_t>(local.tm_gmtoff) - kUtc8Offset;
}

std::string HoloUtils::Date(std::int64_t time) {
    const CivilTime c = ToCivil(time + kUtc8Offset);
    return YmdOf(c) + " " + Pad2(c.hour) + ":" + Pad2(c.minute) + ":" + Pad2(c.second);
}

std::string HoloUtils::Date() { return Date(Time()); }

std::string HoloUtils::YmdString(std::int64_t time) { return YmdOf(ToCivil(time + kUtc8Offset)); }

std::string HoloUtils::YmdString() { return YmdString(Time()); }

// Drops the fraction and leaves out parts that are zero: 90061 gives "1天1小时1分钟1秒", 3600 gives
// "1小时", and anything under a second gives "".
std::string HoloUtils::TimeFormat(float seconds) {
    const auto t = static_cast<std::int64_t>(seconds);
    std::string out;
    if (t >= 86400) out += std::to_string(t / 86400) + "天";
    if (t % 86400 / 3600 > 0) out += std::to_string(t % 86400 / 3600) + "小时";
    if (t % 3600 / 60 > 0) out += std::to_string(t % 3600 / 60) + "分钟";
    if (t % 60 > 0) out += std::to_string(t % 60) + "秒";
    return out;
}

// Minutes are not carried into hours: 75 gives "01 : 15" and 3700 gives "61 : 40". Below 600
// seconds the minutes have one digit and get a leading zero.
std::string HoloUtils::TimeCountdown(float seconds) {
    const auto t = static_cast<std::int64_t>(seconds);
    const std::int64_t minutes = t / 60;
    const std::int64_t secs = t % 60;
    return (t < 600 ? "0" : "") + std::to_string(minutes) + " : " + (secs < 10 ? "0" : "") + std::to_string(secs);
}

// Only a total above the base value is wrapped in the colour tag; an equal or lower one stays
// plain.
std::string HoloUtils::AttrValueText(int allAttr, int baseAttr) {
    const std::string text = std::to_string(allAttr);
    return baseAttr < allAttr ? "<color=#85FF79>" + text + "</color>" : text;
}

// Takes the Level9 colour when count1 falls short of count2 and the Level2 colour when it is equal
// or more.
std::string HoloUtils::CountShow(int count1, int count2) {
    const Level level = count1 < count2 ? Level::Level9 : Level::Level2;
    return "<color=" + ColorManager::Instance().LevelColorHtml(level) + ">" + std::to_string(count1) + "</color>" +
           " / " + std::to_string(count2);
}

// `scale` replaces the alpha, it does not multiply it.
RgbaColor HoloUtils::ColorAlpha(RgbaColor color, float scale) {
    color.a = scale;
    return color;
}

// Cuts rather than rounds to one decimal: 12345 gives 12 tenths and "1.2w", 19999 gives "1.9w",
// 20000 gives "2w". Negative values take the first return and stay unshortened.
std::string HoloUtils::FormatValue(int value) {
    if (value < 10000) return std::to_string(value);
    const int tenths = value / 1000;
    const int whole = tenths / 10;
    const int frac = tenths % 10;
    return std::to_string(whole) + (frac ? "." + std::to_string(frac) : "") + "w";
}

// Pads the digits to three and puts the sign in front, so -7 gives "-007". Widening first gives
// the smallest int a representable absolute value.
std::string HoloUtils::NumFormatPad(int value) {
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    const std::string padded = digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits;
    return value < 0 ? "-" + padded : padded;
}

void HoloUtils::StringArrayToList(const std::string& str, std::vector<int>& list) {
    list.clear();
    if (str.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = str.find('#', start);
        const std::string cell = str.substr(start, end == std::string::npos ? std::string::npos : end - start);
        char* stop = nullptr;
        // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
        // reject a good cell.
        errno = 0;
        const long v = std::strtol(cell.c_str(), &stop, 10);
        // The empty test is needed because strtol reads "" as 0 with `stop` at the terminator;
        // "1#" therefore throws. The list then still holds the cells read before the bad one.
        if (cell.empty() || *stop != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
            throw GameError("StringArrayToList: \"" + cell + "\" in \"" + str + "\" is not an integer");
        list.push_back(static_cast<int>(v));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Measures display width, not characters: code points from 0x4E00 to 0x9FBB count 2, others 1, so
// "a中" is 3. Truncation counts 2 for everything above 128, so the two widths can differ for the
// same text.
int HoloUtils::StringLength(const std::string& str) {
    int width = 0;
    for (std::size_t pos = 0; pos < str.size();) {
        const char32_t cp = NextCodePoint(str, pos);
        width += (cp >= 0x4E00 && cp <= 0x9FBB) ? 2 : 1;
    }
    return width;
}

bool HoloUtils::IsUtf8(std::string_view text) { return engine::IsValidUtf8(text); }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which is one per character in
// valid text; malformed text is not detected.
std::size_t HoloUtils::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

namespace {

// Every Unicode white-space character in UTF-8: the ASCII controls and space, next line, no-break
// space, ogham space, the en quad to hair space, line and paragraph separators, narrow no-break,
// medium mathematical and ideographic space.
constexpr std::array<std::string_view, 25> kWhiteSpaces = {
    " ",            "\t",           "\n",           "\r",           "\v",           "\f",           "\xC2\x85",
    "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84",
    "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

}  // namespace

// Strips one whole white-space sequence at a time until neither end matches; white space inside
// the text stays. The lambdas hold `text` by reference, so each call sees the shortened view.
std::string HoloUtils::TrimWhiteSpace(std::string_view text) {
    auto leading = [&text] {
        for (std::string_view space : kWhiteSpaces)
            if (text.starts_with(space)) return space.size();
        return std::size_t{0};
    };
    auto trailing = [&text] {
        for (std::string_view space : kWhiteSpaces)
            if (text.ends_with(space)) return space.size();
        return std::size_t{0};
    };
    while (std::size_t n = leading()) text.remove_prefix(n);
    while (std::size_t n = trailing()) text.remove_suffix(n);
    return std::string(text);
}

std::string HoloUtils::Truncation(const std::string& str, int len) {
    if (str.empty() || len <= 0) return "";
    int width = 0;
    for (std::size_t pos = 0; pos < str.size();) {
        const char32_t cp = NextCodePoint(str, pos);
        width += cp > 128 ? 2 : 1;
        // `pos` is already past the character that reached the limit, so that character is kept
        // whole and the width may exceed `len` by one: "中中中" with 3 returns two characters.
        if (width >= len) return str.substr(0, pos);
    }
    return str;
}

std::pair<int, int> HoloUtils::GetRange(Level level) { return LevelPair(level, kRangeMin, kRangeMax); }
std::pair<int, int> HoloUtils::GetRecover(Level level) { return LevelPair(level, kRangeMin, kRangeMax); }
std::pair<int, int> HoloUtils::GetConsume(Level level) { return LevelPair(level, kRangeMin, kRangeMax); }
std::pair<int, int> HoloUtils::GetXiuwei(Level level) { return LevelPair(level, kXiuweiMin, kXiuweiMax); }

engine::Vector3 HoloUtils::Bezier(float t, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    const float x = u * u * a.x + 2.0f * u * t * b.x + t * t * c.x;
    const float y = u * u * a.y + 2.0f * u * t * b.y + t * t * c.y;
    return {x, y, 0.0f};
}

// Returns the direction from `from` to `to` as a z rotation in degrees: right is 0, up 90, left
// 180, down 270. Equal points skip the atan2 and give 180, the same as left.
engine::Vector3 HoloUtils::VectorRotationAngle(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    float angle = 0.0f;
    if (d.x != 0.0f || d.y != 0.0f) {
        // Signed angle from d to (-1, 0), counter-clockwise positive.
        const float cross = d.x * 0.0f - d.y * -1.0f;
        const float dot = d.x * -1.0f + d.y * 0.0f;
        angle = std::atan2(cross, dot) * 180.0f / static_cast<float>(M_PI);
    }
    return {0.0f, 0.0f, 180.0f - angle};
}

// Compares squares to avoid a square root; a point exactly at `range` counts as inside.
bool HoloUtils::InRange(engine::Vector2 a, engine::Vector2 b, float range) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy <= range * range;
}


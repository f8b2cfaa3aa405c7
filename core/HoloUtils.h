#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/Level.h"
#include "engine/Types.h"

class RandomSource;
namespace engine {
class Component;
class Object;
}  // namespace engine

// Shared static utilities: the CSV reader, the random rolls of all game rules, UTC+8 dates,
// rich-text formatters and per-Level value ranges.
class HoloUtils {
public:
    HoloUtils() = delete;

    using CsvRows = std::vector<std::vector<std::string>>;
    // Reads a text resource by path without extension ("Datas/Csv/Item"); nullopt when missing.
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

    // Splits a table text into rows: "\n" lines, header dropped, "," cells, one-cell lines skipped,
    // one trailing "\r" per line stripped.
    static CsvRows ParseCsv(const std::string& text);
    // Loads "Datas/Csv/" + fileName through the text loader and parses it; throws GameError when missing.
    static CsvRows LoadCsv(const std::string& fileName);
    // The raw text of "Datas/Csv/" + fileName through the text loader; throws GameError when missing.
    static std::string LoadCsvText(const std::string& fileName);
    // Replaces the resource text loader (the engine installs its own; tests point it at fixtures).
    static void SetTextLoader(TextLoader loader);
    // A loader of the tables in one folder: "Datas/Csv/<name>" is <folder>/<name>.csv, and any
    // other path is missing.
    static TextLoader TableFolderLoader(std::string folder);
    // The raw text of a resource through the text loader; nullopt when missing (table checks
    // use it to report file line numbers).
    static std::optional<std::string> LoadText(const std::string& path);

    // Percentage roll: false at <= 0, true at >= 100 (neither draws), else rate >= Range(1, 100).
    static bool IsInRate(int rate);
    // Uniform integer from min to max, both included.
    static int Range(int min, int max);
    // Uniform value in steps of 0.1 between trunc(min*10)/10 and trunc(max*10)/10.
    static float Range(float min, float max);

    // The source behind every roll; never null. Tests install a scripted one.
    static RandomSource& Random();
    // Replaces the source (nullptr restores a freshly seeded default).
    static void SetRandomSource(std::shared_ptr<RandomSource> source);

    // Percentage roll of a fraction: p = floor(rate * 100); true when p > 0 and p >= Range(1, 100).
    static bool IsInRate(float rate);
    // count distinct uniform integers from 0 to total - 1, in draw order; count > total is an error.
    static std::vector<int> GetMultipleNumber(int count, int total);
    // A point with x and y uniform within +-range of the centre's (Range(float) steps), z = 0.
    static engine::Vector3 RandomPoint(engine::Vector3 centre, float range);

    // The UTC+8 calendar date of Unix seconds as yyyyMMdd; 16:00:00 UTC is already the next day.
    static int TimeToDateInt(std::int64_t time);
    // The device clock's local time minus 1970-01-01 08:00:00, in whole seconds.
    static std::int64_t Time();
    // UTC+8 "yyyy/MM/dd HH:mm:ss" of Unix seconds.
    static std::string Date(std::int64_t time);
    // Date of Time().
    static std::string Date();
    // UTC+8 "yyyy/MM/dd" of Unix seconds.
    static std::string YmdString(std::int64_t time);
    // YmdString of Time().
    static std::string YmdString();
    // Whole seconds as "N天N小时N分钟N秒", each part only when above zero; 0 gives "".
    static std::string TimeFormat(float seconds);
    // Whole minutes and seconds as "MM : SS" (minutes zero-padded below 10, seconds below 10).
    static std::string TimeCountdown(float seconds);

    // The engine screen's height in a design space 1080 units wide: height * 1080 / width, truncated.
    static int ScreenHeight();

    // allAttr as text, in "<color=#85FF79>" when it is above baseAttr.
    static std::string AttrValueText(int allAttr, int baseAttr);
    // count1 in the Level9 colour when below count2, else Level2, then " / " and count2.
    static std::string CountShow(int count1, int count2);
    // The colour with its alpha replaced by scale.
    static RgbaColor ColorAlpha(RgbaColor color, float scale);
    // Below 10000 the plain number; else (value / 1000) / 10 in shortest decimal form + "w".
    static std::string FormatValue(int value);
    // The number zero-padded to three digits.
    static std::string NumFormatPad(int value);
    // The "#"-separated integers of str into a new list; "" gives an empty list. Throws GameError on a bad number.
    static void StringArrayToList(const std::string& str, std::vector<int>& list);
    // Display width: 2 per character from U+4E00 to U+9FBB, 1 for any other.
    static int StringLength(const std::string& str);
    // Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
    static bool IsUtf8(std::string_view text);
    // The number of code points of well-formed UTF-8 text.
    static std::size_t CodePointCount(std::string_view text);
    // The shortest prefix whose width reaches len (characters above code 128 count 2), or the whole string.
    static std::string Truncation(const std::string& str, int len);
    // The text without the Unicode white space at either end (the ideographic space a Chinese input
    // method types included); what players type into names and codes goes through this.
    static std::string TrimWhiteSpace(std::string_view text);

    // Manuscript range, heal and cost values (min, max) of a Level; (0, 0) outside Level1..Level9.
    static std::pair<int, int> GetRange(Level level);
    static std::pair<int, int> GetRecover(Level level);
    static std::pair<int, int> GetConsume(Level level);
    // Manuscript cultivation (min, max) of a Level; (0, 0) outside Level1..Level9.
    static std::pair<int, int> GetXiuwei(Level level);

    // Quadratic Bezier point of a, b, c at t clamped to 0..1, z = 0.
    static engine::Vector3 Bezier(float t, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    // Euler angles (0, 0, z) of the rotation 180 - signed angle from (to - from) to (-1, 0), degrees.
    static engine::Vector3 VectorRotationAngle(engine::Vector2 from, engine::Vector2 to);
    // True when the squared distance of a and b is at most range squared.
    static bool InRange(engine::Vector2 a, engine::Vector2 b, float range);

    // Destroys the children of parent at once, first child first (the count is taken once).
    static void DestroyAllChildren(engine::Object* parent);
    // True for a missing object or one that has been destroyed.
    static bool IsNull(const engine::Object* object);
    // True for a missing component or one that has been destroyed (with its object).
    static bool IsNull(const engine::Component* component);
};

#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RandomSource;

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
    // Replaces the resource text loader (the engine installs its own; tests point it at fixtures).
    static void SetTextLoader(TextLoader loader);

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
};

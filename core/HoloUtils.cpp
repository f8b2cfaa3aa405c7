#include "core/HoloUtils.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/GameError.h"
#include "core/RandomSource.h"

namespace {

std::shared_ptr<RandomSource>& RandomSlot() {
    static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandomSource>();
    return source;
}

// Default loader: the Resources folder named by JH_RESOURCES, else the source tree's.
std::optional<std::string> ReadResourceFile(const std::string& path) {
    const char* env = std::getenv("JH_RESOURCES");
    const std::string root = env && *env ? env : JH_RESOURCES_DIR;
    for (const char* ext : {".csv", ".txt", ".json", ""}) {
        std::ifstream in(root + "/" + path + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

HoloUtils::TextLoader& LoaderSlot() {
    static HoloUtils::TextLoader loader = ReadResourceFile;
    return loader;
}

}  // namespace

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
        if (cells.size() > 1) rows.push_back(std::move(cells));
    }
    return rows;
}

HoloUtils::CsvRows HoloUtils::LoadCsv(const std::string& fileName) {
    auto text = LoaderSlot()("Datas/Csv/" + fileName);
    if (!text) throw GameError("table " + fileName + ": resource \"Datas/Csv/" + fileName + "\" not found");
    return ParseCsv(*text);
}

void HoloUtils::SetTextLoader(TextLoader loader) {
    LoaderSlot() = loader ? std::move(loader) : TextLoader(ReadResourceFile);
}

bool HoloUtils::IsInRate(int rate) {
    if (rate <= 0) return false;
    if (rate >= 100) return true;
    return rate >= Random().NextInt(1, 100);
}

int HoloUtils::Range(int min, int max) { return Random().NextInt(min, max); }

float HoloUtils::Range(float min, float max) {
    const int a = static_cast<int>(min * 10.0f);
    const int b = static_cast<int>(max * 10.0f);
    return static_cast<float>(Random().NextInt(a, b)) / 10.0f;
}

RandomSource& HoloUtils::Random() { return *RandomSlot(); }

void HoloUtils::SetRandomSource(std::shared_ptr<RandomSource> source) {
    RandomSlot() = source ? std::move(source) : std::make_shared<SeededRandomSource>();
}

/*
 * Wraps numbers and names in rich-text colour tags and parses hex colour strings into engine
 * colours. The signed HP, MP, damage and poison texts have three layers: the string form calls the
 * Append form, which runs the Write form on a stack buffer, where a sign rule yields a Number and
 * WriteTagged puts the tag around it. Other texts go through Tag or AppendTag, which take text of
 * any length. The colour fields are filled by Init, run from the constructor.
 */
#include "core/ColorManager.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Colours of the battle numbers.
constexpr std::string_view kHealHtml = "#40FF72";
constexpr std::string_view kDamageHtml = "#FF4540";
constexpr std::string_view kMpGainHtml = "#64F3DF";
constexpr std::string_view kMpLossHtml = "#6468F3";
constexpr std::string_view kPoisonHtml = "#9A44FF";

// Appends the text in a colour tag; a short tag is put together on the stack and appended at once.
void AppendTag(std::string& out, std::string_view html, std::string_view text) {
    constexpr std::string_view open = "<color=";
    constexpr std::string_view close = "</color>";
    char buffer[96];
    // The fixed parts take 7 + 1 + 8 = 16 characters, so with a seven-character colour a text of
    // up to 73 bytes fits the buffer. Longer text is appended piece by piece and gives the same
    // result.
    const std::size_t size = open.size() + html.size() + 1 + text.size() + close.size();
    if (size > sizeof buffer) {
        out.append(open).append(html).append(">").append(text).append(close);
        return;
    }
    char* p = buffer;
    auto put = [&p](std::string_view piece) {
        std::memcpy(p, piece.data(), piece.size());
        p += piece.size();
    };
    put(open);
    put(html);
    *p++ = '>';
    put(text);
    put(close);
    out.append(buffer, size);
}

// The text in a colour tag, built with one allocation.
std::string Tag(std::string_view html, std::string_view text) {
    std::string tagged;
    tagged.reserve(std::string_view("<color=></color>").size() + html.size() + text.size());
    AppendTag(tagged, html, text);
    return tagged;
}

// Appends a writer's text to a new string.
template <typename Write>
std::string Written(Write write) {
    std::string text;
    write(text);
    return text;
}

// A number written into a buffer of its own, without a string.
class Number {
public:
    // The value in decimal, after the sign character when one is given.
    Number(long long value, char sign) {
        // to_chars writes the minus of a negative value itself, so the sign rules pass a sign only
        // for values of zero or above. The longest value has 19 digits and a sign, 20 characters,
        // which fits the 24 of _text.
        char* p = _text;
        if (sign) *p++ = sign;
        _size = static_cast<std::size_t>(std::to_chars(p, std::end(_text), value).ptr - _text);
    }
    operator std::string_view() const { return {_text, _size}; }
    operator std::string() const { return std::string(_text, _size); }

    // Writes the number in a colour tag of seven characters ("#RRGGBB") into out, with room for
    // ColorManager::kNumberTextMax characters; returns the size written. The pieces are copied at
    // fixed sizes, so only the number's own length is known at run time.
    std::size_t WriteTagged(char* out, std::string_view html) const;

private:
    // Zero-filled because WriteTagged copies the whole array, including the part after the digits.
    // There is no terminator to rely on; _size alone marks the end.
    char _text[24]{};
    std::size_t _size = 0;
};

// Sign rule of heal, damage and MP numbers: "+" before values >= 0 when signed, else the magnitude.
Number SignedPlus(int value, bool hasSymbol) {
    // Widened to long long before taking the magnitude, since that of the smallest int,
    // 2147483648, does not fit an int.
    if (!hasSymbol) return Number(std::llabs(static_cast<long long>(value)), 0);
    return Number(value, value >= 0 ? '+' : 0);
}

// Sign rule of poison numbers: "-" before values >= 0 when signed, so a loss given as positive reads as one.
Number SignedMinus(int value, bool hasSymbol) {
    if (!hasSymbol) return Number(std::llabs(static_cast<long long>(value)), 0);
    // 5 and -5 both give "-5": the first gets its minus here, the second from to_chars. A sign
    // passed for negative values too would print two.
    return Number(value, value >= 0 ? '-' : 0);
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::size_t kHtml = 7;

std::size_t Number::WriteTagged(char* out, std::string_view html) const {
    // 7 + 7 + 1 + 24 + 8 = 47. A change to the tag text or to the size of _text stops the build
    // here until kNumberTextMax follows, because callers size their buffers by it.
    static_assert(kOpen.size() + kHtml + 1 + sizeof _text + kClose.size() == ColorManager::kNumberTextMax);
    std::memcpy(out, kOpen.data(), kOpen.size());
    // Exactly seven characters are read whatever the size of the view, so html must not be
    // shorter.
    std::memcpy(out + kOpen.size(), html.data(), kHtml);
    out[kOpen.size() + kHtml] = '>';
    char* number = out + kOpen.size() + kHtml + 1;
    // All 24 bytes are copied and the closing tag is then laid over the unused tail, so this order
    // matters. For "+12" the number starts at offset 15, the closing tag at 18, and 26 is
    // returned, though bytes up to offset 38 were written. That is why out needs the full room
    // even for short numbers.
    std::memcpy(number, _text, sizeof _text);
    std::memcpy(number + _size, kClose.data(), kClose.size());
    return static_cast<std::size_t>(number + _size + kClose.size() - out);
}

// Appends what a Write… number form writes, put together on the stack and appended at once.
template <typename Write>
void AppendWritten(std::string& out, Write write) {
    char buffer[ColorManager::kNumberTextMax];
    out.append(buffer, write(buffer));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

ColorManager::ColorManager() { Init(); }

// The fields are parsed once here, while the level colours stay as text for use in tags. A
// mistyped field literal would raise no error: HtmlToColor would give a fully transparent colour.
void ColorManager::Init() {
    _level1 = "#FFFFFF";
    _level2 = "#85FF79";
    _level3 = "#6BE7E6";
    _level4 = "#335DDB";
    _level5 = "#7C37EB";
    _level6 = "#D73DF5";
    _level7 = "#E2A432";
    _level8 = "#FCFD59";
    _level9 = "#FF3D3E";
    _beibaoNavNormal = "#7D6D52";
    _beibaoNavSelected = "#B78252";
    DefaultText = HtmlToColor("#C1C1CD");
    DefaultBtn = HtmlToColor("#303C4A");
    NavNormal = HtmlToColor("#7D6D52");
    NavSelected = HtmlToColor("#B78252");
    zhenfaNormalColor = HtmlToColor("#21232F");
    zhenfaSelectedColor = HtmlToColor("#4A3037");
    PointColor = HtmlToColor("#8E1F16");
    RecoverColor = HtmlToColor("#85FF79");
    promptNormalColor = HtmlToColor("#FAEAC0");
    promptNormalBorderColor = HtmlToColor("#52380C");
    promptErrorColor = HtmlToColor("#4F0800");
    promptErrorBorderColor = HtmlToColor("#8C0A00");
    ActorActionColor = HtmlToColor("#1A5743");
    EnemyActionColor = HtmlToColor("#571A1A");
    BuffUpColor = HtmlToColor("#45FF4B");
    BUffDownColor = HtmlToColor("#FF5C41");
}

std::string ColorManager::LevelColorHtml(Level level) const {
    switch (level) {
        case Level::Level2: return _level2;
        case Level::Level3: return _level3;
        case Level::Level4: return _level4;
        case Level::Level5: return _level5;
        case Level::Level6: return _level6;
        case Level::Level7: return _level7;
        case Level::Level8: return _level8;
        case Level::Level9: return _level9;
        default: return _level1;
    }
}

RgbaColor ColorManager::LevelColor(Level level) const { return HtmlToColor(LevelColorHtml(level)); }

RgbaColor ColorManager::HtmlToColor(const std::string& html) {
    const RgbaColor clear{0.0f, 0.0f, 0.0f, 0.0f};
    // Only 6 or 8 digits pass, an even count, so the reads of html[i + 1] and html[i + 2] in the
    // loop stay inside the string.
    if ((html.size() != 7 && html.size() != 9) || html[0] != '#') return clear;
    // Alpha starts at 255 so that the six-digit form comes out opaque; the eight-digit form
    // overwrites it.
    int channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < html.size(); i += 2) {
        const int hi = HexDigit(html[i + 1]);
        const int lo = HexDigit(html[i + 2]);
        if (hi < 0 || lo < 0) return clear;
        // With "#303C4A", i runs through 0, 2 and 4 and stores 48, 60 and 74, so red becomes 48 /
        // 255, about 0.19.
        channels[i / 2] = hi * 16 + lo;
    }
    return {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

std::string ColorManager::HpText(int hp) const {
    return Written([&](std::string& out) { AppendHpText(out, hp); });
}

void ColorManager::AppendHpText(std::string& out, int hp) const {
    AppendWritten(out, [&](char* b) { return WriteHpText(b, hp); });
}

std::string ColorManager::MpText(int mp) const {
    return Written([&](std::string& out) { AppendMpText(out, mp); });
}

void ColorManager::AppendMpText(std::string& out, int mp) const {
    AppendWritten(out, [&](char* b) { return WriteMpText(b, mp); });
}

// The temporary Number converts to a view into itself, which stays valid until Tag returns because
// temporaries live to the end of the full expression.
std::string ColorManager::HpValueText(int hp, bool hasSymbol) const { return Tag(kHealHtml, SignedPlus(hp, hasSymbol)); }

std::string ColorManager::DamageText(int hp, bool hasSymbol) const {
    return Written([&](std::string& out) { AppendDamageText(out, hp, hasSymbol); });
}

void ColorManager::AppendDamageText(std::string& out, int hp, bool hasSymbol) const {
    AppendWritten(out, [&](char* b) { return WriteDamageText(b, hp, hasSymbol); });
}

std::string ColorManager::MpValueText(int mp, bool hasSymbol) const { return Tag(kMpGainHtml, SignedPlus(mp, hasSymbol)); }

std::string ColorManager::MpDamageText(int mp, bool hasSymbol) const {
    return Written([&](std::string& out) { AppendMpDamageText(out, mp, hasSymbol); });
}

void ColorManager::AppendMpDamageText(std::string& out, int mp, bool hasSymbol) const {
    AppendWritten(out, [&](char* b) { return WriteMpDamageText(b, mp, hasSymbol); });
}

std::string ColorManager::DuText(int duDamage, bool hasSymbol) const {
    return Written([&](std::string& out) { AppendDuText(out, duDamage, hasSymbol); });
}

void ColorManager::AppendDuText(std::string& out, int duDamage, bool hasSymbol) const {
    AppendWritten(out, [&](char* b) { return WriteDuText(b, duDamage, hasSymbol); });
}

// Zero counts as healing: 0 gives "+0" and 12 gives "+12" in the heal colour, while -25 gives
// "-25" in the damage colour.
std::size_t ColorManager::WriteHpText(char* out, int hp) const {
    return SignedPlus(hp, true).WriteTagged(out, hp < 0 ? kDamageHtml : kHealHtml);
}

std::size_t ColorManager::WriteMpText(char* out, int mp) const {
    return SignedPlus(mp, true).WriteTagged(out, mp < 0 ? kMpLossHtml : kMpGainHtml);
}

std::size_t ColorManager::WriteDamageText(char* out, int hp, bool hasSymbol) const {
    return SignedPlus(hp, hasSymbol).WriteTagged(out, kDamageHtml);
}

std::size_t ColorManager::WriteMpDamageText(char* out, int mp, bool hasSymbol) const {
    return SignedPlus(mp, hasSymbol).WriteTagged(out, kMpLossHtml);
}

std::size_t ColorManager::WriteDuText(char* out, int duDamage, bool hasSymbol) const {
    return SignedMinus(duDamage, hasSymbol).WriteTagged(out, kPoisonHtml);
}

// These four print the plain value: no plus is added, and a negative number keeps its minus.
// DuDamage repeats the colour of kPoisonHtml, so a new shade has to be set in both places.
std::string ColorManager::WgDamage(int value) const { return Tag("#FF6D43", std::to_string(value)); }
std::string ColorManager::NgDamage(int value) const { return Tag("#44C9FF", std::to_string(value)); }
std::string ColorManager::DuDamage(int value) const { return Tag("#9A44FF", std::to_string(value)); }
std::string ColorManager::ConsumeDamage(int value) const { return Tag("#4482FF", std::to_string(value)); }
std::string ColorManager::HpColor(const std::string& s) const { return Tag("#40FF72", s); }
std::string ColorManager::MpColor(const std::string& s) const { return Tag("#64F3DF", s); }
std::string ColorManager::NormalEquipAttrColor(const std::string& s) const { return Tag("#1DFF4A", s); }
std::string ColorManager::RandomEquiptAttrColor(const std::string& s) const { return Tag("#1CFFED", s); }
std::string ColorManager::IdentifyEquiptAttrColor(const std::string& s) const { return Tag("#FF1C82", s); }
std::string ColorManager::SlotEquipAttrColor(const std::string& s) const { return Tag("#FFD21C", s); }
std::string ColorManager::QianghuaEquiptAttrColor(const std::string& s) const { return Tag("#FF771C", s); }

std::string ColorManager::QianghuaLevelColor(const std::string& content, int level) const {
    Level colour = Level::Level2;
    // Tested from the highest threshold down, because a level of 11 also meets the lower ones.
    // Level 7 fails 11 and 9, meets 6 and takes the Level5 colour; 2 or a negative level keeps
    // Level2.
    if (level >= 11) colour = Level::Level9;
    else if (level >= 9) colour = Level::Level6;
    else if (level >= 6) colour = Level::Level5;
    else if (level >= 3) colour = Level::Level3;
    return "<color=" + LevelColorHtml(colour) + ">" + content + "</color>";
}

std::string ColorManager::BuffTypeText(int buffType, const std::string& buffName) const {
    return Written([&](std::string& out) { AppendBuffTypeText(out, buffType, buffName); });
}

void ColorManager::AppendBuffTypeText(std::string& out, int buffType, std::string_view buffName) const {
    AppendTag(out, BuffTypeHtml(buffType), buffName);
}

std::string_view ColorManager::BuffTypeHtml(int buffType) {
    constexpr int kPoison = 107;  // 中毒: a debuff value shown in the poison colour
    // Checked before the range test, since 107 would otherwise get the colour for 100 and above.
    // The views returned point at literals, so they stay valid for the whole run.
    if (buffType == kPoison) return kPoisonHtml;
    return buffType < 100 ? "#FFF04E" : "#FF4E65";
}

std::string ColorManager::PurifyText(const std::string& buffName) const {
    return Written([&](std::string& out) { AppendPurifyText(out, buffName); });
}

void ColorManager::AppendPurifyText(std::string& out, std::string_view buffName) const {
    out.append("<color=#7FFF4E>解除").append(buffName).append("</color>");
}

std::string ColorManager::AgainTypeText(const std::string& againName) const {
    return Written([&](std::string& out) { AppendAgainTypeText(out, againName); });
}

void ColorManager::AppendAgainTypeText(std::string& out, std::string_view againName) const {
    // The whole name must match byte for byte, so the caller's text needs the same encoding as
    // these literals. A new coloured kind needs its own line here; without one it reaches the
    // plain append.
    if (againName == "连击") return AppendTag(out, "#DEC114", againName);
    if (againName == "连斩") return AppendTag(out, "#DE13B0", againName);
    if (againName == "反击") return AppendTag(out, "#1387DE", againName);
    if (againName == "反震") return AppendTag(out, "#FF8247", againName);
    out.append(againName);
}

const std::string& ColorManager::RebornText() const {
    // Built on the first call and kept until the program ends, so callers get a reference without
    // a new string each time; the four texts below work the same way.
    static const std::string text = "<color=#43FF5D>复活</color>";
    return text;
}
const std::string& ColorManager::ContainedText() const {
    static const std::string text = "<color=#A6A6A6>无法行动</color>";
    return text;
}
const std::string& ColorManager::DodgeText() const {
    static const std::string text = "<color=#FFF45E>闪避</color>";
    return text;
}
const std::string& ColorManager::BuquText() const {
    static const std::string text = "<color=#FF3669>奋战</color>";
    return text;
}
const std::string& ColorManager::MeihuoingText() const {
    static const std::string text = "<color=#FB67BA>受到魅惑</color>";
    return text;
}

std::string ColorManager::GenderHtml(Gender gender) const { return gender == Gender::男 ? "#1AD0E6" : "#FF6CC5"; }

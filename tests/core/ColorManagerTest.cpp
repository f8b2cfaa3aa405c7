/*
 * Pins down the exact rich-text strings and colours that ColorManager produces. The number texts
 * are checked in two forms, one returning a string and one writing into a caller's buffer, and the
 * two have to agree. The remaining tests cover the colour bands of strengthening levels, the
 * fallback for an unknown level and the parsing of HTML colours.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/ColorManager.h"

namespace {

TEST(ColorTexts, BuildersMatchTheirTags) {
    const ColorManager& cm = ColorManager::Instance();
    // A Write… form's text as it lands in room of exactly the size it promises.
    auto written = [](auto write) {
        // The buffer has no spare room, and the string is built from the returned length, so the
        // writer needs no closing zero.
        char room[ColorManager::kNumberTextMax];
        return std::string(room, write(room));
    };
    struct Case { std::string got, expected; };
    // Zero counts as a gain and gets a plus sign. Where a builder takes a flag, the number's own
    // sign is dropped: DuText gives "-12" for both 12 and -12 when the flag is true, and "12" for
    // -12 when it is false. The INT_MIN rows guard the magnitude 2147483648, which does not fit in
    // an int and so cannot come from plain negation. An AgainTypeText name without a colour, such
    // as "左右互博", comes back untagged.
    const Case cases[] = {
        {cm.HpText(-25), "<color=#FF4540>-25</color>"},
        {cm.HpText(0), "<color=#40FF72>+0</color>"},
        {cm.HpText(30), "<color=#40FF72>+30</color>"},
        {cm.MpText(-4), "<color=#6468F3>-4</color>"},
        {cm.MpText(4), "<color=#64F3DF>+4</color>"},
        {cm.DuText(12, true), "<color=#9A44FF>-12</color>"},
        {cm.DuText(-12, true), "<color=#9A44FF>-12</color>"},
        {cm.DuText(-12, false), "<color=#9A44FF>12</color>"},
        {cm.DamageText(-7, false), "<color=#FF4540>7</color>"},
        {cm.HpValueText(-7, false), "<color=#40FF72>7</color>"},
        {cm.WgDamage(-3), "<color=#FF6D43>-3</color>"},
        {cm.NgDamage(5), "<color=#44C9FF>5</color>"},
        {cm.DuDamage(5), "<color=#9A44FF>5</color>"},
        {cm.ConsumeDamage(5), "<color=#4482FF>5</color>"},
        {cm.SlotEquipAttrColor("x"), "<color=#FFD21C>x</color>"},
        {cm.IdentifyEquiptAttrColor("x"), "<color=#FF1C82>x</color>"},
        {cm.BuffTypeText(107, "中毒"), "<color=#9A44FF>中毒</color>"},
        {cm.BuffTypeText(108, "散功"), "<color=#FF4E65>散功</color>"},
        {cm.BuffTypeText(8, "聚气"), "<color=#FFF04E>聚气</color>"},
        {cm.PurifyText("中毒"), "<color=#7FFF4E>解除中毒</color>"},
        {cm.AgainTypeText("连斩"), "<color=#DE13B0>连斩</color>"},
        {cm.AgainTypeText("反震"), "<color=#FF8247>反震</color>"},
        {cm.AgainTypeText("左右互博"), "左右互博"},
        {cm.MeihuoingText(), "<color=#FB67BA>受到魅惑</color>"},
        {cm.GenderHtml(Gender::男), "#1AD0E6"},
        {cm.GenderHtml(Gender::女), "#FF6CC5"},
        {written([&](char* out) { return cm.WriteHpText(out, -25); }), cm.HpText(-25)},
        {written([&](char* out) { return cm.WriteHpText(out, 30); }), cm.HpText(30)},
        {written([&](char* out) { return cm.WriteMpText(out, -4); }), cm.MpText(-4)},
        {written([&](char* out) { return cm.WriteDamageText(out, -7, false); }), cm.DamageText(-7, false)},
        {written([&](char* out) { return cm.WriteMpDamageText(out, 9, true); }), cm.MpDamageText(9, true)},
        {written([&](char* out) { return cm.WriteDuText(out, 12, true); }), cm.DuText(12, true)},
        {written([&](char* out) { return cm.WriteHpText(out, INT_MIN); }), "<color=#FF4540>-2147483648</color>"},
        {written([&](char* out) { return cm.WriteDuText(out, INT_MIN, false); }), "<color=#9A44FF>2147483648</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(ColorTexts, StrengtheningLevelColours) {
    const ColorManager& cm = ColorManager::Instance();
    struct Case { int level; Level colour; };
    // The levels sit at the edges of the bands: 3 and 5 share one colour, 6 and 8 the next, 9 and
    // 10 another, and 11 jumps to Level9.
    for (const Case& c : {Case{2, Level::Level2}, Case{3, Level::Level3}, Case{5, Level::Level3}, Case{6, Level::Level5},
                          Case{8, Level::Level5}, Case{9, Level::Level6}, Case{10, Level::Level6},
                          Case{11, Level::Level9}}) {
        EXPECT_EQ(cm.QianghuaLevelColor("甲", c.level), "<color=" + cm.LevelColorHtml(c.colour) + ">甲</color>")
            << c.level;
    }
}

TEST(ColorValues, LevelsFallBackAndHtmlParses) {
    const ColorManager& cm = ColorManager::Instance();
    EXPECT_EQ(cm.LevelColorHtml(Level::Level9), "#FF3D3E");
    // 12 lies outside the known levels and falls back to white.
    EXPECT_EQ(cm.LevelColorHtml(static_cast<Level>(12)), "#FFFFFF");
    EXPECT_EQ(cm.LevelColor(Level::Level2), (RgbaColor{0x85 / 255.0f, 1.0f, 0x79 / 255.0f, 1.0f}));
    // In the eight-digit form the last pair is alpha: 80 is 128 of 255.
    EXPECT_EQ(ColorManager::HtmlToColor("#FF000080"), (RgbaColor{1.0f, 0.0f, 0.0f, 128 / 255.0f}));
    // An empty text, a missing '#', a non-hex digit and the three-digit short form each give
    // transparent black and no exception.
    for (const char* bad : {"", "FF0000", "#GG0000", "#FFF"})
        EXPECT_EQ(ColorManager::HtmlToColor(bad), (RgbaColor{0, 0, 0, 0})) << bad;
    EXPECT_EQ(cm.promptErrorBorderColor, ColorManager::HtmlToColor("#8C0A00"));
}

}  // namespace

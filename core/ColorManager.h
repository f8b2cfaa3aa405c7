#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Color.h"
#include "core/Gender.h"
#include "core/Level.h"
#include "core/Singleton.h"

// Every colour of the game by name and the rich-text colour tag builders.
class ColorManager : public Singleton<ColorManager> {
public:
    // Sets every colour field.
    void Init();

    // The level's "#RRGGBB"; a value outside Level2..Level9 gives the Level1 colour.
    std::string LevelColorHtml(Level level) const;
    // The same colour as a colour value.
    RgbaColor LevelColor(Level level) const;
    // The colour of "#RRGGBB" (or "#RRGGBBAA"); text that does not parse gives (0, 0, 0, 0).
    static RgbaColor HtmlToColor(const std::string& beibaoColor);

    // Below 0 the damage form, else the heal form, both signed.
    std::string HpText(int hp) const;
    // Appends HpText(hp) to out.
    void AppendHpText(std::string& out, int hp) const;
    // Below 0 the MP-loss form, else the MP-gain form, both signed.
    std::string MpText(int mp) const;
    // Appends MpText(mp) to out.
    void AppendMpText(std::string& out, int mp) const;
    // The number in the heal colour; with hasSymbol "+" before values >= 0, else the absolute value.
    std::string HpValueText(int hp, bool hasSymbol) const;
    // The number in the damage colour, signed as HpValueText.
    std::string DamageText(int hp, bool hasSymbol) const;
    // Appends DamageText(hp, hasSymbol) to out.
    void AppendDamageText(std::string& out, int hp, bool hasSymbol) const;
    // The number in the MP-gain colour, signed as HpValueText.
    std::string MpValueText(int mp, bool hasSymbol) const;
    // The number in the MP-loss colour, signed as HpValueText.
    std::string MpDamageText(int mp, bool hasSymbol) const;
    // Appends MpDamageText(mp, hasSymbol) to out.
    void AppendMpDamageText(std::string& out, int mp, bool hasSymbol) const;
    // The number in the poison colour; with hasSymbol "-" before values >= 0, else the absolute value.
    std::string DuText(int duDamage, bool hasSymbol) const;
    // Appends DuText(duDamage, hasSymbol) to out.
    void AppendDuText(std::string& out, int duDamage, bool hasSymbol) const;
    // The most characters one of the Write… number forms below writes.
    static constexpr std::size_t kNumberTextMax = 47;
    // Write forms of the number texts above, for a caller that gathers a line itself: the text
    // goes to out, which has room for kNumberTextMax characters, and its size is returned.
    std::size_t WriteHpText(char* out, int hp) const;
    std::size_t WriteMpText(char* out, int mp) const;
    std::size_t WriteDamageText(char* out, int hp, bool hasSymbol) const;
    std::size_t WriteMpDamageText(char* out, int mp, bool hasSymbol) const;
    std::size_t WriteDuText(char* out, int duDamage, bool hasSymbol) const;
    std::string WgDamage(int value) const;       // outer damage number
    std::string NgDamage(int value) const;       // inner damage number
    std::string DuDamage(int value) const;       // poison damage number
    std::string ConsumeDamage(int value) const;  // MP cost number
    std::string HpColor(const std::string& s) const;                  // text in the heal colour
    std::string MpColor(const std::string& s) const;                  // text in the MP colour
    std::string NormalEquipAttrColor(const std::string& s) const;     // base equipment attribute line
    std::string RandomEquiptAttrColor(const std::string& s) const;    // random attribute line
    std::string IdentifyEquiptAttrColor(const std::string& s) const;  // identified attribute line
    std::string SlotEquipAttrColor(const std::string& s) const;       // socketed-gem line
    std::string QianghuaEquiptAttrColor(const std::string& s) const;  // strengthening line
    // content in the colour of a strengthening level (>=11 Level9, 9-10 Level6, 6-8 Level5, 3-5 Level3, else Level2).
    std::string QianghuaLevelColor(const std::string& content, int level) const;
    // A buff's name (buffName, its enum member name) coloured by kind: poison (107) purple,
    // values below 100 yellow, from 100 on red.
    std::string BuffTypeText(int buffType, const std::string& buffName) const;
    // Appends BuffTypeText(buffType, buffName) to out.
    void AppendBuffTypeText(std::string& out, int buffType, std::string_view buffName) const;
    // The colour of BuffTypeText's tag for the kind ("#RRGGBB").
    static std::string_view BuffTypeHtml(int buffType);
    // "解除" + the buff's name in the purification colour.
    std::string PurifyText(const std::string& buffName) const;
    // Appends PurifyText(buffName) to out.
    void AppendPurifyText(std::string& out, std::string_view buffName) const;
    // A follow-up kind's name coloured for 连击, 连斩, 反击, 反震; any other name is returned bare.
    std::string AgainTypeText(const std::string& againName) const;
    // Appends AgainTypeText(againName) to out.
    void AppendAgainTypeText(std::string& out, std::string_view againName) const;
    const std::string& RebornText() const;     // "复活"
    const std::string& ContainedText() const;  // "无法行动"
    const std::string& DodgeText() const;      // "闪避"
    const std::string& BuquText() const;       // "奋战"
    const std::string& MeihuoingText() const;  // "受到魅惑"
    // "#1AD0E6" for 男, "#FF6CC5" for any other value.
    std::string GenderHtml(Gender gender) const;

    RgbaColor DefaultText;              // texts of unchosen navigation buttons, empty rows
    RgbaColor DefaultBtn;               // image of an unchosen bottom navigation button
    RgbaColor NavNormal;                // unchosen filter tab
    RgbaColor NavSelected;              // chosen filter tab and navigation button
    RgbaColor zhenfaNormalColor;        // empty cell of a range grid
    RgbaColor zhenfaSelectedColor;      // marked cell of a range grid
    RgbaColor PointColor;
    RgbaColor RecoverColor;
    RgbaColor promptNormalColor;        // normal toast background
    RgbaColor promptNormalBorderColor;  // normal toast border and text
    RgbaColor promptErrorColor;         // error toast background
    RgbaColor promptErrorBorderColor;   // error toast border
    RgbaColor ActorActionColor;         // turn-order portrait of a party member
    RgbaColor EnemyActionColor;         // turn-order portrait of an enemy
    RgbaColor BuffUpColor;
    RgbaColor BUffDownColor;

private:
    friend class Singleton<ColorManager>;
    ColorManager();

    std::string _level1, _level2, _level3, _level4, _level5, _level6, _level7, _level8, _level9;
    std::string _beibaoNavNormal, _beibaoNavSelected;
};

/*
 * Draws the battle screen through the offscreen SDL renderer and checks it in two ways. One test
 * leads a staged battle through its visible states and saves a picture of each; the other compares
 * frames drawn in part with the same frames drawn whole. Both share a fixture that supplies the
 * renderer and keeps a raw pointer to it for reading pixels. A saved picture is checked just for
 * its file size, so a wrong layout does not fail the test. Without a CJK font there is no renderer
 * and both tests skip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BattleScreenSupport.h"
#include "core/ColorManager.h"
#include "core/ItemShowWindow.h"
#include "screens/battle/PillToRoleWindow.h"
#include "engine/SdlRenderer.h"

namespace {
using namespace battle_screen_test;

// The battle screen drawn offscreen at phone size, or at $JH_SHOT_SIZE ("1080x1920"); the
// pictures land in $JH_SHOT_DIR, else in "jianghu-shots" under the system's temporary folder.
class BattleScreenShots : public BattleScreen {
protected:
    // Returns null when no CJK font is found, which leaves sdl null too, so a test has to check
    // for one or the other before it draws.
    std::unique_ptr<engine::Renderer> MakeRenderer() override {
        if (engine::SdlRenderer::FindCjkFont().empty()) return nullptr;
        engine::SdlRenderer::Options options;
        options.offscreen = true;
        options.width = 540;
        options.height = 960;
        // An unset or empty variable keeps 540x960. sscanf may fill the width and then stop, as
        // with "1080", so a bad size puts both sides back and not just the one that failed.
        if (const char* size = std::getenv("JH_SHOT_SIZE"); size && *size)
            if (std::sscanf(size, "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 || options.height <= 0)
                options.width = 540, options.height = 960;
        auto renderer = std::make_unique<engine::SdlRenderer>(options);
        // The pointer is taken before ownership passes to the caller; sdl never deletes the
        // renderer.
        sdl = renderer.get();
        return renderer;
    }
    engine::SdlRenderer* sdl = nullptr;
    // Saves the current picture under the given name, creating the folder first. file_size throws
    // when the file is missing, so a picture that was not written ends the test with an exception,
    // while one of 1000 bytes or less fails the check and lets the test go on.
    void Shot(const std::string& name) {
        const char* env = std::getenv("JH_SHOT_DIR");
        const std::filesystem::path folder =
            env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path() / "jianghu-shots";
        std::filesystem::create_directories(folder);
        const std::string file = (folder / name).string();
        driver->Screenshot(file);
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
    }
};

TEST_F(BattleScreenShots, ABattleInProgressPausedThePillPickerAndTheLoot) {
    if (engine::SdlRenderer::FindCjkFont().empty()) GTEST_SKIP() << "no CJK font installed";
    BattleGrid actors{};
    BattleGrid enemies{};
    const char* names[] = {"少侠", "苏轻眉", "铁牛", "柳白", "唐小七"};
    // Grid cell for each name in order: names[0] goes to cell 4, so actors[4] further down is the
    // first role.
    const int cells[] = {4, 0, 2, 7, 6};
    for (int i = 0; i < 5; ++i) {
        actors[static_cast<std::size_t>(cells[i])] = MakeRole(names[i], Camp::我方, 800 + 100 * i, 120);
        actors[static_cast<std::size_t>(cells[i])]->Gender = i % 2 ? Gender::女 : Gender::男;
    }
    const char* foes[] = {"山贼", "山贼头目", "恶犬", "寨主"};
    // i * 2 + 1 puts the four foes in cells 1, 3, 5 and 7.
    for (int i = 0; i < 4; ++i) enemies[static_cast<std::size_t>(i * 2 + 1)] = MakeRole(foes[i], Camp::敌方, 600, 40);
    actors[4]->Buffs.push_back(std::make_shared<Buff>(Buff{BuffType::强攻, 10, 0, 3}));
    actors[4]->Buffs.push_back(std::make_shared<Buff>(Buff{BuffType::中毒, 0, 20, 2}));
    BeginCustom(actors, enemies);
    window->SetDungeonTitle("松林");
    window->SetProgress(0.66f);
    window->ShowLog("<size=32><color=red>!!!</color>出现敌人：山贼(Lv1) 山贼头目(Lv3) 恶犬(Lv2) 寨主(Lv5)</size>\n", false);
    // True while at least one pooled damage text is on screen. The list can hold idle texts, hence
    // the test of both the object and its text component.
    const auto textInFlight = [] {
        for (DamageItem* text : DamagePool::Instance().DamageShowItems)
            if (text->GameObject()->ActiveInHierarchy() && text->TextField()->Enabled()) return true;
        return false;
    };
    // Both conditions must hold in the same frame, or the picture could miss the floating numbers.
    ASSERT_TRUE(FramesUntil([&] { return Battle().Round() >= 2 && textInFlight(); }));
    // Every colour the log and the item names take, in the log's own face and size.
    const ColorManager& colors = ColorManager::Instance();
    std::string grades;
    // The shown grade starts at 1 but the enum value at 0, so "1品" takes the colour of value 0 and
    // "9品" that of value 8.
    for (int level = 1; level <= 9; ++level)
        grades += "<color=" + colors.LevelColorHtml(static_cast<Level>(level - 1)) + ">" + std::to_string(level) + "品</color> ";
    window->ShowLog(grades + "\n" + colors.WgDamage(7261) + " " + colors.NgDamage(532) + " " + colors.DuDamage(40) + " " +
                        colors.ConsumeDamage(25) + " " + colors.MpDamageText(18, true) + " " + colors.MpValueText(30, true) +
                        " " + colors.HpValueText(90, true) + " " + colors.DuText(12, true) + "\n",
                    false);
    driver->Frames(1);
    Shot("battle_screen_battle.png");

    driver->Tap(Path("Message/PauseBtn"));
    driver->Frames(20);  // one second of the overlay's pulse
    Shot("battle_screen_paused.png");

    for (int id : {30001, 30005}) GameManager::Instance().AddItem(id, 3);
    actors[4]->Hp = 300;
    window->PillSelect(30005);
    driver->Frames(1);
    Shot("battle_screen_pills.png");
    window->PillToRole()->Hide();

    // RewardItems returns a reference, so this replaces the battle's own loot. It has to come
    // before Jiesuan for the loot picture to show these three.
    Battle().RewardItems() = {ItemManager::Instance().CreateNewItem(10002, 1), ItemManager::Instance().CreateNewItem(30001, 3),
                              ItemManager::Instance().CreateNewItem(20026, 1)};
    window->Jiesuan();
    driver->Frames(1);
    Shot("battle_screen_loot.png");

    // The equipment pop-up over the loot: the piece's icon in the frame of its quality beside its name.
    auto piece = std::dynamic_pointer_cast<EquipItem>(Battle().RewardItems().front());
    // The cast gives null if the first reward, item 10002, is not equipment.
    ASSERT_NE(piece, nullptr);
    piece->itemLevel = Level::Level5;
    WindowManager::Instance().EquipShow(*piece);
    driver->Frames(1);
    Shot("battle_screen_item_show.png");
}

}  // namespace

// The battle playing on, drawn each frame from the kept last frame: floating numbers rise, panels
// shake, bars and the log change, and every frame has the pixels of the same frame drawn whole.
TEST_F(BattleScreenShots, KeptFramesOfAPlayingBattleMatchFramesDrawnWhole) {
    if (!sdl) GTEST_SKIP() << "no CJK font installed";
    BattleGrid actors{};
    BattleGrid enemies{};
    for (int i = 0; i < 9; i += 2) {
        actors[static_cast<std::size_t>(i)] = MakeRole("侠客" + std::to_string(i), Camp::我方, 3000, 90);
        enemies[static_cast<std::size_t>(i)] = MakeRole("山贼" + std::to_string(i), Camp::敌方, 3000, 60);
    }
    BeginCustom(actors, enemies);
    // Gives the renderer a first frame to keep before the loop starts.
    app->RenderNow();
    int partial = 0;
    for (int frame = 0; frame < 150; ++frame) {
        driver->Frames(1);
        app->RenderNow();
        // The count belongs to the latest render, so it is read before the whole redraw below. 540
        // x 960 is 518400 pixels; anything less means a part was kept.
        if (sdl->LastFrameDrawnPixels() < 540LL * 960) ++partial;
        const std::vector<std::uint32_t> kept = sdl->Pixels();
        // No driver step lies between the two renders, so both show the same moment of the battle.
        sdl->SetRetained(true);  // forgets the kept frame: the next one is drawn whole
        app->RenderNow();
        const std::vector<std::uint32_t> whole = sdl->Pixels();
        ASSERT_EQ(kept.size(), whole.size());
        // kept.size() stands for "no difference" and also keeps the search going; the first
        // mismatch ends it. Index 1085 would be reported as pixel (5, 2).
        std::size_t firstDiff = kept.size();
        for (std::size_t i = 0; i < kept.size() && firstDiff == kept.size(); ++i)
            if (kept[i] != whole[i]) firstDiff = i;
        ASSERT_EQ(firstDiff, kept.size()) << "frame " << frame << ": pixel (" << firstDiff % 540 << ", "
                                          << firstDiff / 540 << ") differs";
    }
    // If each frame were drawn whole, the comparison above would pass without testing anything;
    // this makes sure that partial drawing really took place.
    EXPECT_GT(partial, 50) << "a playing battle changes a part of the screen in most frames";
    std::printf("%d of 150 frames drawn in part\n", partial);
}

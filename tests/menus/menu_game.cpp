/*
 * Starts and ends the fixture game around each menu test, and collects the texts that the menus
 * draw through MenuTextLog.
 */
#include "menu_game.h"

#include "menus/config_screen.h"
#include "menus/ending.h"
#include "menus/high_scores.h"
#include "menus/stage_select.h"
#include "menus/title_menu.h"
#include "support/fixture_game.h"

#include <filesystem>
#include <fstream>
#include <iterator>

void MenuGame::SetUp()
{
    dir = MakeTempDir("menus");
    ASSERT_TRUE(MakeFixtureGame(dir));
    // These globals outlive a game, so they are put back by hand before the new one starts.
    TitleMenu = TitleMenuState{};
    ConfigScreen = ConfigScreenState{};
    HighScoreStep = 0;
    EndingStep = 0;
    StageSelectCursor = 0;
    ASSERT_EQ(StartHeadlessGame(dir), ExitOrderly);
    MenuTextLog = &drawn;
}

void MenuGame::TearDown()
{
    // The log points into this fixture, so it is detached before the fixture goes away.
    MenuTextLog = nullptr;
    EndGame();
    // Leaves the game's directory before deleting it, so the process keeps a valid working
    // directory.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void MenuGame::Press(int mask)
{
    RunFrameWith(mask);
    RunFrameWith(0);
}

std::vector<DrawnText> MenuGame::TextsOfFrame(int mask)
{
    drawn.clear();
    RunFrameWith(mask);
    return drawn;
}

const DrawnText* TextAt(const std::vector<DrawnText>& texts, int x, int y)
{
    for (const DrawnText& text : texts) {
        if (text.x == x && text.y == y) return &text;
    }
    return nullptr;
}

std::string ReadFileBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

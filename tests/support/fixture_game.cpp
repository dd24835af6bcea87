/*
 * Writes a minimal game directory and drives the game in it without a window. A test usually takes
 * a directory from MakeTempDir, fills it with MakeFixtureGame, enters it through StartHeadlessGame
 * and then steps frames with RunFrameWith. Starting the game changes the working directory of the
 * whole process and does not restore it, so relative paths mean something else afterwards.
 */
#include "support/fixture_game.h"

#include "adventure/scenario_player.h"
#include "app/game.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/resource_registry.h"
#include "core/sequence.h"
#include "defs/common_file_table.h"
#include "stage/action_flow.h"
#include "support/bmp_writer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

std::string MakeTempDir(const std::string& name)
{
    std::string pattern = (fs::temp_directory_path() / ("tessaroon-" + name + "-XXXXXX")).string();
    // mkdtemp replaces the six X characters in place, so the string itself holds the final path
    // afterwards. An empty result means no directory was made.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The title family: plain shapes, enough to see every menu screen's layout.
// Black is the transparent colour, so each item and cursor cell has a black margin.
static bool WriteTitlePictures(const std::string& dir)
{
    const std::string title = dir + "/graphic/title/";
    // Draws stacked cells, each with a black margin at its top, bottom and left, and adds 30 to
    // the blue per cell so that items can be told apart. With 200 rows and 40-row cells the blue
    // of the selected bars runs 20, 50, 80, 110, 140; a fill blue above 135 would wrap in the
    // fifth cell.
    const auto bar = [](int cellHeight, Rgb fill) {
        return [cellHeight, fill](int x, int y) {
            const int inCell = y % cellHeight;
            const bool margin = inCell < 4 || inCell >= cellHeight - 4 || x < 4;
            return margin ? Rgb{0, 0, 0} : Rgb{fill.r, fill.g, static_cast<uint8_t>(fill.b + (y / cellHeight) * 30)};
        };
    };
    const auto arrow = [](int x, int y) {
        const int inCell = y % 32;
        // The half-height shrinks with x, from 14 at x = 4 down to a single row at x = 30, so the
        // arrow points right. The picture holds three such cells, with green at 120, 180 and 240.
        const bool inside = x >= 4 && std::abs(inCell - 16) < (32 - x) / 2;
        return inside ? Rgb{255, static_cast<uint8_t>(120 + (y / 32) * 60), 40} : Rgb{0, 0, 0};
    };
    bool ok = WriteBmp(title + "Title.bmp", 640, 480, [](int x, int y) {
        return Rgb{20, static_cast<uint8_t>(30 + y / 8), static_cast<uint8_t>(60 + x / 10)};
    });
    ok = ok && WriteBmp(title + "modeSelect.bmp", 192, 200, bar(40, {255, 220, 20}));
    ok = ok && WriteBmp(title + "modeUnSelect.bmp", 192, 200, bar(40, {110, 110, 100}));
    ok = ok && WriteBmp(title + "hi-score.bmp", 320, 64, bar(64, {200, 60, 160}));
    ok = ok && WriteBmp(title + "cursor.bmp", 32, 96, arrow);
    ok = ok && WriteBmp(title + "config.bmp", 640, 480, [](int x, int y) {
        return Rgb{10, static_cast<uint8_t>(40 + y / 6), static_cast<uint8_t>(30 + x / 16)};
    });
    ok = ok && WriteBmp(title + "settings.bmp", 640, 480, [](int x, int y) {
        return Rgb{30, static_cast<uint8_t>(30 + y / 6), static_cast<uint8_t>(40 + x / 16)};
    });
    return ok;
}

bool MakeFixtureGame(const std::string& dir)
{
    std::error_code error;
    // An existing directory is not an error here, so the fixture can be written over an earlier
    // one.
    fs::create_directories(fs::path(dir) / "data", error);
    if (error) return false;

    CommonFileTable table;
    // Lists 0 and 4 stay empty. The paths below must match the pictures written further down,
    // apart from the sound, which has no file.
    table.lists.resize(6);
    table.lists[1] = {"graphic/Adventure/bg/room.bmp"};
    table.lists[2] = {"graphic/Adventure/stand/hero.bmp"};
    table.lists[3] = {"graphic/face/hero.bmp"};
    table.lists[5] = {"sound/missing.mp3"};
    std::string message;
    if (!WriteCommonFileTable(dir + "/data/CmnFileDat.dat", table, message)) return false;

    const auto solid = [](Rgb c) { return [c](int, int) { return c; }; };
    bool ok = WriteBmp(dir + "/graphic/system/Fade.bmp", 640, 480, solid({0, 0, 0}));
    ok = ok && WriteBmp(dir + "/graphic/Adventure/bg/room.bmp", 640, 480, [](int x, int y) {
             // Dividing keeps the gradients within a byte: 639 / 3 is 213 and 479 / 2 is 239.
             return Rgb{static_cast<uint8_t>(x / 3), static_cast<uint8_t>(y / 2), 120};
         });
    ok = ok && WriteBmp(dir + "/graphic/Adventure/stand/hero.bmp", 64, 128, solid({200, 80, 60}));
    ok = ok && WriteBmp(dir + "/graphic/face/hero.bmp", 96, 96, solid({250, 210, 170}));
    ok = ok && WriteBmp(dir + "/graphic/title/Ending.bmp", 640, 480, solid({30, 30, 90}));
    ok = ok && WriteTitlePictures(dir);
    return ok;
}

int StartHeadlessGame(const std::string& dir, unsigned seed)
{
    // Has to precede StartGame, since the fixture's file names are relative to the game directory.
    // This overload throws if the directory cannot be entered.
    fs::current_path(dir);
    PlatformConfig config;
    config.backend = PlatformBackend::Headless;
    config.randomSeed = seed;
    return StartGame(config);
}

bool RunFrameWith(int mask, bool escape)
{
    // The input is set first so that it is in place for the frame that follows.
    SetScriptedInput(mask, escape);
    return RunFrame();
}

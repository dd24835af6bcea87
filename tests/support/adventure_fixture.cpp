/*
 * Prepares the files and input that story-scene tests need. MakeAdventureFixtureGame starts from
 * the plain fixture game and adds flat-coloured pictures, a common file table and two music
 * tracks. A test then builds pages with FixturePage, stores them with WriteScenarioFile and steps
 * through them with PressButtons.
 */
#include "support/adventure_fixture.h"

#include "defs/common_file_table.h"
#include "defs/definition_file.h"
#include "platform/platform.h"
#include "support/bmp_writer.h"
#include "support/fixture_game.h"
#include "support/wav_writer.h"

namespace {

Rgb ToRgb(FixtureColour c)
{
    return {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)};
}

bool WritePictures(const std::string& dir)
{
    const Rgb black{0, 0, 0};
    // Each later write runs only if the ones before it succeeded, so the first failure is what
    // gets returned.
    bool ok = WriteBmp(dir + "/graphic/system/AdvMessageBoad.bmp", 608, 120,
                       [](int, int) { return ToRgb(BoardColour); });
    // Black is left out when drawn with transparency: only the mark shows.
    ok = ok && WriteBmp(dir + "/graphic/system/pushNext.bmp", 608, 120, [black](int x, int y) {
             // The mark covers 20 x 15 pixels of the picture. IndicatorMarkX and IndicatorMarkY in
             // the header name a point on it in screen coordinates, so moving it means changing
             // them too.
             const bool mark = x >= 570 && x < 590 && y >= 95 && y < 110;
             return mark ? ToRgb(IndicatorColour) : black;
         });
    ok = ok && WriteBmp(dir + "/graphic/Adventure/stand/rival.bmp", 64, 128, [](int x, int) {
             return ToRgb(x < 32 ? RivalLeftColour : RivalRightColour);
         });
    return ok;
}

} // namespace

bool MakeAdventureFixtureGame(const std::string& dir)
{
    if (!MakeFixtureGame(dir) || !WritePictures(dir)) return false;
    CommonFileTable table;
    // Lists 0 and 4 stay empty, but the others must keep their positions because each list is
    // found by its index.
    table.lists.resize(6);
    table.lists[1] = {"graphic/Adventure/bg/room.bmp"};
    table.lists[2] = {"graphic/Adventure/stand/hero.bmp", "graphic/Adventure/stand/rival.bmp"};
    table.lists[3] = {"graphic/face/hero.bmp"};
    table.lists[5] = {"sound/missing.mp3"};
    std::string error;
    if (!WriteCommonFileTable(dir + "/data/CmnFileDat.dat", table, error)) return false;
    // The tracks hold WAV tones despite their mp3 names.
    return WriteToneWav(dir + "/sound/music/theme.mp3", 1000) && WriteToneWav(dir + "/sound/music/other.mp3", 1000);
}

bool WriteScenarioFile(const std::string& dir, int index, const ScenarioDef& scenario)
{
    std::string error;
    // The index is written without padding, so 3 gives AdvScenario3.dat. The error text is dropped
    // and only success or failure is reported.
    return WriteDefinitionFile(dir + "/data/AdvScenario" + std::to_string(index) + ".dat", scenario, error);
}

ScenarioPage FixturePage(const std::string& music, const std::u16string& text)
{
    ScenarioPage page;
    page.background = "room";
    page.face = "hero";
    page.music = music;
    page.text = Utf16ToSjis(text);
    return page;
}

void PressButtons(int buttons)
{
    // The empty frame releases whatever an earlier call left down, so pressing the same button
    // twice in a row counts as two presses. Each call therefore runs two frames.
    RunFrameWith(0);
    RunFrameWith(buttons);
}

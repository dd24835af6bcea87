/*
 * Drives the configuration screen through whole game frames and checks what it leaves behind: the
 * live button masks, the difficulty divisor, the play mode, the texts drawn and the bytes of
 * Config.dat. The fixture starts a new game for each test and runs one frame on the screen with
 * nothing pressed, so the next mask counts as a new press. Tests often write ConfigScreen.row
 * directly instead of walking the cursor there, then send a button to act on that row. Bindings
 * and difficulty change in memory at once; the save and cancel rows decide whether the file or the
 * memory wins.
 */
#include "menu_game.h"

#include "core/game_state.h"
#include "core/input.h"
#include "core/language_choice.h"
#include "core/saved_data.h"
#include "core/settings_file.h"
#include "menus/config_screen.h"
#include "menus/title_menu.h"
#include "platform/platform.h"
#include "support/fixture_game.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int D = ButtonDown;
constexpr int U = ButtonUp;
constexpr int L = ButtonLeft;
constexpr int R = ButtonRight;

// Config.dat as the game writes it: ten masks and the difficulty, little-endian.
std::string ConfigBytes(std::vector<int> masks, int difficulty)
{
    // The vector was passed by value, so the caller's masks stay as they were. The difficulty
    // becomes the eleventh value, which makes 44 bytes from ten masks.
    masks.push_back(difficulty);
    std::string bytes;
    for (int value : masks) {
        // Shifts as unsigned and keeps the low eight bits of each step, lowest byte first: 0x100
        // becomes 00 01 00 00.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<unsigned>(value) >> (8 * i)));
    }
    return bytes;
}

// The default masks in the order of the file: entry i is 0x10 << i, with attack, jump and special
// first.
const std::vector<int> Identity = {0x10, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000};

class ConfigScreenTest : public MenuGame {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it starts the game and resets ConfigScreen, and
        // EnterScreen needs a running game for its frame.
        MenuGame::SetUp();
        EnterScreen();
    }
    void EnterScreen()
    {
        Scene = SceneTitle;
        PlayMode = PlayConfiguration;
        RunFrameWith(0);
    }
};

// One run of the screen: where it starts, one button mask per frame, and the state expected after
// the last frame. Both difficulty fields hold DifficultyDivisor values, where 4 is easy, 2 normal
// and 1 hard.
struct RuleCase {
    const char* name;
    int startRow;
    int startDifficulty;
    std::vector<int> frames;
    int row;
    int attack, jump, special;
    int difficulty;
};

TEST_F(ConfigScreenTest, RowsBindButtonsAndChooseTheDifficulty)
{
    // When two buttons arrive together the lower bit wins: A|B gives 0x10, and Z|C gives 0x40
    // although Z is named first in the mask. The cursor moves before the button is looked at, so
    // Down with Z on row 0 leaves attack alone and puts 0x200 on jump. Binding A to jump leaves
    // attack on 0x10 too, since a button already in use is neither refused nor swapped. Zero masks
    // between two presses release the first one; without them the second would count as held.
    const RuleCase cases[] = {
        {"X on row 0 binds attack", 0, 2, {ButtonX}, 0, 0x80, 0x20, 0x40, 2},
        {"R on row 1 binds jump", 1, 2, {ButtonR}, 1, 0x10, 0x800, 0x40, 2},
        {"L on row 2 binds special", 2, 2, {ButtonL}, 2, 0x10, 0x20, 0x400, 2},
        {"two at once: the earlier in the order wins", 0, 2, {ButtonB | ButtonA}, 0, 0x10, 0x20, 0x40, 2},
        {"two at once: C before Z", 2, 2, {ButtonZ | ButtonC}, 2, 0x10, 0x20, 0x40, 2},
        {"two at once: Y before R", 0, 2, {ButtonR | ButtonY}, 0, 0x100, 0x20, 0x40, 2},
        {"the raw bit is taken, not its binding", 1, 2, {ButtonA}, 1, 0x10, 0x10, 0x40, 2},
        {"move and press in one frame act on the new row", 0, 2, {D | ButtonZ}, 1, 0x10, 0x200, 0x40, 2},
        {"up from row 0 wraps to the settings row", 0, 2, {U}, 6, 0x10, 0x20, 0x40, 2},
        {"down from cancel reaches the settings row", 5, 2, {D}, 6, 0x10, 0x20, 0x40, 2},
        {"down from the settings row wraps to row 0", 6, 2, {D}, 0, 0x10, 0x20, 0x40, 2},
        {"down and up in one frame stay", 2, 2, {D | U}, 2, 0x10, 0x20, 0x40, 2},
        {"buttons on the difficulty row do nothing", 3, 2, {ButtonA}, 3, 0x10, 0x20, 0x40, 2},
        {"directions and pad buttons 11, 12 bind nothing", 0, 2, {L, 0, 0x1000, 0, 0x2000}, 0, 0x10, 0x20, 0x40, 2},
        {"left on normal is easy", 3, 2, {L}, 3, 0x10, 0x20, 0x40, 4},
        {"right on normal is hard", 3, 2, {R}, 3, 0x10, 0x20, 0x40, 1},
        {"left on easy stays easy", 3, 4, {L, 0, L}, 3, 0x10, 0x20, 0x40, 4},
        {"right on hard stays hard", 3, 1, {R, 0, R}, 3, 0x10, 0x20, 0x40, 1},
        {"held right moves one step", 3, 4, {R, R, R}, 3, 0x10, 0x20, 0x40, 2},
        {"left and right on other rows change nothing", 0, 4, {R, 0, L}, 0, 0x10, 0x20, 0x40, 4},
        {"moving onto the row and left in one frame", 2, 2, {D | L}, 3, 0x10, 0x20, 0x40, 4},
    };
    for (const RuleCase& c : cases) {
        ResetButtonMapping();
        DifficultyDivisor = c.startDifficulty;
        ConfigScreen.row = c.startRow;
        // Releases whatever the previous case ended on; otherwise a case starting with the same
        // button would see it as held and do nothing.
        RunFrameWith(0);
        for (int mask : c.frames) RunFrameWith(mask);
        EXPECT_EQ(ConfigScreen.row, c.row) << c.name;
        EXPECT_EQ(ButtonMapping[0], c.attack) << c.name;
        EXPECT_EQ(ButtonMapping[1], c.jump) << c.name;
        EXPECT_EQ(ButtonMapping[2], c.special) << c.name;
        EXPECT_EQ(DifficultyDivisor, c.difficulty) << c.name;
        EXPECT_EQ(PlayMode, PlayConfiguration) << c.name << ": still on the screen";
    }
}

TEST_F(ConfigScreenTest, AnUnknownDifficultyIsReplacedWhenItsRowIsSelected)
{
    // Not from the file (the loader already makes that normal) but from memory.
    const int divisors[] = {4, 2, 1};
    // The divisor 3 matches none of the three choices, so the screen falls back on
    // difficultyIndex, which counts in the order easy, normal, hard. Index 0 therefore gives 4,
    // and index 2 gives 1. The replacement happens in the same frame that moves the cursor from
    // row 2 to row 3.
    for (int remembered : {0, 1, 2}) {
        ConfigScreen.row = 2;
        ConfigScreen.difficultyIndex = remembered;
        DifficultyDivisor = 3;
        RunFrameWith(0);
        EXPECT_EQ(DifficultyDivisor, 3) << "untouched off the row";
        RunFrameWith(D);
        EXPECT_EQ(DifficultyDivisor, divisors[remembered]) << "remembered " << remembered;
    }
}

TEST_F(ConfigScreenTest, SaveWritesTheLiveConfigurationAndReturnsToTheTitle)
{
    Press(ButtonC);  // attack on C
    ConfigScreen.row = 3;
    Press(L);
    ConfigScreen.row = 4;
    // Y is pressed on the save row, so it confirms without being bound to anything: attack is
    // still on C in the file and in memory. C is now both attack and special, and is written that
    // way.
    RunFrameWith(ButtonY);
    EXPECT_EQ(Scene, SceneTitle);
    EXPECT_EQ(PlayMode, PlayTitleMenu);
    std::vector<int> masks = Identity;
    masks[0] = 0x40;
    EXPECT_EQ(ReadFileBytes("Config.dat"), ConfigBytes(masks, 4));
    EXPECT_EQ(ButtonMapping[0], 0x40);
}

TEST_F(ConfigScreenTest, CancelRestoresTheFilesBindings)
{
    Press(ButtonX);
    ConfigScreen.row = 3;
    Press(R);
    // Makes sure both values really differ from the file before cancelling, or the checks below
    // would pass without any restoring.
    ASSERT_EQ(ButtonMapping[0], 0x80);
    ASSERT_EQ(DifficultyDivisor, 1);
    ConfigScreen.row = 5;
    RunFrameWith(ButtonA);
    EXPECT_EQ(PlayMode, PlayTitleMenu);
    EXPECT_EQ(ButtonMapping[0], 0x10);
    EXPECT_EQ(DifficultyDivisor, 2);
    EXPECT_EQ(ReadFileBytes("Config.dat"), ConfigBytes(Identity, 2)) << "the file is unchanged";
}

TEST_F(ConfigScreenTest, CancelWithTheFileDeletedRecreatesItFromMemory)
{
    Press(ButtonX);
    ASSERT_TRUE(std::filesystem::remove("Config.dat"));
    ConfigScreen.row = 5;
    RunFrameWith(ButtonB);
    EXPECT_EQ(PlayMode, PlayTitleMenu);
    // With no file to read back, cancel keeps the live bindings and writes them out, so X stays on
    // attack here, unlike in the test above.
    EXPECT_EQ(ButtonMapping[0], 0x80);
    std::vector<int> masks = Identity;
    masks[0] = 0x80;
    EXPECT_EQ(ReadFileBytes("Config.dat"), ConfigBytes(masks, 2));
}

TEST_F(ConfigScreenTest, AButtonHeldWhenTheScreenAppearsBindsNothing)
{
    // Chosen from the title with A, which stays down on the screen.
    Scene = SceneTitle;
    PlayMode = PlayTitleMenu;
    RunFrameWith(0);
    TitleMenu.cursor = TitleConfiguration;
    // The cursor waits on the save row so that a mistake shows: if the held A counted as a press,
    // the screen would save and go back to the title. Only after a frame without A does the next A
    // act.
    ConfigScreen.row = ConfigSaveRow;
    RunFrameWith(ButtonA);
    ASSERT_EQ(PlayMode, PlayConfiguration);
    for (int i = 0; i < 10; ++i) RunFrameWith(ButtonA);
    EXPECT_EQ(PlayMode, PlayConfiguration) << "the held button did not save and leave";
    RunFrameWith(0);
    RunFrameWith(ButtonA);
    EXPECT_EQ(PlayMode, PlayTitleMenu);
}

TEST_F(ConfigScreenTest, RowsShowTheirLabelsAndBindingsWhereTheScreenDrawsThem)
{
    Press(ButtonX);
    ButtonMapping[1] = 0x30;  // not a single button: the label alone
    const std::vector<DrawnText> texts = TextsOfFrame(0);
    const std::string X = "\x83\x7B\x83\x5E\x83\x93\x82\x77";  // ボタンＸ
    const std::string pad = "\x81\x40";                          // full-width space
    struct Row {
        int y;
        std::u16string words;
        int fontSize;
    };
    // The Japanese label and value are one string drawn at x 80. Full-width spaces pad each label
    // to six characters so that the values line up: two characters and four spaces for attack,
    // four and two for jump.
    const Row rows[] = {
        {105, u"攻撃　　　　ボタンＸ", 32},   {165, u"ジャンプ　　", 32},
        {225, u"特殊攻撃　　ボタンＣ", 32}, {285, u"難易度　　　< NORMAL >", 32},
        {355, u"設定を保存して戻る", 16},    {395, u"キャンセル", 16},
        {435, u"その他の設定", 16},
    };
    for (const Row& row : rows) {
        const DrawnText* text = TextAt(texts, 80, row.y);
        // Stops here when a row is absent, because the lines below dereference the pointer.
        ASSERT_NE(text, nullptr) << "row at y " << row.y;
        EXPECT_EQ(text->text, Utf16ToSjis(row.words)) << "row at y " << row.y;
        EXPECT_EQ(text->fontSize, row.fontSize) << "row at y " << row.y;
        EXPECT_EQ(text->colour, MakeColour(255, 255, 255));
    }
    EXPECT_EQ(TextAt(texts, 80, 105)->text, "\x8D\x55\x8C\x82" + pad + pad + pad + pad + X) << "Shift-JIS bytes";
    EXPECT_EQ(texts.size(), 8u) << "seven rows and the hint";

    for (int divisor : {4, 1}) {
        ConfigScreen.row = 3;
        DifficultyDivisor = divisor;
        const std::vector<DrawnText> again = TextsOfFrame(0);
        // The arrow on the side with no further choice is missing. Easy has two spaces in place of
        // "< ", so the word does not shift, and hard simply ends after its name.
        EXPECT_EQ(TextAt(again, 80, 285)->text, Utf16ToSjis(divisor == 4 ? u"難易度　　　  EASY >" : u"難易度　　　< HARD"));
    }
    EXPECT_EQ(FontSize(), 16) << "the game's font size is back after the screen";
}

TEST_F(ConfigScreenTest, TheCursorAnimatesEveryTwentyFrames)
{
    int changes = 0;
    int last = ConfigScreen.cursorFrame;
    for (int i = 0; i < 120; ++i) {
        RunFrameWith(0);
        if (ConfigScreen.cursorFrame != last) ++changes;
        last = ConfigScreen.cursorFrame;
        EXPECT_LT(ConfigScreen.cursorFrame, 3);
    }
    // Any 120 frames in a row contain exactly six steps of twenty, so the count holds wherever in
    // its cycle the animation starts.
    EXPECT_EQ(changes, 6);
}

} // namespace

TEST_F(ConfigScreenTest, EnglishLabelsStandAloneWithTheirValuesInAColumn)
{
    ApplyLanguage(Language::English);
    const std::vector<DrawnText> texts = TextsOfFrame(0);
    // Goes back to Japanese before the first assertion, so a failed one cannot leave English set
    // for later tests. The texts were copied by then and do not change.
    ApplyLanguage(Language::Japanese);
    const struct {
        int x, y;
        const char* text;
    } expected[] = {
        {80, 105, "Attack"}, {330, 105, "Button A (Z)"}, {80, 285, "Difficulty"}, {330, 285, "< NORMAL >"},
        {80, 355, "Save and return"}, {80, 435, "More settings"},
    };
    for (const auto& e : expected) {
        ASSERT_NE(TextAt(texts, e.x, e.y), nullptr) << e.text;
        EXPECT_EQ(TextAt(texts, e.x, e.y)->text, e.text);
    }
}

TEST_F(ConfigScreenTest, TheSettingsRowOpensTheSettingsScreenAndBackReturns)
{
    ConfigScreen.row = ConfigSettingsRow;
    Press(ButtonA);
    EXPECT_TRUE(ConfigScreen.inSettings);
    // The settings screen is a state inside the configuration screen, marked by inSettings;
    // PlayMode stays the same on the way in.
    EXPECT_EQ(PlayMode, PlayConfiguration);
    // The settings screen's last row leaves it, keeping the settings.
    for (int i = 0; i < 12; ++i) Press(D);
    Press(ButtonA);
    EXPECT_FALSE(ConfigScreen.inSettings);
    EXPECT_EQ(ConfigScreen.row, ConfigSettingsRow) << "back where it was";
    EXPECT_TRUE(std::filesystem::exists(SettingsFileName));
}

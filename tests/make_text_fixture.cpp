// make-text-fixture DIR [FAULT]: writes a game's texts only (two Japanese
// scenarios, an event file, and their English versions in data/en/), every one
// of which fits the message window. With FAULT one text that does not fit is
// put in:
//   long-page   page 2 of data/en/AdvScenario1.dat takes six lines
//   wide-line   line 2 of stage 0's first event in data/ActEvent.dat has a
//               forced line of 30 full-width characters (480 pixels)
//   pad-names   page 1 of data/en/AdvScenario0.dat fits with the keyboard's key
//               names but not with the game controller's
// or one text that fits but ends on a line of a single word:
//   lonely-word     page 2 of data/en/AdvScenario0.dat wraps its last word alone
//   lonely-pad      line 1 of stage 0's first event in data/en/ActEvent.dat
//                   does so only with the game controller's button names
//   lonely-kana     page 1 of data/AdvScenario1.dat leaves two kana and the
//                   closing bracket on a line of their own
#include "defs/definition_file.h"
#include "defs/event_defs.h"
#include "defs/scenario_def.h"
#include "platform/platform.h"
#include "support/adventure_fixture.h"

#include <filesystem>
#include <iostream>

namespace {

ScenarioDef Scenario(const std::vector<std::u16string>& texts)
{
    ScenarioDef scenario;
    for (const std::u16string& text : texts) scenario.pages.push_back(FixturePage("theme", text));
    return scenario;
}

EventFile Events(const std::vector<std::u16string>& lines)
{
    EventDef event;
    EventLineFaces faces;
    for (const std::u16string& line : lines) {
        event.texts.push_back(Utf16ToSjis(line));
        faces.push_back("hero");
    }
    EventFile file;
    file.stages = {{event}, {}};
    file.faceNames = {{faces}, {}};
    return file;
}

std::u16string Repeat(std::u16string_view unit, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

template <class File>
bool Write(const std::string& path, const File& file)
{
    std::string error;
    if (WriteDefinitionFile(path, file, error)) return true;
    std::cerr << "make-text-fixture: " << error << "\n";
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string fault = argc == 3 ? argv[2] : "";
    if (argc < 2 || argc > 3 || !(fault.empty() || fault == "long-page" || fault == "wide-line" || fault == "pad-names" ||
                                          fault == "lonely-word" || fault == "lonely-pad" || fault == "lonely-kana")) {
        std::cerr << "usage: make-text-fixture DIR [long-page|wide-line|pad-names|lonely-word|lonely-pad|lonely-kana]\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir + "/data/en");

    // Five lines exactly: a page that fills the window is still a page that fits.
    const std::u16string fiveLines = u"一行目@二行目@三行目@四行目@五行目";
    const std::u16string sixLines = u"One.@Two.@Three.@Four.@Five.@Six.";
    const std::u16string wideForcedLine = Repeat(u"長", 30) + u"@短い";
    const std::u16string manyKeys = Repeat(u"{attack} ", 60);
    // With the pad's name for attack ("A button") the last word wraps alone;
    // with the keyboard's ("Z") it stays on the line before.
    const std::u16string lonelyWithPad = u"<Press {attack} " + Repeat(u"word ", 30) + u"then.>";
    // The same, written out: the last word wraps alone whatever the device.
    const std::u16string lonelyWord = u"<Press A button " + Repeat(u"word ", 30) + u"alone.>";
    // 24 characters fill a Japanese line; the 25th and 26th wrap with the bracket.
    const std::u16string lonelyKana = u"セーブル「" + Repeat(u"あ", 19) + u"です」";

    const bool ok =
        Write(dir + "/data/AdvScenario0.dat", Scenario({u"{attack}で斬る、{jump}で跳ぶ", fiveLines})) &&
        Write(dir + "/data/AdvScenario1.dat",
              Scenario({fault == "lonely-kana" ? lonelyKana : u"第二幕。", Repeat(u"あ", 100)})) &&
        Write(dir + "/data/ActEvent.dat",
              Events({u"《{attack}で斬る。》", fault == "wide-line" ? wideForcedLine : u"了解。"})) &&
        Write(dir + "/data/en/AdvScenario0.dat",
              Scenario({fault == "pad-names" ? manyKeys : u"{attack} to slash, {jump} to jump.",
                        fault == "lonely-word" ? lonelyWord : u"One.@Two.@Three.@Four.@The fifth line."})) &&
        Write(dir + "/data/en/AdvScenario1.dat",
              Scenario({u"Act two.", fault == "long-page" ? sixLines : u"The end of the fixture."})) &&
        Write(dir + "/data/en/ActEvent.dat", Events({fault == "lonely-pad" ? lonelyWithPad : u"<<Press {attack} to slash.>>", u"Got it."}));
    return ok ? 0 : 1;
}

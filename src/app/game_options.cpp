/*
 * Turns the command line into GameOptions and holds the help text that describes it.
 * ParseGameOptions goes through the arguments once, from left to right, and each branch takes one
 * option together with its value. Rules that span several options are checked after the loop, so
 * the order in which they were typed does not matter to them. The result tells the caller whether
 * to play, show the help or version, or report the error text.
 */
#include "app/game_options.h"

// One string joined from adjacent literals, so each line needs its own \n. Nothing ties it to
// ParseGameOptions: an option added or changed there must be changed here by hand.
const char* const GameUsage =
    "usage: tessaroon [--game DIR] [--lang ja|en] [--fullscreen | --window] [--window-scale N]\n"
    "                 [--mute] [--replay FILE.tsr] [--stage N | --story-stage N] [--at X,Y]\n"
    "                 [--dev] [--dev-source DIR]\n"
    "                 [--mod DIR]...\n"
    "                 [--help] [--version]\n"
    "Plays the game in the working directory when it holds one (data/CmnFileDat.dat),\n"
    "else the game installed with the program.\n"
    "\n"
    "  --game DIR   play the game in DIR\n"
    "  --lang ja|en play in Japanese or English this time (otherwise the language\n"
    "               chosen on the settings screen, else the locale's: LC_ALL,\n"
    "               LC_MESSAGES, LANG, LANGUAGE; ja... is Japanese, others English)\n"
    "  --fullscreen, --window\n"
    "               start in fullscreen or in a window this time\n"
    "  --window-scale N\n"
    "               a window of 640x480 times N (1 to 4) this time\n"
    "  --mute       no music or sound effects this time\n"
    "  --replay FILE.tsr\n"
    "               watch a replay (the game keeps its runs in replays/ beside the\n"
    "               saved files); any button shows a bar: pause, speed, back to the title\n"
    "  --stage N    start stage N (from 1) at once, in arcade play, for trying a change\n"
    "  --story-stage N\n"
    "               start story play at stage N's scene, then stage N\n"
    "  --at X,Y     with either: the player first stands at map pixel X,Y\n"
    "  --dev        for making the game: F5 reads the stage being played again from\n"
    "               the game's files (map, definitions, pictures, events) and starts\n"
    "               it over at the last checkpoint; a mistake is shown on the screen\n"
    "  --dev-source DIR\n"
    "               the same, and F5 first compiles the sources in DIR (laid out as\n"
    "               content/data, or a mod's with its mod.json) into a scratch folder\n"
    "               laid over the game; the game's own folder is never written\n"
    "  --mod DIR    play the mod in DIR this time, over the mods turned on in the\n"
    "               settings (again for more; the last one named lies on top)\n"
    "  (without them: the choices on the settings screen, kept in Settings.json)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Keys (the settings screen rebinds them): arrows move, Z attack, X jump,\n"
    "C special attack, Enter or P pause,\n"
    "F11 or Alt+Enter fullscreen, F12 screenshot, Escape quit.\n";

// On Help or Invalid, options may already hold what earlier arguments set. An option given twice
// keeps the last value, except --mod, which collects every folder.
GameOptionsResult ParseGameOptions(const std::vector<std::string>& args, GameOptions& options, std::string& error)
{
    bool version = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the element, so it still names the option after a branch has moved i on
        // to the value.
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Returns at once, so later arguments are not looked at, but a mistake before --help
            // is still reported first.
            return GameOptionsResult::Help;
        } else if (arg == "--version") {
            // Only noted here: the remaining arguments are still checked, and a mistake among them
            // wins over showing the version.
            version = true;
        } else if (arg == "--game" && i + 1 < args.size() && !args[i + 1].empty()) {
            // Stepping i past the value keeps the loop from reading the directory as an argument
            // of its own.
            options.gameDir = args[++i];
        } else if (arg.rfind("--game=", 0) == 0 && arg.size() > 7) {
            // "--game=" is 7 characters long, so the rest is the directory. With nothing after the
            // sign, the size test fails and the argument falls through to the --game error further
            // down.
            options.gameDir = arg.substr(7);
        } else if (arg == "--lang" || arg.rfind("--lang=", 0) == 0) {
            // Both spellings end up in code: "--lang ja" takes the next argument and "--lang=ja"
            // the text from position 7. A missing value becomes an empty string and goes through
            // the same check.
            const std::string code = arg == "--lang" ? (i + 1 < args.size() ? args[++i] : "") : arg.substr(7);
            Language language;
            if (!ParseLanguageCode(code, language)) {
                error = "--lang needs ja or en";
                return GameOptionsResult::Invalid;
            }
            options.language = language;
        } else if (arg == "--fullscreen" || arg == "--window") {
            // Both flags write the same field, so with "--fullscreen --window" the window wins.
            options.fullscreen = arg == "--fullscreen";
        } else if (arg == "--replay" && i + 1 < args.size() && !args[i + 1].empty()) {
            options.replayFile = args[++i];
        } else if (arg == "--replay") {
            // Reached only when the value is missing or empty, because the branch above takes the
            // other cases. The order of the two must stay; --mod and --dev-source are paired the
            // same way.
            error = "--replay needs a replay file";
            return GameOptionsResult::Invalid;
        } else if (arg == "--mod" && i + 1 < args.size() && !args[i + 1].empty()) {
            // Kept in the order typed, which decides which mod lies on top.
            options.modDirs.push_back(args[++i]);
        } else if (arg == "--mod") {
            error = "--mod needs a mod folder";
            return GameOptionsResult::Invalid;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--window-scale" || arg.rfind("--window-scale=", 0) == 0) {
            const std::string value = arg == "--window-scale" ? (i + 1 < args.size() ? args[++i] : "") : arg.substr(15);
            // Exactly one digit from 1 to 4 passes, so "10", "03" and an empty value are all
            // refused.
            if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
                error = "--window-scale needs a whole number from 1 to 4";
                return GameOptionsResult::Invalid;
            }
            // The check above leaves a single digit, so '3' - '0' gives 3.
            options.windowScale = value[0] - '0';
        } else if (arg == "--dev") {
            options.dev = true;
        } else if (arg == "--dev-source" && i + 1 < args.size() && !args[i + 1].empty()) {
            // A source folder turns development mode on by itself, without --dev.
            options.dev = true;
            options.devSource = args[++i];
        } else if (arg == "--dev-source") {
            error = "--dev-source needs a folder of definition sources";
            return GameOptionsResult::Invalid;
        } else if (IsStartFlag(arg)) {
            // Whatever follows the flag is consumed as its value; at the end of the line an empty
            // string is passed instead.
            if (!TakeStartArgument(arg, i + 1 < args.size() ? args[++i] : "", options.start, error))
                return GameOptionsResult::Invalid;
        } else if (arg == "--game" || arg == "--game=") {
            error = "--game needs a directory";
            return GameOptionsResult::Invalid;
        } else {
            // A leading dash decides the wording: "--foo" is an unknown option, "foo" an
            // unexpected argument.
            error = (arg.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + arg;
            return GameOptionsResult::Invalid;
        }
    }
    // A stage of 0 means no start stage was asked for, as stages count from 1.
    if (!options.replayFile.empty() && options.start.stage != 0) {
        error = "--replay plays a run from where it began, not from --stage or --story-stage";
        return GameOptionsResult::Invalid;
    }
    // Has to wait for the whole line, since --at may be typed before the stage option it belongs
    // to.
    if (!CheckStartAt(options.start, error)) return GameOptionsResult::Invalid;
    return version ? GameOptionsResult::Version : GameOptionsResult::Play;
}

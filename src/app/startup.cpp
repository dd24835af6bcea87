// Start-up: everything is loaded once, in this order, before the first frame.
#include "app/game.h"

#include "adventure/message_window.h"
#include "app/controller_mapping_files.h"
#include "app/replay_session.h"
#include "app/replay_watch.h"
#include "core/data_files.h"
#include "core/replay_file.h"
#include "adventure/scenario_player.h"
#include "app/start_at.h"
#include "app/title_demo.h"
#include "core/clock.h"
#include "core/fade.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/language_choice.h"
#include "core/mod_set.h"
#include "core/replay_store.h"
#include "core/resource_registry.h"
#include "core/saved_data.h"
#include "core/sequence.h"
#include "core/settings_apply.h"
#include "core/settings_file.h"
#include "core/stage_bests.h"
#include "defs/common_file_table.h"
#include "menus/ending.h"
#include "menus/title_menu.h"
#include "resfile/resource_file.h"
#include "stage/action_resources.h"
#include "stage/run_timing.h"
#include "stage/sequences.h"

#include <cstdio>

namespace {

constexpr int DefaultFontSize = 16;
const char* const CommonFileTablePath = "data/CmnFileDat.dat";

void LoadFadeAndFont()
{
    Fade.picture = LoadPicture("graphic/system/Fade.bmp");
    for (int& value : SystemValues) value = 0;
    SystemValues[SysFontSize] = DefaultFontSize;
    SetFontSize(DefaultFontSize);
}

// Everything a game keeps between frames starts afresh, so a host that starts
// the game again in the same process (the tests, the monkey soak, the
// autopilot) gets the game a player gets.
void ResetForStart()
{
    ResetGameState();
    ResetFade();
    ResetSequences();
    Resources = ResourceRegistry{};
    Input = InputMasks{};
    SequenceTimer = 0;
    TitleMenu = TitleMenuState{};
    AdventureStep = AdventureStageSelect;
    RunTime = RunTimes{};
    LastStageTime = StageTimeResult{};
    ResetTitleDemo();
}

// The language decides which files the pictures come from.
void ChooseLanguage()
{
    const Language locale = RunLanguage.followLocale ? LanguageFromEnvironment() : Language::Japanese;
    const Language language = StartLanguage(RunLanguage.asked, Settings.language, locale);
    ApplyLanguage(language);
}

} // namespace

LanguageRequest RunLanguage;

// The settings, then the mods they turn on for this game's version.
void ChooseMods()
{
    LoadSettings();
    StartMods(ReplayGameVersion);
}

int StartGame(const PlatformConfig& config)
{
    // The settings first: the window opens at the size and in the mode they keep.
    ChooseMods();
    PlatformConfig shown = config;
    shown.display = DisplayFromSettings(Settings, CommandLineOverrides);
    shown.controllerMappings = ReadControllerMappingFiles();
    if (!PlatformStart(shown)) return ExitPlatformFailed;
    ApplySettings();
    ConfigureResourceArchives("pac", DefaultArchiveKey());
    ResetForStart();
    ChooseLanguage();

    // The common file table is needed only to build the common resources.
    CommonFileTable table;
    std::string error;
    const auto stop = [](const std::string& why) {
        ShowFatalMessage("Tessaroon", "Cannot start: " + why);
        PlatformShutdown();
        return ExitBadData;
    };
    if (ReadCommonFileTable(DataFilePath(CommonFileTablePath), table, error) && table.lists.size() < static_cast<size_t>(ResourceKindCount)) {
        // The registry reads lists 1 to 5 by number; a shorter table is a broken file.
        error = std::string(CommonFileTablePath) + ": holds " + std::to_string(table.lists.size()) +
                " lists, at least " + std::to_string(ResourceKindCount) + " expected";
    }
    if (!error.empty()) return stop(error);
    LoadFadeAndFont();
    LoadCommonResources(table);

    LoadSavedData();
    LoadStageBests();
    LoadTitleGraphics();
    LoadEndingPicture();
    if (!LoadActionResources()) return stop(ActionResourceError);
    LoadMessageWindowGraphics();
    if (!BeginAt(RunStart, error)) {
        std::fprintf(stderr, "tessaroon: %s\n", error.c_str());
        PlatformShutdown();
        return ExitUsage;
    }

    ResetClock();
    return ExitOrderly;
}

bool AtTitleMenu() { return Scene == SceneTitle && PlayMode == PlayTitleMenu && !Watching(); }

int RestartForChangedMods(const PlatformConfig& config)
{
    if (!AtTitleMenu() || !ModChoiceChanged()) return ExitOrderly;
    EndReplays();
    PlatformShutdown();
    RunStart = StartAt{};
    const int started = StartGame(config);
    if (started == ExitOrderly) RecordRunsIntoFolder(ReplayDirectory());
    return started;
}

int EndGame()
{
    EndReplays();
    PlatformShutdown();
    return ExitOrderly;
}

int RunGame(const PlatformConfig& config, const std::string& replayFile)
{
    // A replay the command line named is checked before any window opens, like the rest of the command line.
    std::string why;
    Replay replay;
    if (!replayFile.empty()) ChooseMods();  // the mods are part of what the replay was recorded with
    if (!replayFile.empty() && !ReadWatchableReplay(replayFile, replay, why)) {
        std::fprintf(stderr, "tessaroon: %s: cannot play this replay: %s\n", replayFile.c_str(), why.c_str());
        return ExitBadData;
    }
    const int started = StartGame(config);
    if (started != ExitOrderly) return started;
    RecordRunsIntoFolder(ReplayDirectory());
    if (!replayFile.empty() && !StartWatching(replayFile, why, PlayTitleMenu)) {
        ShowFatalMessage("Tessaroon", replayFile + ": cannot play this replay: " + why);
        EndGame();
        return ExitBadData;
    }
    while (Watching() ? RunWatchedFrames() : RunFrame()) {
        WatchAskedReplay();
        const int restarted = RestartForChangedMods(config);
        if (restarted != ExitOrderly) return restarted;
    }
    return EndGame();
}

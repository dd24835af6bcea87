#include "app/dev_reload.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/reload_scratch.h"
#include "core/filled_rectangle.h"
#include "menus/menu_text.h"
#include "platform/platform.h"
#include "resfile/resource_overlay.h"
#include "stage/stage_reload.h"

DevRun RunDev;

namespace {

constexpr int NoticeFrames = 360;  // about six seconds
constexpr int NoticeLines = 12;
constexpr int NoticeLineLength = 100;
constexpr int NoticeFontSize = 12;

struct Notice {
    bool failed = false;
    std::vector<std::string> lines;  // plain ASCII
    int framesLeft = 0;
};
Notice Shown;

// The run's scratch folder for compiled sources: made at the first compile,
// removed at exit; "" until then.
std::string ScratchDir;

// The tool's words as the screen's font can draw them: ASCII kept, any other
// byte shown as '?', long lines wrapped, as many lines as fit.
std::vector<std::string> NoticeLinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line) && static_cast<int>(lines.size()) < NoticeLines;) {
        for (char& c : line) {
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
        }
        // Long lines wrap, so a message's line number at its end is not lost.
        for (size_t at = 0; at < line.size() && static_cast<int>(lines.size()) < NoticeLines; at += NoticeLineLength) {
            lines.push_back(line.substr(at, NoticeLineLength));
        }
    }
    return lines;
}

// The source folder compiled into the run's scratch folder, whose last good
// compile then lies over the game and the mods for the rest of the run.
bool CompileDevSources(std::string& error)
{
    if (RunDev.compilerPath.empty()) {
        error = "the content tool (tessaroon-content) is not beside the program";
        return false;
    }
    if (ScratchDir.empty()) {
        ScratchDir = MakeScratchFolder(error);
        if (ScratchDir.empty()) return false;
        std::atexit([] { RemoveScratchFolder(ScratchDir); });
    }
    std::error_code failure;
    const std::string gameDir = std::filesystem::current_path(failure).string();  // the game's, since start-up
    if (!CompileIntoScratch(RunDev.compilerPath, RunDev.sourceDir, gameDir, ScratchDir, error)) return false;
    SetTopResourceOverlay(LastGoodCompile(ScratchDir));
    return true;
}

} // namespace

std::string FindContentCompiler()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path dir = program.parent_path();
    // Installed side by side; in a build tree, build/tessaroon and build/tools/headless/tessaroon-headless.
    for (const std::filesystem::path& candidate :
         {dir / "tessaroon-content", dir / "tools/content/tessaroon-content", dir / "../content/tessaroon-content"}) {
        if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
    }
    return {};
}

void HeedReloadKey()
{
    if (!RunDev.enabled) return;
    std::string error;
    bool done = RunDev.sourceDir.empty() || CompileDevSources(error);
    done = done && ReloadPlayedStage(error);
    Shown = Notice{!done, NoticeLinesOf(error), NoticeFrames};
    if (done) std::fprintf(stderr, "Tessaroon: reloaded the stage from the game's files\n");
    else std::fprintf(stderr, "Tessaroon: cannot reload: %s\n", error.c_str());
}

void DrawDevNotice()
{
    if (Shown.framesLeft <= 0) return;
    --Shown.framesLeft;
    const int previousSize = FontSize();
    SetFontSize(NoticeFontSize);
    const int height = 24 + NoticeFontSize * static_cast<int>(Shown.lines.size() + 1);
    SetBlend(BlendAlpha, 200);
    FillRectangle(0, 0, 640, height, MakeColour(0, 0, 0));
    SetBlend(BlendNone, 0);
    const std::string heading = Shown.failed ? MenuWordsIn(u"再読み込みできません（F5）", "Cannot reload (F5)")
                                             : MenuWordsIn(u"再読み込みしました（F5）", "Reloaded (F5)");
    DrawMenuText(8, 6, heading, Shown.failed ? MakeColour(255, 120, 100) : MenuWhite());
    int y = 12 + NoticeFontSize + 6;
    for (const std::string& line : Shown.lines) {
        DrawMenuText(8, y, line, MenuWhite());
        y += NoticeFontSize;
    }
    SetFontSize(previousSize);
}

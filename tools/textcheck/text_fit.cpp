#include "text_fit.h"

#include "adventure/message_layout.h"
#include "adventure/message_window.h"
#include "core/key_names.h"
#include "platform/platform.h"
#include "shift_jis.h"

namespace {

std::string LaidOutProblem(const MessageLines& lines)
{
    if (lines.size() > MessageWindowLines) {
        return std::to_string(lines.size()) + " lines, the window shows " + std::to_string(MessageWindowLines);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const int width = TextWidth(lines[i]);
        if (width > MessageTextWidth) {
            return "line " + std::to_string(i + 1) + " is " + std::to_string(width) + " pixels wide, the window " +
                   std::to_string(MessageTextWidth) + " (\"" + ReadableText(lines[i]) + "\")";
        }
    }
    return {};
}

} // namespace

std::string ReadableText(const std::string& shiftJis)
{
    std::string utf8;
    std::string what;
    return ShiftJisToUtf8(shiftJis, utf8, what) ? utf8 : "(not Shift-JIS: " + what + ")";
}

std::string FitProblem(const std::string& text)
{
    for (const bool controller : {false, true}) {
        const MessageLines lines = LayoutMessage(FillKeyNamesFor(text, controller), MessageTextWidth);
        const std::string problem = LaidOutProblem(lines);
        if (!problem.empty()) return problem + (controller ? " (with the game controller's button names)" : "");
    }
    return {};
}

// Controller mapping files in SDL's community format ("gamecontrollerdb.txt"):
//
//   # comment
//   03000000de2800000112000001000000,Steam Controller,a:b0,b:b1,...,platform:Linux,
//
// Each line names one controller by its GUID and says which of its buttons and
// axes are which. SDL would take a whole file quietly, skipping what it cannot
// read; the lines are checked here one by one so a player who dropped in a
// broken file hears which line is wrong.
#include "platform/platform_state.h"

#include <cctype>
#include <cstdio>
#include <sstream>

namespace {

constexpr size_t GuidLength = 32;

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream parts(line);
    std::string field;
    while (std::getline(parts, field, ',')) fields.push_back(field);
    return fields;
}

bool IsGuid(const std::string& text)
{
    if (text.size() != GuidLength) return false;
    for (char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
    return true;
}

std::string Trimmed(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// "platform:Windows" and the like: a line for another system is not ours to add.
bool ForAnotherSystem(const std::string& line)
{
    for (const std::string& field : Fields(line)) {
        if (field.rfind("platform:", 0) == 0) return field.substr(9) != SDL_GetPlatform();
    }
    return false;
}

} // namespace

bool IsControllerMappingLine(const std::string& line)
{
    const std::vector<std::string> fields = Fields(Trimmed(line));
    if (fields.size() < 3 || !IsGuid(fields[0]) || fields[1].empty()) return false;
    for (size_t i = 2; i < fields.size(); ++i) {
        const size_t colon = fields[i].find(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == fields[i].size()) return false;
    }
    return true;
}

int AddControllerMappings(const std::string& text, std::vector<int>& badLines)
{
    int added = 0;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        if (!IsControllerMappingLine(line)) {
            badLines.push_back(number);
        } else if (ForAnotherSystem(line)) {
            continue;
        } else if (SDL_GameControllerAddMapping(line.c_str()) < 0) {
            badLines.push_back(number);
        } else {
            added += 1;
        }
    }
    return added;
}

void AddConfiguredControllerMappings(const PlatformConfig& config)
{
    for (const ControllerMappingText& file : config.controllerMappings) {
        std::vector<int> badLines;
        AddControllerMappings(file.text, badLines);
        for (int number : badLines)
            std::fprintf(stderr, "Tessaroon: warning: %s: line %d is not a controller mapping; skipped\n",
                         file.source.c_str(), number);
    }
}

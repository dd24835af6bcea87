#include "core/saved_data.h"

#include "core/game_state.h"
#include "core/input.h"
#include "core/rank_table.h"
#include "core/saved_file.h"
#include "core/settings_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int NormalDifficulty = 2;

// Reads little-endian fields in order. A field the bytes do not cover in full
// keeps its value: a short file leaves the rest of the record as it was.
struct FieldReader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;

    template <class T>
    void Field(T& value)
    {
        if (at + sizeof(T) <= bytes.size()) {
            uint64_t raw = 0;
            for (size_t i = 0; i < sizeof(T); ++i) raw |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
            value = static_cast<T>(raw);
        }
        at += sizeof(T);
    }
};

struct FieldWriter {
    std::vector<uint8_t> bytes;

    template <class T>
    void Field(T& value)
    {
        const auto raw = static_cast<uint64_t>(value);
        for (size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<uint8_t>(raw >> (8 * i)));
    }
};

// Each record is walked once, by the reader and the writer alike, so the two
// layouts cannot drift apart.
template <class Io>
void VisitConfig(Io& io)
{
    for (int& mask : ButtonMapping) io.Field(mask);
    io.Field(DifficultyDivisor);
}

template <class Io>
void VisitProgress(Io& io)
{
    io.Field(StoryProgress);
}

template <class Io>
void VisitRanks(Io& io)
{
    for (RankEntry& row : RankTable) {
        io.Field(row.score);
        io.Field(row.date.year);
        io.Field(row.date.month);
        io.Field(row.date.dayOfWeek);
        io.Field(row.date.day);
        io.Field(row.date.hour);
        io.Field(row.date.minute);
        io.Field(row.date.second);
        io.Field(row.date.millisecond);
    }
}

struct SavedRecord {
    const char* name;
    size_t size;
    void (*read)(FieldReader&);
    void (*write)(FieldWriter&);
};

void CheckDifficulty()
{
    // Anything else would divide the player's damage and the points by nonsense, or by zero.
    if (!IsKnownDifficulty(DifficultyDivisor)) DifficultyDivisor = NormalDifficulty;
}

const SavedRecord ConfigRecord{ConfigFileName, 44, VisitConfig<FieldReader>, VisitConfig<FieldWriter>};
const SavedRecord ProgressRecord{SaveFileName, 4, VisitProgress<FieldReader>, VisitProgress<FieldWriter>};
const SavedRecord RankRecord{RankFileName, 160, VisitRanks<FieldReader>, VisitRanks<FieldWriter>};

bool WriteRecord(const SavedRecord& record)
{
    if (SavedDataFrozen) return true;
    FieldWriter writer;
    record.write(writer);
    return WriteSavedFile(SavedDataPath(record.name), writer.bytes);
}

// A missing file is created from memory, which then already holds what the
// file holds; a file that is there but cannot be read is left alone.
void LoadRecord(const SavedRecord& record)
{
    std::vector<uint8_t> bytes;
    const std::string path = SavedDataPath(record.name);
    const SavedFileRead read = LoadSavedFile(path, record.size, bytes);
    if (read == SavedFileRead::Missing) WriteRecord(record);
    if (read != SavedFileRead::Read) return;
    FieldReader reader{bytes};
    record.read(reader);
}

} // namespace

std::string SavedDataDir;
bool SavedDataFrozen = false;

std::string SavedSetFolder;

std::string PlayerFilePath(const char* name) { return SavedDataDir.empty() ? name : SavedDataDir + "/" + name; }

std::string SavedDataPath(const char* name)
{
    return SavedSetFolder.empty() ? PlayerFilePath(name) : PlayerFilePath(SavedSetFolder.c_str()) + "/" + name;
}

void UseSavedSetFolder(const std::string& folder)
{
    SavedSetFolder = folder;
    if (folder.empty()) return;
    std::error_code failure;
    const std::string dir = PlayerFilePath(folder.c_str());
    std::filesystem::create_directories(dir, failure);
    if (failure) std::fprintf(stderr, "Tessaroon: cannot create \"%s\"; the saved files will not be kept\n", dir.c_str());
}

bool IsKnownDifficulty(int divisor) { return divisor == 4 || divisor == 2 || divisor == 1; }

void LoadSavedData()
{
    // The records start from their defaults; the files then say what differs.
    ResetButtonMapping();
    DifficultyDivisor = NormalDifficulty;
    StoryProgress = 0;
    RankTable = {};
    RemoveStaleTemporaries(SavedDataDir, {ConfigFileName, SaveFileName, RankFileName, SettingsFileName});
    if (!SavedSetFolder.empty()) {
        RemoveStaleTemporaries(PlayerFilePath(SavedSetFolder.c_str()), {ConfigFileName, SaveFileName, RankFileName});
    }
    LoadRecord(RankRecord);
    LoadRecord(ConfigRecord);
    CheckDifficulty();
    LoadRecord(ProgressRecord);
}

void ReloadConfigData()
{
    LoadRecord(ConfigRecord);
    CheckDifficulty();
}

bool WriteConfigData() { return WriteRecord(ConfigRecord); }
bool WriteSaveData() { return WriteRecord(ProgressRecord); }
bool WriteRankData() { return WriteRecord(RankRecord); }

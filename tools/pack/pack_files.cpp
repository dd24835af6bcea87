/*
 * Opens archives for the pack tool and writes its output files. Both functions report failure by
 * returning false with a message in error.
 */
#include "pack_files.h"

#include <cstdio>
#include <fstream>

#include "resfile/resource_file.h"

bool LoadArchiveForTool(const std::string& path, Archive& archive, std::string& error)
{
    FileSource source;
    if (!OpenFileSource(path, source)) {
        error = "cannot open \"" + path + "\"";
        return false;
    }
    // A false result does not tell a wrong key from damage, so the message names every cause.
    if (!LoadArchive(std::move(source), DeriveArchiveKey(DefaultArchiveKey()), archive)) {
        error = "\"" + path + "\" is not an archive this build can read (wrong key, version or damaged tables)";
        return false;
    }
    return true;
}

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
    std::string temporary = path + ".partial";
    {
        // The inner block closes the stream before the rename. Flushing first brings out errors of
        // buffered writes, such as a full disk, while the old file at path is still in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write \"" + temporary + "\"";
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The temporary file lies in the same folder, so the rename normally stays within one file
    // system.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot move \"" + temporary + "\" to \"" + path + "\"";
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

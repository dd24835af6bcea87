#include "resfile/resource_file.h"

#include <fstream>
#include <iterator>

// Loose files only for now; archive resolution lands beside this.
void ConfigureResourceArchives(const std::string&, const std::string&) {}

const char* DefaultArchiveKey() { return TESSAROON_ARCHIVE_KEY; }

bool ReadResourceFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

#include "resfile/directory_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <unordered_map>
#include <utility>

#include "resfile/archive_name.h"

namespace {

// A folder's change times come from the kernel's coarse clock, which ticks
// every few milliseconds, so a folder changed twice within one tick can look
// unchanged. A listing is kept only once its folder has been still for two
// ticks (two seconds where the times are whole seconds); until then it is read
// afresh each time. (Busy folders such as /tmp change several times a second,
// so a longer wait would keep little.)
int64_t SettledNs()
{
    timespec tick{};
    const bool known = clock_getres(CLOCK_REALTIME_COARSE, &tick) == 0 && tick.tv_sec == 0 && tick.tv_nsec > 0;
    return known ? 2 * static_cast<int64_t>(tick.tv_nsec) : 50'000'000;
}
// Long runs (the tests) walk many short-lived folders; past this many the
// kept listings are forgotten and built again as needed.
constexpr size_t MostListings = 256;

int64_t Nanoseconds(const timespec& time)
{
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// What tells one state of a folder from another: which folder it is, and
// when its entries last changed (the change time cannot be set back by hand).
struct FolderStamp {
    dev_t device = 0;
    ino_t inode = 0;
    int64_t modified = 0;
    int64_t changed = 0;
    bool operator==(const FolderStamp&) const = default;
};

struct Listing {
    FolderStamp stamp;
    std::string suffix;
    std::vector<std::pair<std::string, std::string>> names;   // folded, real; sorted
};

std::unordered_map<std::string, Listing> Listings;

bool StampFolder(const std::string& directory, FolderStamp& stamp)
{
    struct stat info;
    if (stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    stamp = FolderStamp{info.st_dev, info.st_ino, Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
    return true;
}

bool EndsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ReadListing(const std::string& directory, const std::string& foldedSuffix, Listing& listing)
{
    DIR* folder = opendir(directory.c_str());
    if (folder == nullptr) return false;
    listing.suffix = foldedSuffix;
    listing.names.clear();
    while (const dirent* item = readdir(folder)) {
        const std::string_view name = item->d_name;
        // Most names end otherwise; looking at the ending first spares folding them.
        if (name.size() < foldedSuffix.size() || name[name.size() - foldedSuffix.size()] != '.') continue;
        std::string folded = FoldNameCase(name);
        if (EndsWith(folded, foldedSuffix)) listing.names.emplace_back(std::move(folded), name);
    }
    closedir(folder);
    std::sort(listing.names.begin(), listing.names.end());
    return true;
}

bool Settled(const FolderStamp& stamp)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return ListingMayBeKept(stamp.modified, stamp.changed, Nanoseconds(now));
}

} // namespace

bool ListingMayBeKept(int64_t modifiedNs, int64_t changedNs, int64_t nowNs)
{
    // Some file systems keep whole seconds (ext3, HFS+, the browser's), FAT
    // even two: a folder changed again within them looks unchanged. Times
    // without a fraction of a second are taken to come from one of those.
    constexpr int64_t Second = 1'000'000'000;
    constexpr int64_t CoarsestStampNs = 2 * Second;
    static const int64_t settledNs = SettledNs();
    const bool wholeSeconds = modifiedNs % Second == 0 && changedNs % Second == 0;
    return nowNs - std::max(modifiedNs, changedNs) > (wholeSeconds ? CoarsestStampNs : settledNs);
}

bool IsRegularFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FilesFoldingTo(const std::string& directory, const std::string& foldedName, const std::string& foldedSuffix,
                    std::vector<std::string>& files)
{
    files.clear();
    const std::string folder = directory.empty() ? "/" : directory;
    FolderStamp stamp;
    if (!StampFolder(folder, stamp)) return false;
    auto kept = Listings.find(folder);
    if (kept == Listings.end() || !(kept->second.stamp == stamp) || kept->second.suffix != foldedSuffix) {
        Listing fresh;
        fresh.stamp = stamp;
        if (!ReadListing(folder, foldedSuffix, fresh)) return false;
        if (Listings.size() >= MostListings) Listings.clear();
        kept = Listings.insert_or_assign(folder, std::move(fresh)).first;
    }
    const auto& names = kept->second.names;
    auto at = std::lower_bound(names.begin(), names.end(), std::make_pair(foldedName, std::string()));
    for (; at != names.end() && at->first == foldedName; ++at) {
        const std::string path = directory + "/" + at->second;
        if (IsRegularFile(path)) files.push_back(at->second);
    }
    if (!Settled(stamp)) Listings.erase(folder);
    return true;
}

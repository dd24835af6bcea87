// The archive key: how key strings of every length fill the twelve bytes, and
// that scrambling depends on the absolute offset only.
#include <algorithm>

#include <gtest/gtest.h>

#include "resfile/archive_key.h"
#include "resfile/resfile_fixtures.h"

namespace {

TEST(ArchiveKey, KeyStringsFillTwelveBytes)
{
    struct Case {
        const char* what;
        std::string keyString;
        std::string sameAs;
    };
    std::vector<Case> cases = {
        {"6 characters: two copies", "TsrnK6", "TsrnK6TsrnK6"},
        {"5 characters: two copies and the first two", "abcde", "abcdeabcdeab"},
        {"1 character: twelve copies", "x", "xxxxxxxxxxxx"},
        {"more than 12: cut to 12", "abcdefghijklMNOP", "abcdefghijkl"},
    };
    for (const Case& c : cases) EXPECT_EQ(DeriveArchiveKey(c.keyString), DeriveArchiveKey(c.sameAs)) << c.what;
    EXPECT_NE(DeriveArchiveKey("abcdefghijkl"), DeriveArchiveKey("abcdefghijkm"));
    EXPECT_NE(DeriveArchiveKey(""), DeriveArchiveKey("TsrnK6"));
}

TEST(ArchiveKey, EachPositionTurnsItsByteDifferently)
{
    // Twelve equal characters, whatever the character, must give twelve
    // different key bytes, or a short repeated key would show straight through.
    for (int value = 1; value < 256; ++value) {
        ArchiveKey key = DeriveArchiveKey(std::string(12, static_cast<char>(value)));
        std::sort(key.begin(), key.end());
        EXPECT_EQ(std::adjacent_find(key.begin(), key.end()), key.end()) << "character " << value;
    }
    // The fallback key is twelve equal bytes, as the archive format asks.
    ArchiveKey fallback = FallbackArchiveKey();
    for (uint8_t byte : fallback) EXPECT_EQ(byte, fallback[0]);
}

TEST(ArchiveKey, ScramblingFollowsTheAbsoluteOffset)
{
    ArchiveKey key = DeriveArchiveKey("TsrnK6");
    std::vector<uint8_t> original = MixedBytes(1000, 11);
    std::vector<uint8_t> whole = original;
    ScrambleArchiveBytes(whole.data(), whole.size(), 0, key);
    EXPECT_NE(whole, original);
    for (size_t start : {size_t{0}, size_t{5}, size_t{12}, size_t{191}, size_t{500}}) {
        std::vector<uint8_t> piece(original.begin() + start, original.end());
        ScrambleArchiveBytes(piece.data(), piece.size(), start, key);
        EXPECT_TRUE(std::equal(piece.begin(), piece.end(), whole.begin() + start)) << "from " << start;
    }
    ScrambleArchiveBytes(whole.data(), whole.size(), 0, key);
    EXPECT_EQ(whole, original);
}

} // namespace

/*
 * Packs files and unpacks them again, then checks that spoiled archives and those over a limit are
 * refused. The helpers spoil one two-member zip by swapping a name or a single byte of its
 * directory, and extractFiles has to leave the folder as it was.
 */
#include "runtime/io/archive.h"

#include <gmock/gmock.h>

#include "support/scratch_files.h"

namespace tw::test {
namespace {

using testing::ElementsAre;

struct ArchiveTest : testing::Test, ScratchFiles {};

// Places in a member's entry of the zip file's directory.
constexpr size_t checksumAt = 16;
// Four bytes, lowest first: 1000 is e8 03 00 00. Clearing the second leaves 232, and 7f in the
// fourth makes 2130707432.
constexpr size_t sizeAt = 24;
constexpr size_t fileTypeAt = 41;

/// Two members, "good" and "xxxxxxx".
std::string honestZip() {
    return *packZip({{"good", "fine"}, {"xxxxxxx", std::string(1000, 'a')}});
}

std::string zipWithName(std::string_view sevenLetters) {
    std::string zip = honestZip();
    // The name stands before the data and again in the directory. The new one needs seven letters
    // too, since the archive is read by offsets that another length would shift.
    for (size_t at = 0; (at = zip.find("xxxxxxx")) != std::string::npos;) zip.replace(at, 7, sevenLetters);
    return zip;
}

std::string zipWithByte(size_t place, char value) {
    std::string zip = honestZip();
    // The last entry belongs to "xxxxxxx", so the first member stays as it was.
    zip[zip.rfind("PK\1\2") + place] = value;
    return zip;
}

TEST_F(ArchiveTest, PacksUnderBareNamesAndUnpacksByteForByte) {
    const std::string picture("\x89PNG\0\0\1", 7);
    ASSERT_TRUE(files.makeFolder(document("car")));
    ASSERT_TRUE(files.write(document("car/thumb.png"), picture));
    ASSERT_TRUE(files.write(document("car/empty.txt"), ""));
    const FilePath archive("car.zip", Directory::Temporary);

    EXPECT_FALSE(compressFiles(files, archive, {document("car/thumb.png"), document("car/missing")}));
    EXPECT_FALSE(files.exists(archive));
    ASSERT_TRUE(compressFiles(files, archive, {document("car/thumb.png"), document("car/empty.txt")}));

    EXPECT_THAT(*extractFiles(files, archive, document("new/copy")), ElementsAre("thumb.png", "empty.txt"));
    EXPECT_EQ(*files.read(document("new/copy/thumb.png")), picture);
    EXPECT_EQ(*files.read(document("new/copy/empty.txt")), "");
}

TEST_F(ArchiveTest, AHostileArchiveWritesNothing) {
    const std::map<std::string, std::string> hostile{
        {"climbing", zipWithName("../evil")},
        {"absolute", zipWithName("/tmp/ev")},
        {"backslash", zipWithName("..\\evil")},
        {"link", zipWithByte(fileTypeAt, '\xa1')},
        {"checksum", zipWithByte(checksumAt, 0)},
        {"understated size", zipWithByte(sizeAt + 1, 0)},
        {"giant", zipWithByte(sizeAt + 3, 0x7f)},
        {"cut short", honestZip().substr(0, 100)},
        {"empty", ""},
    };
    for (const auto& [fault, zip] : hostile) {
        ASSERT_TRUE(files.write(document("in.zip"), zip));
        EXPECT_FALSE(extractFiles(files, document("in.zip"), document("out"))) << fault;
        // Not even the folder "out" may remain, although the sound member "good" comes first in
        // the archive.
        EXPECT_THAT(*files.list(document("")), ElementsAre("in.zip")) << fault;
    }
}

TEST_F(ArchiveTest, LimitsAreExact) {
    // 4 + 1000 bytes make 1004.
    EXPECT_TRUE(unpackZip(honestZip(), {.members = 2, .totalBytes = 1004, .plainNamesOnly = true}));
    EXPECT_FALSE(unpackZip(honestZip(), {.members = 1}));
    EXPECT_FALSE(unpackZip(honestZip(), {.totalBytes = 1003}));
    EXPECT_TRUE(unpackZip(zipWithName("sub/one")));
    EXPECT_FALSE(unpackZip(zipWithName("sub/one"), {.plainNamesOnly = true}));
}

}  // namespace
}  // namespace tw::test

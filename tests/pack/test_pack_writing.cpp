// Writing packs: what is written reads back the same, the same pack always gives the same
// bytes, a pack folder reads like the packed file, and opening writes only into a fresh
// folder of the owner's alone.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pack/archive_reader.h"
#include "pack/folder_reader.h"
#include "pack/pack_error.h"
#include "pack/pack_fixture.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"
#include "pack/private_folder.h"

namespace zorblax {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// Gathers the awkward cases in one pack: a title with non-ASCII letters and quotes that JSON must
// escape, a level without a proof, one without a rating, and pictures whose extensions differ in
// case.
Pack pack_with_pictures() {
    // Twelve levels bring in two-digit numbers, where order by name and order by number part ways.
    Pack pack = testing::small_pack(12, "60 R\n");
    pack.info.title = "Ünïcode \"quoted\"";
    pack.info.levels[3].proof.reset();
    pack.info.levels[4].rating = nullptr;
    // The length is given because the third byte is zero, and a plain C string would end there
    // after "BM".
    pack.pictures["melon.bmp"] = std::string("BM\0\1\2", 5);
    pack.pictures["heroictoastright.BMP"] = "BMguard";
    return pack;
}

TEST(PackWriter, WhatIsWrittenReadsBackTheSame) {
    const Pack pack = pack_with_pictures();
    EXPECT_EQ(read_pack_archive(write_pack_archive(pack)), pack);
}

TEST(PackWriter, HoldsPackJsonThenTheLevelsByNumberThenThePictures) {
    std::vector<std::string> names;
    for (const auto& entry : testing::unzip(write_pack_archive(pack_with_pictures()))) names.push_back(entry.name);
    std::vector<std::string> expected{"pack.json"};
    // Sorting by name would put lvl10.txt before lvl2.txt; the levels must run 1, 2, 3 up to 12.
    for (int n = 1; n <= 12; ++n) expected.push_back("lvl" + std::to_string(n) + ".txt");
    // The pictures come out sorted by name, though pack_with_pictures adds melon.bmp first.
    expected.push_back("heroictoastright.BMP");
    expected.push_back("melon.bmp");
    EXPECT_EQ(names, expected);
}

// Zip headers hold local times: a writer that set the clock's time would differ by zone.
TEST(PackWriter, TheSamePackGivesTheSameBytesInEveryTimeZone) {
    const Pack pack = pack_with_pictures();
    // setenv may invalidate the pointer getenv returned, so the text is copied now. Afterwards the
    // pointer serves just to tell whether TZ was set at all.
    const char* const before = getenv("TZ");
    const std::string saved = before ? before : "";
    std::vector<std::string> written;
    // POSIX zone strings count hours west of Greenwich, so "<+14>-14" is 14 hours ahead and
    // PST8PDT is 8 behind in winter. Local times 22 hours apart usually differ in date too.
    for (const char* zone : {"UTC0", "PST8PDT", "<+14>-14"}) {
        setenv("TZ", zone, 1);
        // The C library takes up the new TZ here, before the pack is written.
        tzset();
        written.push_back(write_pack_archive(pack));
    }
    // Other tests in the same process share the environment, so a TZ that was unset is removed
    // again and not left as an empty value.
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_EQ(written[0], written[1]);
    EXPECT_EQ(written[0], written[2]);
}

TEST(PackWriter, SaveReplacesTheFileWholeAndLeavesNothingElse) {
    ScratchFolder folder;
    const fs::path file = folder.path() / "small.zorblax";
    testing::write_file(file, "an older pack");
    save_pack(testing::small_pack(2, "60 R\n"), file);
    // The pack is the sole entry, so no temporary file may stay beside it.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"small.zorblax"});
    EXPECT_EQ(read_pack(file.string()), testing::small_pack(2, "60 R\n"));
    // Owner may write, everyone may read. The mask drops bits outside the ordinary permissions
    // before comparing.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0644));

    // The parent folder does not exist, so saving must throw, and must not create it either, as
    // the next check shows.
    EXPECT_THROW(save_pack(testing::small_pack(1, "60 R\n"), folder.path() / "missing" / "x.zorblax"),
                 std::runtime_error);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"small.zorblax"});
}

TEST(PackFolder, ReadsLikeThePackedFile) {
    const Pack pack = pack_with_pictures();
    ScratchFolder folder;
    // Each archive entry becomes a file of the same name and bytes, so the equality below covers
    // pack.json, levels and pictures alike.
    for (const auto& entry : testing::unzip(write_pack_archive(pack)))
        testing::write_file(folder.path() / entry.name, entry.bytes);
    EXPECT_EQ(read_pack(folder.path().string()), pack);
}

TEST(PackFolder, RefusesWhatIsNotAPlainFileOfAPacksName) {
    struct Case {
        const char* what;
        // Adds or removes one thing in a folder that was valid until then. The lambdas capture
        // nothing, which lets them convert to this plain function pointer.
        void (*plant)(const fs::path&);
        const char* message;
    };
    // The link to lvl1.txt points at a good level, so it is the link itself that is refused. In
    // the gap case lvl1.txt is there and lvl3.txt is added, which leaves 2 missing. The oversized
    // level has exactly kLevelFileLimit bytes, so that length is already too long.
    const Case cases[] = {
        {"a symbolic link", [](const fs::path& f) { fs::create_symlink("/etc/passwd", f / "lvl2.txt"); },
         "\"lvl2.txt\" is not a plain file"},
        {"a link to a level", [](const fs::path& f) { fs::create_symlink("lvl1.txt", f / "lvl2.txt"); },
         "\"lvl2.txt\" is not a plain file"},
        {"a folder", [](const fs::path& f) { fs::create_directory(f / "lvl2.txt"); }, "\"lvl2.txt\" is not a plain"},
        {"a stray file", [](const fs::path& f) { testing::write_file(f / "notes.txt", "x"); },
         "\"notes.txt\" is not a file a pack holds"},
        {"a proof file", [](const fs::path& f) { testing::write_file(f / "lvl1.proof.txt", "# seed 1\n"); },
         "\"lvl1.proof.txt\" is not a file a pack holds"},
        {"a gap", [](const fs::path& f) { testing::write_file(f / "lvl3.txt", testing::kSmallLevel); },
         "has lvl3.txt but no lvl2.txt"},
        {"a level the game refuses",
         [](const fs::path& f) { testing::write_file(f / "lvl2.txt", std::string(kLevelFileLimit, ';')); },
         "longer than the game reads"},
        {"no pack.json", [](const fs::path& f) { fs::remove(f / "pack.json"); }, "has no pack.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one planted file from causing the next refusal.
        ScratchFolder folder;
        for (const auto& entry : testing::small_entries(1))
            testing::write_file(folder.path() / entry.name, entry.bytes);
        c.plant(folder.path());
        try {
            read_pack(folder.path().string());
            // Reached when read_pack accepts the folder. An exception other than BadPack is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "taken";
        } catch (const BadPack& bad) {
            EXPECT_NE(std::string(bad.what()).find(c.message), std::string::npos) << bad.what();
        }
    }
}

TEST(LevelFolder, TakesProofFilesAndNeedsNoPackJson) {
    ScratchFolder folder;
    testing::write_file(folder.path() / "lvl1.txt", testing::kSmallLevel);
    testing::write_file(folder.path() / "lvl1.proof.txt", "# seed 3\n60 R\n");
    const LevelFolder read = read_level_folder(folder.path());
    EXPECT_EQ(read.pack.levels.size(), 1u);
    // The proof text is kept whole, seed line included, under its level's number. A pack folder
    // refuses this same file, as the table above shows.
    EXPECT_EQ(read.proofs.at(1), "# seed 3\n60 R\n");
}

TEST(PrivateFolder, HoldsTheLevelsAndPicturesAloneAndOnlyItsOwnerMayEnter) {
    ScratchFolder parent;
    const Pack pack = pack_with_pictures();
    const fs::path opened = unpack_to_private_folder(pack, parent.path());
    ASSERT_EQ(parent.names().size(), 1u);
    EXPECT_EQ(opened.parent_path(), parent.path());
    struct stat info {};
    // lstat does not follow links, so the checks below are about the entry itself and not
    // something it points to.
    ASSERT_EQ(::lstat(opened.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask 07777 takes in the setuid, setgid and sticky bits too, so none of them may be set
    // beside the owner's 0700.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(opened)) names.push_back(entry.path().filename().string());
    // Twelve levels and two pictures make 14 files. With each of them read back below, the count
    // leaves no room for an extra one such as pack.json.
    EXPECT_EQ(names.size(), pack.levels.size() + pack.pictures.size());
    for (const auto& [number, text] : pack.levels)
        EXPECT_EQ(testing::read_file(opened / ("lvl" + std::to_string(number) + ".txt")), text);
    for (const auto& [name, bytes] : pack.pictures) EXPECT_EQ(testing::read_file(opened / name), bytes);

    // a second opening is a second folder: nothing of the first is reused
    const fs::path again = unpack_to_private_folder(pack, parent.path());
    EXPECT_NE(again, opened);
    EXPECT_EQ(parent.names().size(), 2u);
}

TEST(PrivateFolder, WritesNoNameOutsideAPacksAndLeavesNothingWhenItCannot) {
    ScratchFolder parent;
    Pack pack = testing::small_pack(1, "60 R\n");
    // Joined to the new folder, this name would land in parent, where the empty check catches it.
    // Joined to parent, it would land one level higher, where the last check looks.
    pack.pictures["../escape.bmp"] = "BM";
    EXPECT_THROW(unpack_to_private_folder(pack, parent.path()), std::runtime_error);
    EXPECT_TRUE(parent.names().empty());
    EXPECT_FALSE(fs::exists(parent.path().parent_path() / "escape.bmp"));
}

}  // namespace
}  // namespace zorblax

// Reading a pack someone else made: every kind of bad pack is refused with one sentence
// that names what is wrong, and opening it leaves nothing behind; good packs up to the
// limits are taken whole.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "game/level_file_name.h"
#include "pack/archive_reader.h"
#include "pack/entry_collector.h"
#include "pack/pack_error.h"
#include "pack/pack_fixture.h"
#include "pack/pack_info_json.h"
#include "pack/pack_limits.h"
#include "pack/private_folder.h"

namespace zorblax {
namespace {

using testing::make_zip;
using testing::ScratchFolder;
using testing::small_entries;
using testing::ZipEntry;
using Type = ZipEntry::Type;

// The message BadPack gave, or "" when the pack was taken.
std::string refusal(const std::string& zip, const PackLimits& limits = {}) {
    // Only BadPack counts as a refusal; any other exception goes on to fail the test.
    try {
        read_pack_archive(zip, limits);
        return "";
    } catch (const BadPack& bad) {
        return bad.what();
    }
}

// The list comes in by value, so each call extends its own copy and leaves the caller's list as it
// was.
std::vector<ZipEntry> with(std::vector<ZipEntry> entries, const ZipEntry& more) {
    entries.push_back(more);
    return entries;
}

// Bytes that deflate hardly at all, so that a stored or deflated entry is as large packed.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    // A xorshift generator from a fixed start, so each run gives the same bytes. The start must
    // not be zero, because shifting and xoring zero gives zero for ever.
    std::uint32_t state = 2463534242u;
    for (char& c : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        c = static_cast<char>(state);
    }
    return bytes;
}

// Where the first entry's data begins: after its local header, name and extra field.
std::size_t first_data(const std::string& zip) {
    // Reads two bytes, low byte first, as zip stores its numbers. The casts stop a byte above 0x7F
    // from spreading its sign into the high bits.
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(zip[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(zip[at + 1])) << 8;
    };
    // A local header has 30 fixed bytes, with the name's length at 26 and the extra field's at 28.
    // For pack.json without an extra field that is 30 + 9 + 0 = 39. This holds for the first entry
    // because its header is at offset 0.
    return 30 + u16(26) + u16(28);
}

// A central directory entry's Unix mode made `mode`: zip has no devices of its own.
std::string with_mode(std::string zip, std::size_t entry, unsigned mode) {
    const std::size_t at = testing::central_headers(zip).at(entry);
    zip[at + 5] = 3;  // made on Unix: the mode is in the high half of the external attributes
    // The mode is stored low byte first: 0020644 is 0x21A4, so 0xA4 goes to byte 40 and 0x21 to
    // byte 41.
    zip[at + 40] = static_cast<char>(mode & 0xff);
    zip[at + 41] = static_cast<char>(mode >> 8);
    return zip;
}

// One bad archive and the complaint it must draw. Rows that leave limits out get the normal ones.
struct BadPackCase {
    const char* what;
    std::string zip;
    const char* message;  // a part of the one sentence
    PackLimits limits = {};
};

std::vector<BadPackCase> bad_packs() {
    const std::string level = testing::kSmallLevel;
    const std::string good = make_zip(small_entries(2));
    // Stored rather than deflated, so that the changed byte leaves the zip structure whole and
    // shows up through the checksum.
    std::string crc_broken = make_zip(small_entries(1), {.store = true});
    // Byte 5 of pack.json is the m of format, which turns into M. The refusal must speak of
    // damage, not of a missing key.
    crc_broken[first_data(crc_broken) + 5] ^= 0x20;
    std::string deflate_broken = make_zip(small_entries(1));
    // The low three bits of 0xFF announce a last block of type 3, which deflate reserves, so
    // unpacking fails at once.
    for (std::size_t i = 0; i < 8; ++i) deflate_broken[first_data(deflate_broken) + i] = '\xff';
    // pack.json counts as an entry too, so a pack of three levels has four and passes this limit.
    PackLimits three_entries;
    three_entries.entries = 3;
    // Room for pack.json, two levels and 10 bytes more; the third level overruns it.
    PackLimits small_total;
    small_total.unpacked = 2 * level.size() + testing::bare_info().size() + 10;

    // Most rows add one bad entry to a pack that is otherwise good, so that one rule answers.
    // with_mode is given entry 2, which is lvl2.txt after pack.json and lvl1.txt. The oversized
    // picture is stored noise, to keep the ratio check out of it; the zip bomb is zeros of exactly
    // the allowed picture size, so its size alone would pass and the ratio has to refuse it.
    return {
        // names
        {"a path up", make_zip(with(small_entries(1), {"../lvl2.txt", level})), "leads out of the pack"},
        {"an absolute path", make_zip(with(small_entries(1), {"/tmp/lvl2.txt", level})), "is an absolute path"},
        {"a drive", make_zip(with(small_entries(1), {"C:lvl2.txt", level})), "names a drive"},
        {"a folder's file", make_zip(with(small_entries(1), {"levels/lvl2.txt", level})), "is inside a folder"},
        {"a backslash path", make_zip(with(small_entries(1), {"x\\lvl2.txt", level})), "is inside a folder"},
        {"a folder", make_zip(with(small_entries(1), {"lvl2.txt", "", Type::Folder})), "is inside a folder"},
        {"a stray file", make_zip(with(small_entries(1), {"readme.txt", "hello"})), "is not a file a pack holds"},
        {"a leading zero", make_zip(with(small_entries(1), {"lvl02.txt", level})), "is not a file a pack holds"},
        {"capitals", make_zip(with(small_entries(1), {"LVL2.TXT", level})), "is not a file a pack holds"},
        {"level 1000", make_zip(with(small_entries(1), {"lvl1000.txt", level})), "is not a file a pack holds"},
        {"level 0", make_zip(with(small_entries(1), {"lvl0.txt", level})), "is not a file a pack holds"},
        {"a picture's other case", make_zip(with(small_entries(1), {"Melon.bmp", "BM"})), "is not a file a pack holds"},
        {"a proof file", make_zip(with(small_entries(1), {"lvl1.proof.txt", "# seed 1\n60 R\n"})),
         "is not a file a pack holds"},
        {"twice", make_zip(with(small_entries(1), {"lvl1.txt", level})), "\"lvl1.txt\" is in the pack twice"},
        // links and devices
        {"a symbolic link", make_zip(with(small_entries(1), {"lvl2.txt", "/etc/passwd", Type::SymbolicLink})),
         "\"lvl2.txt\" is a symbolic link"},
        {"a device", with_mode(make_zip(small_entries(2)), 2, 0020644), "\"lvl2.txt\" is a device"},
        {"a block device", with_mode(make_zip(small_entries(2)), 2, 0060644), "\"lvl2.txt\" is a device"},
        {"a socket", with_mode(make_zip(small_entries(2)), 2, 0140644), "\"lvl2.txt\" is not a plain file"},
        // the levels
        {"a gap", make_zip(with(small_entries(1), {"lvl3.txt", level})), "has lvl3.txt but no lvl2.txt"},
        {"no level 1", make_zip({{"pack.json", testing::bare_info()}, {"lvl2.txt", level}}),
         "has lvl2.txt but no lvl1.txt"},
        {"no level", make_zip({{"pack.json", testing::bare_info()}}), "holds no level"},
        {"no pack.json", make_zip({{"lvl1.txt", level}}), "has no pack.json"},
        // sizes
        {"a level the game refuses", make_zip(with(small_entries(1), {"lvl2.txt", std::string(kLevelFileLimit, ';')})),
         "\"lvl2.txt\" is longer than the game reads"},
        {"a picture over 4 MB",
         make_zip(with(small_entries(1), {"melon.bmp", noise(kPictureLimit + 1)}), {.store = true}),
         "\"melon.bmp\" is larger than the 4194304 bytes"},
        {"a zip bomb", make_zip(with(small_entries(1), {"melon.bmp", std::string(kPictureLimit, '\0')})),
         "it is no pack but a zip bomb"},
        {"too many entries", make_zip(small_entries(3)), "more than 3 entries", three_entries},
        {"too much in all", make_zip(small_entries(3)), "unpacks to more than", small_total},
        // damage
        {"no bytes", "", "damaged or is no zip archive"},
        {"not a zip", "lvl1.txt\n" + level, "damaged or is no zip archive"},
        {"cut in half", good.substr(0, good.size() / 2), "damaged or is no zip archive"},
        {"cut inside an entry", good.substr(0, first_data(good) + 3), "damaged or is no zip archive"},
        {"a byte changed in stored data", crc_broken, "damaged or is no zip archive"},
        {"deflated data broken", deflate_broken, "damaged or is no zip archive"},
        {"encrypted", make_zip(small_entries(1), {.passphrase = "secret"}), "is encrypted"},
        // pack.json, through the archive (its own table is below)
        {"pack.json not JSON", make_zip({{"pack.json", "{\"format\": 1,"}, {"lvl1.txt", level}}),
         "pack.json is not valid JSON"},
    };
}

TEST(BadPack, IsRefusedWithOneSentenceAndOpeningItLeavesNothingBehind) {
    for (const BadPackCase& c : bad_packs()) {
        SCOPED_TRACE(c.what);
        ScratchFolder parent;
        std::string message;
        try {
            // Reading and unpacking share the try, so a refusal from either is judged the same
            // way. If neither refuses, message stays empty and the search below finds nothing.
            const Pack pack = read_pack_archive(c.zip, c.limits);
            unpack_to_private_folder(pack, parent.path());
        } catch (const BadPack& bad) {
            message = bad.what();
        }
        EXPECT_NE(message.find(c.message), std::string::npos) << "refused with: " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_TRUE(parent.names().empty());
    }
}

// The limits hold while the data comes in, whatever an entry's header said of its size:
// the piece that passes a limit is refused, and nothing of it is kept.
TEST(EntryCollector, RefusesThePieceThatPassesALimitWhenTheSizeWasNotDeclared) {
    struct Case {
        const char* what;
        const char* name;
        std::size_t pieces;  // of 1000 bytes each, before the one that passes
        std::size_t packed;  // bytes of the packed file, for the ratio
        const char* message;
    };
    // Small limits, so that 1000-byte pieces reach them exactly. A level must be shorter than its
    // limit: 3000 bytes pass under 3001 and the fourth piece does not. The picture and total
    // limits may be met: five pieces fill 5000 and eight fill 8000.
    PackLimits limits;
    limits.level = 3001;
    limits.picture = 5000;
    limits.unpacked = 8000;
    limits.ratio = 10;
    // In the ratio case 500 packed bytes times 10 allow 5000 unpacked, so the sixth piece fails.
    // The allowance is not added on top, or 6000 bytes would still pass. The cases with 0 packed
    // bytes are not held to the ratio: the total case takes 8000 bytes, well past the allowance.
    limits.ratio_allowance = 4000;
    const Case cases[] = {
        {"a level", "lvl1.txt", 3, 0, "shorter than 3001 bytes"},
        {"a picture", "melon.bmp", 5, 0, "larger than the 5000 bytes"},
        {"the total", "pack.json", 8, 0, "more than 8000 bytes in all"},
        {"the ratio", "pack.json", 5, 500, "zip bomb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntryCollector collector(limits, false, c.packed);
        // No size is declared, so begin has none to refuse and the check falls to add.
        collector.begin(c.name, std::nullopt);
        const std::string piece(1000, 'x');
        for (std::size_t i = 0; i < c.pieces; ++i) collector.add(piece.data(), piece.size());
        try {
            collector.add(piece.data(), piece.size());
            ADD_FAILURE() << "the piece past the limit was taken";
        } catch (const BadPack& bad) {
            EXPECT_NE(std::string(bad.what()).find(c.message), std::string::npos) << bad.what();
        }
        // The refused piece must not be kept even in part: the entry holds just the pieces before
        // it.
        EXPECT_EQ(collector.take().at(c.name).size(), c.pieces * piece.size());
    }
}

TEST(EntryCollector, RefusesAnEntryWhoseDeclaredSizeIsTooLargeBeforeItsData) {
    EntryCollector collector({}, false, 0);
    // One byte over the picture limit is refused from the declared size alone, with add never
    // called.
    EXPECT_THROW(collector.begin("melon.bmp", kPictureLimit + 1), BadPack);
}

// All 64 MB may be used, no more: the largest pack.json that fits beside 999 of the
// longest levels and five of the largest pictures, plus one byte.
TEST(BadPack, OverSixtyFourMegabytesInAllIsRefusedAtTheEntryThatPassesIt) {
    // Left empty for now: its size depends on the room the other entries leave.
    std::vector<ZipEntry> entries{{"pack.json", ""}};
    std::size_t total = 0;
    // 999 levels of 32766 bytes are 32733234, and with five pictures of 4194304 each the sum is
    // 53704754. pack.json takes whatever remains.
    for (int n = 1; n <= kPackLevelLimit; ++n) {
        entries.push_back({level_file_name(static_cast<Integer>(n)), std::string(kLevelFileLimit - 1, ';')});
        total += kLevelFileLimit - 1;
    }
    for (const char* name : {"melon.bmp", "ninja2left.bmp", "ninja2right.bmp", "heroictoastleft.BMP"}) {
        entries.push_back({name, noise(kPictureLimit)});
        total += kPictureLimit;
    }
    const std::string info = testing::bare_info();
    const std::size_t room = kUnpackedLimit - total - info.size();
    // Spaces after the closing brace are still valid JSON. The last picture's size is held back
    // here, so that pack.json, the levels and all five pictures meet the limit exactly.
    entries[0].bytes = info + std::string(room - kPictureLimit, ' ');
    entries.push_back({"heroictoastright.BMP", noise(kPictureLimit)});
    // Stored, because long runs of semicolons and spaces deflate so far that the ratio check could
    // refuse the pack first.
    EXPECT_EQ(refusal(make_zip(entries, {.store = true})), "");
    // The extra byte is in the first entry, but the running total passes the limit in the last
    // one, so that is the name expected.
    entries[0].bytes += ' ';
    EXPECT_NE(refusal(make_zip(entries, {.store = true})).find("\"heroictoastright.BMP\""), std::string::npos);
}

TEST(GoodPack, IsTakenWholeUpToEachLimit) {
    std::vector<ZipEntry> all_levels{{"pack.json", testing::bare_info()}};
    // "1;" is no complete level, yet the pack is taken: reading an archive does not parse the
    // level text.
    for (int n = 1; n <= kPackLevelLimit; ++n) all_levels.push_back({level_file_name(static_cast<Integer>(n)), "1;"});
    std::vector<ZipEntry> pictures = small_entries(1);
    for (const char* name :
         {"melon.bmp", "ninja2left.bmp", "ninja2right.bmp", "heroictoastleft.BMP", "heroictoastright.BMP"})
        pictures.push_back({name, std::string("BM") + name});
    const std::string longest(kLevelFileLimit - 1, ';');

    struct Case {
        const char* what;
        std::string zip;
        std::size_t levels, pictures;
    };
    const Case cases[] = {
        {"one level", make_zip(small_entries(1)), 1, 0},
        {"999 levels", make_zip(all_levels), 999, 0},
        {"the five pictures", make_zip(pictures), 1, 5},
        {"the longest level", make_zip(with(small_entries(1), {"lvl2.txt", longest})), 2, 0},
        {"the largest picture", make_zip(with(small_entries(1), {"melon.bmp", noise(kPictureLimit)})), 1, 1},
        {"stored", make_zip(small_entries(3), {.store = true}), 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const Pack pack = read_pack_archive(c.zip);
            EXPECT_EQ(pack.levels.size(), c.levels);
            EXPECT_EQ(pack.pictures.size(), c.pictures);
        } catch (const BadPack& bad) {
            ADD_FAILURE() << bad.what();
        }
    }
}

TEST(PackInfoJson, RefusesEachWrongTypeByItsKey) {
    const std::string hash(64, 'a');
    // Builds a pack.json with one valid level and puts the given fields at the end of it. The hash
    // need only look right, since parse_pack_info sees no level text to compare it with.
    const auto level = [&](const std::string& fields) {
        return R"({"format": 1, "title": "t", "author": "a", "levels": [{"level": 1, "title": "x", "sha256": ")" +
               hash + "\"" + fields + "}]}";
    };
    struct Case {
        std::string json;
        const char* message;
    };
    // Some rows show the order of checking as well: level 1000 and level -1 are refused with no
    // sha256 in the object, so the number is judged first. The byte 0xFF is not valid UTF-8 and
    // 1e400 overflows a double, so both count as invalid JSON, the number even under a key the
    // game does not know.
    const Case cases[] = {
        {"", "is not valid JSON"},
        {"{\"format\": 1", "is not valid JSON"},
        {"{\"format\": 1, \"title\": \"\xff\"}", "is not valid JSON"},
        {R"({"format": 1, "title": "t", "author": "a", "levels": [], "later": 1e400})", "is not valid JSON"},
        {"[]", "the top is not an object"},
        {R"({"title": "t", "author": "a", "levels": []})", "the top has no \"format\""},
        {R"({"format": "1", "title": "t", "author": "a", "levels": []})", "format is not a whole number"},
        {R"({"format": 1.5, "title": "t", "author": "a", "levels": []})", "format is not a whole number"},
        {R"({"format": 0, "title": "t", "author": "a", "levels": []})", "format is out of range"},
        {R"({"format": 2, "title": "t", "author": "a", "levels": []})", "newer than this game reads"},
        {R"({"format": 1, "title": 5, "author": "a", "levels": []})", "title is not a text"},
        {R"({"format": 1, "title": "t", "author": null, "levels": []})", "author is not a text"},
        {R"({"format": 1, "title": "t", "author": "a", "levels": {}})", "levels is not a list"},
        {R"({"format": 1, "title": "t", "author": "a", "levels": [7]})", "levels[0] is not an object"},
        {R"({"format": 1, "title": "t", "author": "a", "levels": [{"level": 1}]})", "levels[0] has no \"title\""},
        {level(", \"level\": 0"), "levels[0].level is out of range"},  // a key twice: the last one holds
        {R"({"format": 1, "title": "t", "author": "a", "levels": [{"level": 1000, "title": "x"}]})",
         "levels[0].level is too large"},
        {R"({"format": 1, "title": "t", "author": "a", "levels": [{"level": -1, "title": "x"}]})",
         "levels[0].level is out of range"},
        {R"({"format": 1, "title": "t", "author": "a", "levels": [{"level": 1, "title": "x", "sha256": "AB"}]})",
         "levels[0].sha256 is not 64 lowercase hex digits"},
        {level(R"(, "proof": "60 R")"), "levels[0].proof is not an object"},
        {level(R"(, "proof": {"inputs": "60 R"})"), "levels[0].proof has no \"seed\""},
        {level(R"(, "proof": {"seed": -1, "inputs": "60 R"})"), "levels[0].proof.seed is out of range"},
        {level(R"(, "proof": {"seed": 1, "inputs": ["60 R"]})"), "levels[0].proof.inputs is not a text"},
        {level(R"(, "rating": [1])"), "levels[0].rating is not an object"},
        {level(R"(, "rating": {"score": "hard"})"), "levels[0].rating.score is not a number"},
        {level(R"(, "rating": {"score": true})"), "levels[0].rating.score is not a number"},
        {R"({"format": 1, "title": "t", "author": "a", "levels": [{"level": 1, "title": "x", "sha256": ")" + hash +
             R"("}, {"level": 1, "title": "y", "sha256": ")" + hash + "\"}]}",
         "describes level 1 twice"},
        {std::string(100, '[') + std::string(100, ']'), "nested too deeply"},
    };
    for (const Case& c : cases) {
        // Cut short because some rows are long, such as the 200 brackets.
        SCOPED_TRACE(c.json.substr(0, 120));
        try {
            parse_pack_info(c.json);
            ADD_FAILURE() << "taken";
        } catch (const BadPack& bad) {
            EXPECT_NE(std::string(bad.what()).find(c.message), std::string::npos) << bad.what();
            // rfind from position 0 is a starts-with test: each message must name pack.json first.
            EXPECT_EQ(std::string(bad.what()).rfind("pack.json", 0), 0u) << bad.what();
        }
    }
}

TEST(PackInfoJson, TakesMissingOrNullProofsAndRatingsAndSkipsKeysItDoesNotKnow) {
    const std::string hash(64, 'a');
    // Level 2 is listed before level 1, and both are then found by number. The \n inside the raw
    // string reaches the JSON parser as an escape, not as a line break.
    const PackInfo info = parse_pack_info(
        R"({"format": 1, "title": "t", "author": "a", "later": {"x": [1]}, "levels": [)"
        R"({"level": 2, "title": "two", "sha256": ")" +
        hash + R"(", "proof": null, "rating": null}, {"level": 1, "title": "one", "sha256": ")" + hash +
        R"(", "proof": {"seed": 18446744073709551615, "inputs": "60 R\n"}, "rating": {"score": 1.5, "moves": 3}}]})");
    ASSERT_EQ(info.levels.size(), 2u);
    EXPECT_FALSE(info.levels.at(2).proof);
    EXPECT_TRUE(info.levels.at(2).rating.is_null());
    ASSERT_TRUE(info.levels.at(1).proof);
    // The largest 64-bit value, 2^64 - 1; a detour through double would round it to 2^64.
    EXPECT_EQ(info.levels.at(1).proof->seed, 18446744073709551615u);
    // Keys keep the order of the file; sorted, moves would come before score.
    EXPECT_EQ(info.levels.at(1).rating.dump(), R"({"score":1.5,"moves":3})");
}

TEST(BadPack, APackJsonDescribingALevelThePackLacksIsRefused) {
    const std::string hash(64, 'a');
    // The JSON is valid by itself, so the fault shows only against the archive's levels. The
    // reverse is allowed: the good packs above pair a bare pack.json with levels it does not
    // describe.
    const std::string info =
        R"({"format": 1, "title": "t", "author": "a", "levels": [{"level": 2, "title": "x", "sha256": ")" + hash +
        "\"}]}";
    EXPECT_NE(refusal(make_zip({{"pack.json", info}, {"lvl1.txt", testing::kSmallLevel}}))
                  .find("describes level 2, which the pack does not hold"),
              std::string::npos);
}

}  // namespace
}  // namespace zorblax

// Proofs are played, never trusted: a level is proven only when its proof wins the very
// file it was made for, and a pack is made only of proven levels.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "pack/check_report.h"
#include "pack/content_hash.h"
#include "pack/pack_fixture.h"
#include "pack/pack_maker.h"
#include "pack/proof_check.h"

namespace zorblax {
namespace {

// Sixty ticks of R. The report test has the level won in 57, so the script runs a little past the
// win and is still accepted.
constexpr const char* kWins = "60 R\n";        // walks onto the floor, over the melon, into the exit
constexpr const char* kStopsShort = "20 R\n";  // the level is not complete when it ends

TEST(ContentHash, IsSha256) {
    // Known digests tie the function to the standard and to lower-case hex. Tests that compare
    // sha256_hex with itself would pass with any hash.
    EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CheckLevel, ProvenOnlyWhenTheProofWinsTheFileItWasMadeFor) {
    struct Case {
        const char* what;
        // Alters level 2 of a fresh pack that is otherwise fully proven, so the verdict can be
        // laid to this one change.
        void (*change)(Pack&);
        ProofVerdict verdict;
        const char* why;  // a part of it
    };
    // Two cases show that winning is not enough: a changed byte fails even though the proof still
    // wins, because the hash no longer matches. The long script has 230401 ticks, which is 64 *
    // 3600 + 1, one over an hour at 64 ticks a second.
    const Case cases[] = {
        {"as made", [](Pack&) {}, ProofVerdict::Proven, ""},
        {"stops short", [](Pack& p) { p.info.levels[2].proof->inputs = kStopsShort; }, ProofVerdict::Fails,
         "not complete when its 20 ticks are over"},
        {"another seed still wins (no guards)", [](Pack& p) { p.info.levels[2].proof->seed = 99; },
         ProofVerdict::Proven, ""},
        {"a script that cannot be read", [](Pack& p) { p.info.levels[2].proof->inputs = "60 X\n"; },
         ProofVerdict::Fails, "its input script cannot be read"},
        {"longer than an hour", [](Pack& p) { p.info.levels[2].proof->inputs = "230401 -\n"; }, ProofVerdict::Fails,
         "longer than an hour"},
        {"a byte of the level changed, proof still wins", [](Pack& p) { p.levels[2][p.levels[2].size() - 2] = 'y'; },
         ProofVerdict::Fails, "its SHA-256 differs); the proof still wins it"},
        {"the level moved so the proof loses", [](Pack& p) { p.levels[2].replace(0, 4, "9000"); }, ProofVerdict::Fails,
         "its SHA-256 differs); the level is not complete"},
        {"no proof", [](Pack& p) { p.info.levels[2].proof.reset(); }, ProofVerdict::Missing, ""},
        {"not described", [](Pack& p) { p.info.levels.erase(2); }, ProofVerdict::Missing, ""},
        {"a level that cannot be built",
         [](Pack& p) {
             p.levels[2] = "1;2;";
             // The hash is made to match the broken text, so the failure comes from building the
             // level and not from a differing hash.
             p.info.levels[2].sha256 = sha256_hex(p.levels[2]);
         },
         ProofVerdict::Fails, "the level cannot be played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pack pack = testing::small_pack(3, kWins);
        c.change(pack);
        const LevelCheck check = check_level(pack, 2);
        EXPECT_EQ(check.verdict, c.verdict) << check.why;
        // An empty why is found at position 0 of any string, so those cases test the verdict
        // alone.
        EXPECT_NE(check.why.find(c.why), std::string::npos) << check.why;
        // Level 1 must stay proven whatever was done to level 2: each level is judged by itself.
        EXPECT_EQ(check_level(pack, 1).verdict, ProofVerdict::Proven);
    }
}

TEST(CheckReport, OneLineALevelNamingItsFileAndTrueOnlyWhenAllAreProven) {
    Pack pack = testing::small_pack(3, kWins);
    std::ostringstream all;
    EXPECT_TRUE(report_pack_check(pack, all));
    EXPECT_EQ(all.str(),
              "lvl1.txt \"Level 1\": proven in 57 ticks; rating {\"level\":1,\"score\":0.5}\n"
              "lvl2.txt \"Level 2\": proven in 57 ticks; rating {\"level\":2,\"score\":0.5}\n"
              "lvl3.txt \"Level 3\": proven in 57 ticks; rating {\"level\":3,\"score\":0.5}\n");

    // The same edit as in the table above: the proof still wins, but the level's bytes no longer
    // match the recorded hash, which fails the proof and makes the rating stale.
    pack.levels[2][pack.levels[2].size() - 2] = 'y';
    pack.info.levels[3].proof.reset();
    pack.info.levels[3].rating = nullptr;
    std::ostringstream some;
    // One unproven level makes the result false, yet the report goes on and gives every level its
    // line.
    EXPECT_FALSE(report_pack_check(pack, some));
    std::istringstream lines(some.str());
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("lvl1.txt \"Level 1\": proven", 0), 0u) << line;
    std::getline(lines, line);
    EXPECT_EQ(line.rfind("lvl2.txt \"Level 2\": proof fails: the level file is not the one", 0), 0u) << line;
    EXPECT_NE(line.find("; rating stale"), std::string::npos) << line;
    std::getline(lines, line);
    EXPECT_EQ(line, "lvl3.txt \"Level 3\": no proof; not rated");
}

// Fills in level texts alone, with no proofs, titles or ratings, so each test adds just what it is
// about.
LevelFolder folder_of(int levels) {
    LevelFolder folder;
    for (int n = 1; n <= levels; ++n) folder.pack.levels[n] = testing::kSmallLevel;
    return folder;
}

// Solving and rating are both off, so a test turns on the one it needs and the others see nothing
// but the proofs they supply.
MakeOptions quick() {
    MakeOptions options;
    options.solve = false;
    options.rate = false;
    return options;
}

TEST(MakePack, KeepsTheFirstProofThatWinsAndNamesEachLevelNoneProves) {
    LevelFolder folder = folder_of(3);
    // The number in the seed line becomes the proof's seed, and the line also stays in the inputs,
    // as the comparison with Proof{4, ...} shows.
    folder.proofs[1] = std::string("# seed 4\n") + kWins;
    folder.proofs[2] = std::string("# seed 1\n") + kStopsShort;  // loses; pack.json's wins
    // The recorded hash is for other bytes, but the proof is played against the present level and
    // wins. It is kept along with the title, and the hash is replaced by that of the present file.
    folder.pack.info.levels[2] = LevelInfo{"Second", sha256_hex("older"), Proof{5, kWins}, nullptr};
    folder.proofs[3] = kWins;  // no seed line: not used
    const MadePack made = make_pack(folder, quick());
    // Fatal if there is no proof, since dereferencing an empty optional is undefined.
    ASSERT_TRUE(made.pack.info.levels.at(1).proof);
    EXPECT_EQ(*made.pack.info.levels.at(1).proof, (Proof{4, std::string("# seed 4\n") + kWins}));
    EXPECT_EQ(*made.pack.info.levels.at(2).proof, (Proof{5, kWins}));
    EXPECT_EQ(made.pack.info.levels.at(2).title, "Second");
    EXPECT_EQ(made.pack.info.levels.at(2).sha256, sha256_hex(testing::kSmallLevel));
    // Level 2 is not listed, although its proof file loses: a level counts as unproven when none
    // of its proofs wins.
    EXPECT_EQ(made.unproven, std::vector<std::string>{"lvl3.txt: no proof wins it"});
}

TEST(MakePack, SolvesALevelWithoutAProofAndTheProofWins) {
    MakeOptions options = quick();
    options.solve = true;
    options.solve_seconds = 30;
    const MadePack made = make_pack(folder_of(1), options);
    // The message is evaluated only when the assertion fails, and then the list has a front
    // element to show.
    ASSERT_TRUE(made.unproven.empty()) << made.unproven.front();
    // The solver's proof is played again by check_level, so the test does not rest on make_pack's
    // own word.
    EXPECT_EQ(check_level(made.pack, 1).verdict, ProofVerdict::Proven);
}

TEST(MakePack, KeepsARatingOnlyForTheFileItWasMadeFor) {
    LevelFolder folder = folder_of(2);
    // Both levels have a winning proof, which leaves the recorded hash as the difference that
    // matters for their ratings.
    folder.proofs[1] = folder.proofs[2] = std::string("# seed 1\n") + kWins;
    // A lone score is less than a real rating holds, so a kept rating and a newly made one cannot
    // be confused.
    const nlohmann::ordered_json kept{{"score", 1.25}};
    // Level 1 records the hash of its present text and keeps its rating. Level 2 records that of
    // another text, so its rating has to be made anew.
    folder.pack.info.levels[1] = LevelInfo{"One", sha256_hex(testing::kSmallLevel), std::nullopt, kept};
    folder.pack.info.levels[2] = LevelInfo{"Two", sha256_hex("another level"), std::nullopt, kept};
    MakeOptions options = quick();
    options.rate = true;
    const MadePack made = make_pack(folder, options);
    EXPECT_EQ(made.pack.info.levels.at(1).rating, kept);
    const auto& fresh = made.pack.info.levels.at(2).rating;
    // If no rating was made, the first note is shown as the reason; the test for empty guards
    // front() when there are no notes.
    ASSERT_TRUE(fresh.is_object()) << (made.notes.empty() ? "" : made.notes.front());
    for (const char* key : {"level", "ticks", "moves", "hardest_success", "route_success", "expected_lives", "score"})
        EXPECT_TRUE(fresh.contains(key)) << key;
    EXPECT_NE(fresh, kept);
}

}  // namespace
}  // namespace zorblax

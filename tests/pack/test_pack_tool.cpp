// zorblax-pack as a person runs it: three small shipped levels made into a pack with their
// solutions, checked, broken by one byte, and opened for zorblax-sim to play.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "pack/pack_fixture.h"
#include "pack/pack_reader.h"

namespace zorblax {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::ScratchFolder;
using testing::write_file;

// Status stays -1 unless the process exited by itself, so a run that was killed cannot pass for
// any exit status the tests expect.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Runs the command through the shell and gathers its exit status and both output streams. The
// shell splits the command at spaces, so paths put into it must hold none.
ToolRun run(const std::string& command, const fs::path& scratch) {
    const fs::path out = scratch / "run.out", err = scratch / "run.err";
    // Standard input is /dev/null, so a command that reads it meets end of file at once instead of
    // waiting on a terminal.
    const int status = std::system((command + " </dev/null >" + out.string() + " 2>" + err.string()).c_str());
    // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
    // 512, and WEXITSTATUS turns it back into 2.
    ToolRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

// The newline that ends the text adds no empty line: "a\nb\n" gives two lines and "" gives none. A
// blank line in the middle does count, so the size checks below notice stray ones.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class PackTool : public ::testing::Test {
protected:
    // Each test gets its own copies, so it can overwrite a proof without touching the shipped
    // files.
    void SetUp() override {
        levels_ = scratch_.path() / "levels";
        fs::create_directory(levels_);
        for (int n = 1; n <= 3; ++n) {
            const std::string level = "lvl" + std::to_string(n) + ".txt";
            // A level and its solution have the same file name in their two source folders. The
            // solution is renamed to lvlN.proof.txt so that both fit in one folder.
            fs::copy_file(fs::path(ZORBLAX_DATA_DIR) / level, levels_ / level);
            fs::copy_file(fs::path(ZORBLAX_SOLUTIONS_DIR) / level,
                          levels_ / ("lvl" + std::to_string(n) + ".proof.txt"));
        }
        // Just the path is set here. The file appears when make() succeeds, which lets a test take
        // its absence as proof that nothing was written.
        pack_ = scratch_.path() / "three.zorblax";
    }
    ToolRun pack(const std::string& args) { return run(std::string(ZORBLAX_PACK_PATH) + " " + args, scratch_.path()); }
    ToolRun make() {
        // With --no-solve the copied proof files decide the outcome, so a broken one shows up as a
        // refusal and not as a level solved afresh.
        return pack("make " + levels_.string() + " -o " + pack_.string() + " --title Three --author Tests --no-solve");
    }

    ScratchFolder scratch_;
    fs::path levels_, pack_;
};

TEST_F(PackTool, AMadePackChecksAsProvenLevelByLevel) {
    const ToolRun made = make();
    ASSERT_EQ(made.status, 0) << made.err;
    const ToolRun checked = pack("check " + pack_.string());
    EXPECT_EQ(checked.status, 0) << checked.err;
    const auto lines = lines_of(checked.out);
    // Fatal on a mismatch, because the loop below indexes lines[0] to lines[2].
    ASSERT_EQ(lines.size(), 3u) << checked.out;
    for (int n = 1; n <= 3; ++n) {
        const std::string& line = lines[n - 1];
        // rfind with position 0 can match at the start alone, so a result of 0 means "begins
        // with". The tick count after the prefix is left open.
        EXPECT_EQ(line.rfind("lvl" + std::to_string(n) + ".txt \"Level " + std::to_string(n) + "\": proven in ", 0), 0u)
            << line;
        EXPECT_NE(line.find("; rating {\"level\":" + std::to_string(n) + ",\"ticks\":"), std::string::npos) << line;
    }
    const Pack read = read_pack(pack_.string());
    EXPECT_EQ(read.info.title, "Three");
    EXPECT_EQ(read.info.author, "Tests");

    // the same levels give the same bytes
    const std::string first = read_file(pack_);
    // The second make writes to the same path, so the first pack's bytes had to be read into
    // memory before it.
    ASSERT_EQ(make().status, 0);
    EXPECT_EQ(read_file(pack_), first);
}

TEST_F(PackTool, AByteChangedInOneLevelFailsTheCheckNamingThatLevel) {
    ASSERT_EQ(make().status, 0);
    // The change is made to an unpacked entry and zipped again, so the archive stays well formed.
    // A byte altered in the zip itself would also upset the entry's CRC and test something else.
    auto entries = testing::unzip(read_file(pack_));
    // '1' becomes '2' and anything else becomes '1', so the byte differs whatever it was and the
    // length stays the same.
    for (auto& entry : entries)
        if (entry.name == "lvl2.txt") entry.bytes[0] = entry.bytes[0] == '1' ? '2' : '1';
    const fs::path changed = scratch_.path() / "changed.zorblax";
    write_file(changed, testing::make_zip(entries));
    const ToolRun checked = pack("check " + changed.string());
    // Status 1 is for a pack that can be read but is not fully proven; a damaged one gives 2, as
    // the last test shows.
    EXPECT_EQ(checked.status, 1);
    const auto lines = lines_of(checked.out);
    ASSERT_EQ(lines.size(), 3u) << checked.out;
    EXPECT_NE(lines[0].find(": proven in "), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("lvl2.txt \"Level 2\": proof fails: ", 0), 0u) << lines[1];
    EXPECT_NE(lines[2].find(": proven in "), std::string::npos) << lines[2];

    // the same as a pack folder
    const fs::path folder = scratch_.path() / "folder";
    fs::create_directory(folder);
    for (const auto& entry : entries) write_file(folder / entry.name, entry.bytes);
    const ToolRun folder_checked = pack("check " + folder.string());
    EXPECT_EQ(folder_checked.status, 1);
    EXPECT_EQ(lines_of(folder_checked.out), lines);
}

TEST_F(PackTool, OpenGivesAFolderWhoseLevelsTheProofsWinInZorblaxSim) {
    ASSERT_EQ(make().status, 0);
    const ToolRun opened = pack("open " + pack_.string());
    ASSERT_EQ(opened.status, 0) << opened.err;
    ASSERT_FALSE(opened.out.empty());
    // The tool prints the folder's path and a newline, which is cut off here. The check for empty
    // output comes first because size() - 1 would wrap round on an empty string.
    const fs::path folder = opened.out.substr(0, opened.out.size() - 1);
    const Pack pack_read = read_pack(pack_.string());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // directory_iterator gives names in no set order. The exact list also shows that pack.json is
    // not put in the opened folder.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lvl1.txt", "lvl2.txt", "lvl3.txt"}));
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        // The opened folder holds no proofs, so seed and inputs come from the pack itself. The
        // dereference relies on make having succeeded, which means each level has a proof.
        const Proof& proof = *pack_read.info.levels.at(n).proof;
        const fs::path inputs = scratch_.path() / "proof.txt";
        write_file(inputs, proof.inputs);
        const ToolRun played =
            run(std::string(ZORBLAX_SIM_PATH) + " --level-dir " + folder.string() + " --level " + std::to_string(n) +
                    " --seed " + std::to_string(proof.seed) + " --inputs " + inputs.string(),
                scratch_.path());
        EXPECT_EQ(played.status, 0) << played.err;
        EXPECT_NE(played.out.find("\"result\": \"complete\""), std::string::npos) << played.out;
    }
    // The open command is given no place for its folder, so the test removes it itself and does
    // not count on scratch_ to do so.
    fs::remove_all(folder);
}

TEST_F(PackTool, ALevelNoProofWinsIsRefusedByNameAndNoPackIsWritten) {
    // Five ticks of R replace the copied solution. Levels 1 and 3 keep theirs, so one unproven
    // level is enough to stop the whole pack.
    write_file(levels_ / "lvl2.proof.txt", "# seed 1\n5 R\n");
    const ToolRun made = make();
    EXPECT_EQ(made.status, 1);
    EXPECT_NE(made.err.find("zorblax-pack: lvl2.txt: no proof wins it"), std::string::npos) << made.err;
    EXPECT_FALSE(fs::exists(pack_));
}

TEST_F(PackTool, ABadPackGetsOneLineAndStatusTwo) {
    // The first four bytes are the signature of a zip entry, so a look at the start of the file is
    // not enough to find the damage.
    write_file(pack_, "PK\3\4 not really");
    for (const char* command : {"check", "open"}) {
        const ToolRun r = pack(std::string(command) + " " + pack_.string());
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("zorblax-pack: the pack is damaged", 0), 0u) << r.err;
        // Standard output stays empty on failure, so a caller of open cannot mistake an error
        // message for a folder path.
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace zorblax

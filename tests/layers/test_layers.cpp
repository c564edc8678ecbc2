// The plan of the code, kept true: every include under src/ names a header under src/ in
// its own layer or in a layer below it, and only the layers that draw include Qt.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One row of the table. The rows fill the members by position, so their order matters, and the
// defaults let a row stop early.
struct Layer {
    // Direct arrows only: the check does not follow them through other layers, so play has to list
    // level and game besides ui.
    std::set<std::string> may_include;  // the layers below it that it may include
    // Lifts the check on includes in angle brackets; quoted includes still have to follow the
    // arrows.
    bool toolkit = false;               // may include Qt and other libraries' headers
    // Without the toolkit, the other headers it may include: a name, or a folder ending in "/".
    std::vector<std::string> libraries = {};
};

// The arrows. A layer always includes its own headers; nothing includes app/.
const std::map<std::string, Layer>& layers() {
    // A new folder under src/ needs a row here, or each of its source files is reported. The one
    // static table also lets a caller compare an iterator from one call with end() from another.
    static const std::map<std::string, Layer> table{
        {"game", {{}, false, {"emmintrin.h"}}},  // the compiler's 16-bit lanes, for the box pass
        {"level", {{"game"}}},
        {"ui", {{"level", "game"}}},
        {"play", {{"ui", "level", "game"}}},
        {"solve", {{"play", "ui", "level", "game"}}},
        {"rate", {{"solve", "play", "ui", "level", "game"}}},
        {"art", {{}}},
        {"pack",
         {{"rate", "solve", "play", "ui", "level", "game"},
          false,
          {"archive.h", "archive_entry.h", "nlohmann/json.hpp", "nettle/sha2.h", "fcntl.h", "unistd.h"}}},
        {"cli", {{"level", "game"}, false, {"CLI/"}}},
        {"sound", {{"game"}}},
        {"render", {{"art", "game"}, true}},
        {"input", {{"ui", "level", "game"}, true}},
        {"qt", {{"render", "art", "input", "sound", "ui", "level", "game"}, true}},
        {"edit", {{"render", "art", "pack", "rate", "solve", "play", "ui", "level", "game"}, true}},
        {"app",
         {{"edit", "qt", "render", "art", "input", "sound", "pack", "rate", "solve", "play", "ui", "level", "game",
           "cli"},
          true}},
    };
    return table;
}

// Whether `header` is one of `libraries`: a header's name, or a folder ending in "/".
bool among(const std::string& header, const std::vector<std::string>& libraries) {
    // The closing slash decides how an entry matches: "CLI/" accepts "CLI/CLI.hpp", while
    // "archive.h" accepts that name alone and not "archive_private.h".
    for (const std::string& library : libraries)
        if (library.ends_with('/') ? header.starts_with(library) : header == library) return true;
    return false;
}

std::string listed(const std::vector<std::string>& libraries) {
    // Keeps the order of the table, which the expected messages below spell out.
    std::string list;
    for (const std::string& library : libraries) list += (list.empty() ? "" : ", ") + library;
    return list;
}

// One include against the arrows, e.g. "src/game/tick.cpp:4: game may not include qt/...".
std::vector<std::string> wrong_arrows(const fs::path& src) {
    // The patterns start at the line's beginning, so an include behind // does not count. The raw
    // string needs its "re" delimiter because the pattern itself contains a parenthesis followed
    // by a quote.
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex angled(R"re(^\s*#\s*include\s*<([^>]+)>)re");
    // A dot, a slash or a capital fails this pattern, so <QString> and even <emmintrin.h> need the
    // toolkit or an entry in the row's libraries.
    static const std::regex standard(R"(^[a-z_0-9]+$)");  // <vector>, <cstdint>: no extension
    std::vector<std::string> found;
    // The iterator promises no order of files, so only the findings within one file come in a
    // fixed order, that of its lines.
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
        const fs::path relative = fs::relative(file, src);
        // The first part of the path is the layer, however deep the file lies below it.
        const std::string layer = relative.begin()->string();
        const std::string where = "src/" + relative.generic_string();
        const auto rules = layers().find(layer);
        if (rules == layers().end()) {
            // One finding for the whole file, without a line number: with no row there is nothing
            // to hold its includes against, so even an empty file is reported.
            found.push_back(where + ": the folder " + layer + " is no layer of the table");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string at = where + ":" + std::to_string(number) + ": ";
            std::smatch m;
            if (std::regex_search(line, m, quoted)) {
                const std::string name = m[1];
                // Qt's moc generates these in the build tree, so they would fail the test for a
                // header under src/. The line is still counted.
                if (name.ends_with(".moc")) continue;
                const auto slash = name.find('/');
                // A name without a folder leaves this empty and is refused, even when the header
                // lies beside the file that includes it.
                const std::string target = slash == std::string::npos ? "" : name.substr(0, slash);
                // Existence comes before the arrow, and a line yields one finding at most: play
                // including "solve/absent.h" breaks both rules but is reported only as no header.
                if (target.empty() || !fs::exists(src / name))
                    found.push_back(at + "\"" + name + "\" is no header under src/ named by its layer");
                else if (target != layer && !rules->second.may_include.contains(target))
                    found.push_back(at + layer + " may not include " + name);
            } else if (std::regex_search(line, m, angled)) {
                const std::string name = m[1];
                const auto& libraries = rules->second.libraries;
                // All three must fail for a finding: no toolkit, no entry among the row's
                // libraries, and no plain standard name.
                if (!rules->second.toolkit && !among(name, libraries) && !std::regex_match(name, standard))
                    found.push_back(at + layer + " may include only the standard library" +
                                    (libraries.empty() ? "" : " and " + listed(libraries)) + ", not <" + name + ">");
            }
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    // No findings give an empty string, so a comparison with "" prints the offending lines when it
    // fails.
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(Layers, EveryIncludeUnderSrcFollowsTheArrows) {
    // The macro has to be a string literal, since "/src" is joined to it at compile time. The
    // sources are read when the test runs.
    const auto found = wrong_arrows(ZORBLAX_SOURCE_DIR "/src");
    EXPECT_TRUE(found.empty()) << joined(found);
}

// The check itself, on a small tree with one include of each kind.
class PlantedTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the two tests' trees apart when they run at the same time, and
        // remove_all clears what an interrupted run left behind. This folder plays the part of
        // src/; the "src/" in the messages is fixed text.
        root_ = fs::temp_directory_path() /
                ("zorblax_layers_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        // These files break no rule, so a finding can only come from what a test adds. The cases
        // below also include some of them, which therefore have to exist.
        write("game/tick.h", "#pragma once\n#include <cstdint>\n");
        write("qt/window.h", "#pragma once\n#include <QWidget>\n#include \"game/tick.h\"\n");
        write("level/file.h", "#pragma once\n#include \"game/tick.h\"\n");
        write("cli/line.h", "#pragma once\n#include <CLI/CLI.hpp>\n#include <string>\n");
        write("pack/zip.cpp", "#include <archive.h>\n#include <nlohmann/json.hpp>\n#include \"level/file.h\"\n");
    }
    void TearDown() override { fs::remove_all(root_); }
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((root_ / name).parent_path());
        // Replaces a file of the same name. The temporary stream closes at the end of the
        // statement, so the text is on disk before the tree is checked.
        std::ofstream(root_ / name) << text;
    }
    fs::path root_;
};

TEST_F(PlantedTree, AllowedArrowsPass) { EXPECT_EQ(joined(wrong_arrows(root_)), ""); }

TEST_F(PlantedTree, EachWrongArrowIsNamedWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    // Each file named here must be one that SetUp does not write, because the loop deletes it
    // after its case. Each text breaks the rules on one line only, or lies in an unknown folder.
    const Case cases[] = {
        {"game/form.h", "#pragma once\n\n#include \"qt/window.h\"\n",
         "src/game/form.h:3: game may not include qt/window.h"},
        {"game/form.h", "#include \"level/file.h\"\n", "src/game/form.h:1: game may not include level/file.h"},
        {"game/form.h", "#include <QString>\n",
         "src/game/form.h:1: game may include only the standard library and emmintrin.h, not <QString>"},
        {"level/x.cpp", "#include \"tick.h\"\n",
         "src/level/x.cpp:1: \"tick.h\" is no header under src/ named by its layer"},
        {"play/x.cpp", "#include \"solve/absent.h\"\n",
         "src/play/x.cpp:1: \"solve/absent.h\" is no header under src/ named by its layer"},
        {"tools/x.cpp", "", "src/tools/x.cpp: the folder tools is no layer of the table"},
        // the command line may include CLI11 and nothing else of anyone's
        {"cli/x.h", "#include <QString>\n",
         "src/cli/x.h:1: cli may include only the standard library and CLI/, not <QString>"},
        {"cli/x.h", "#include \"qt/window.h\"\n", "src/cli/x.h:1: cli may not include qt/window.h"},
        {"game/form.h", "#include <CLI/CLI.hpp>\n",
         "src/game/form.h:1: game may include only the standard library and emmintrin.h, not <CLI/CLI.hpp>"},
        // packs may include their libraries by exact header, nothing else of theirs
        {"pack/x.cpp", "#include <archive_private.h>\n",
         "src/pack/x.cpp:1: pack may include only the standard library and archive.h, archive_entry.h, "
         "nlohmann/json.hpp, nettle/sha2.h, fcntl.h, unistd.h, not <archive_private.h>"},
        {"pack/x.cpp", "#include <nlohmann/json_fwd.hpp>\n",
         "src/pack/x.cpp:1: pack may include only the standard library and archive.h, archive_entry.h, "
         "nlohmann/json.hpp, nettle/sha2.h, fcntl.h, unistd.h, not <nlohmann/json_fwd.hpp>"},
        {"pack/x.cpp", "#include \"qt/window.h\"\n", "src/pack/x.cpp:1: pack may not include qt/window.h"},
        {"level/x.cpp", "#include <archive.h>\n",
         "src/level/x.cpp:1: level may include only the standard library, not <archive.h>"},
    };
    for (const Case& c : cases) {
        write(c.file, c.text);
        const auto found = wrong_arrows(root_);
        // Stops the test on a wrong count, as found[0] is read next; TearDown still removes the
        // tree.
        ASSERT_EQ(found.size(), 1u) << c.file << "\n" << joined(found);
        EXPECT_EQ(found[0], c.expected);
        // Gives the next case a tree without findings again. The emptied tools folder may stay,
        // since only regular files are checked.
        fs::remove(root_ / c.file);
    }
}

}  // namespace

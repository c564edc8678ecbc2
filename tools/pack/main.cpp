// zorblax-pack: level packs that carry their proofs. Makes a pack from a folder of levels,
// checks a pack by playing every proof, and opens one into a folder the game can play.

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/tool_command_line.h"
#include "pack/check_report.h"
#include "pack/folder_reader.h"
#include "pack/pack_error.h"
#include "pack/pack_maker.h"
#include "pack/pack_reader.h"
#include "pack/pack_writer.h"
#include "pack/private_folder.h"
#include "play/whole_number.h"

namespace {

// Kept apart from the status below, so that a script can tell a pack that was read but not proven
// from one that could not be used.
constexpr int kExitNotProven = 1;  // make: a level has no winning proof; check: a level is not proven
constexpr int kExitBadPack = 2;    // the pack or folder cannot be used, or the result cannot be written

// A number of seconds above 0, for a time limit.
bool read_seconds(std::string_view text, double& value) { return zorblax::parse_whole(text, value) && value > 0; }

// "levels" for "levels", "levels/" and "./levels/."
std::string folder_name(const std::string& folder) {
    // Made absolute first, so that "." gives the current folder's own name. A trailing slash or
    // "/." survives normalizing as an empty last part: "levels/" becomes ".../levels/", whose
    // filename is empty, and its parent is ".../levels". The root folder has no name, and the
    // result is empty.
    std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    if (path.filename().empty()) path = path.parent_path();
    return path.filename().string();
}

// A stream prints a double without trailing zeros: 60.0 comes out as "60", where std::to_string
// would give "60.000000" in the help text.
std::string seconds_text(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorblax;
    namespace fs = std::filesystem;
    // Never changed: it supplies the default times quoted in the help, while the parser writes
    // into the other one.
    const MakeOptions defaults;
    MakeOptions make;
    std::string folder, output, pack_name;
    bool no_solve = false, no_rate = false, verbose = false;

    cli::ToolCommandLine command_line(
        "zorblax-pack",
        "make FOLDER -o FILE.zorblax [--title T] [--author A] [--solve-time SECONDS] [--rate-time SECONDS]"
        " [--no-solve] [--no-rate] [--verbose] | check PACK | open PACK",
        "Level packs that carry their proofs: one file NAME.zorblax (or a folder laid out alike) holding the "
        "levels, their pictures, and pack.json with each level's proof, rating and content hash.");
    CLI::App& app = command_line.app();
    // Exactly one of the three commands has to be given. That is also why check and open can share
    // the variable for the pack's name.
    app.require_subcommand(1);

    CLI::App* make_command = app.add_subcommand(
        "make",
        "Packs the levels lvl1.txt ... lvlN.txt of FOLDER, with any of the five pictures, into FILE. "
        "A level is proven by its lvlN.proof.txt (\"# seed S\" and an input script, as zorblax-solve "
        "prints it), else by the proof in FOLDER's pack.json, else by the solver; a level none of them "
        "proves is named and no pack is written. Levels without a rating of their own are rated.");
    make_command->add_option("FOLDER", folder, "the folder of levels")->required();
    make_command->add_option("-o,--output", output, "the pack to write, NAME.zorblax")->required()->type_name("FILE");
    make_command->add_option("--title", make.title, "the pack's title (default: pack.json's, else FOLDER's name)")
        ->type_name("T");
    make_command->add_option("--author", make.author, "the pack's author (default: pack.json's)")->type_name("A");
    make_command
        ->add_option_function<std::string>(
            "--solve-time",
            [&make](const std::string& text) {
                // The limit goes straight into the options through the captured reference. Text
                // that is not a number, 0 or a negative one raises the parser's own error, so it
                // is reported as a mistake on the command line, before any level is read.
                if (!read_seconds(text, make.solve_seconds))
                    throw CLI::ValidationError("--solve-time takes a number of seconds above 0");
            },
            "seconds the solver may take for each level without a proof (default " +
                seconds_text(defaults.solve_seconds) + ")")
        ->type_name("SECONDS");
    make_command
        ->add_option_function<std::string>(
            "--rate-time",
            [&make](const std::string& text) {
                if (!read_seconds(text, make.rate_seconds))
                    throw CLI::ValidationError("--rate-time takes a number of seconds above 0");
            },
            "seconds the rating may take for each level without one (default " + seconds_text(defaults.rate_seconds) +
                ")")
        ->type_name("SECONDS");
    make_command->add_flag("--no-solve", no_solve, "refuse a level without a winning proof instead of solving it");
    make_command->add_flag("--no-rate", no_rate, "leave levels without a rating unrated");
    make_command->add_flag("--verbose", verbose, "each level's steps on standard error");

    CLI::App* check_command = app.add_subcommand(
        "check",
        "Plays every level's proof on its level, trusting nothing stored, and prints one line a level: "
        "proven, proof fails or no proof, and its rating. Exit status 0 only when every level is proven.");
    check_command->add_option("PACK", pack_name, "the pack: NAME.zorblax, a pack folder, or - for standard input")
        ->required();

    CLI::App* open_command = app.add_subcommand(
        "open",
        "Unpacks PACK into a fresh folder only its owner may enter (in $TMPDIR, else /tmp) and prints the "
        "folder's path. The folder holds the pack's levels and pictures, nothing else; removing it is the "
        "caller's job.");
    open_command->add_option("PACK", pack_name, "the pack: NAME.zorblax, a pack folder, or - for standard input")
        ->required();
    for (CLI::App* command : {make_command, check_command, open_command}) {
        command->formatter(app.get_formatter());
        command->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    }
    // Handled ahead of the parser so that a bare call gets a message naming the three commands.
    if (argc < 2) return command_line.usage_error("a command is needed: make, check or open");
    if (const auto done = command_line.parse(argc, argv)) return *done;

    try {
        // A subcommand converts to true when it was the one given on the command line.
        if (*make_command) {
            // The flags are worded as refusals and the options as permissions, hence the negation.
            make.solve = !no_solve;
            make.rate = !no_rate;
            if (verbose) make.log = &std::cerr;
            const LevelFolder source = read_level_folder(folder);
            // The folder's name is the last resort, used only when neither --title nor the
            // folder's own pack information gives a title.
            if (make.title.empty() && source.pack.info.title.empty()) make.title = folder_name(folder);
            const MadePack made = make_pack(source, make);
            // Notes go out before the proofs are looked at, so they are seen even when no pack is
            // written.
            for (const std::string& note : made.notes) std::cerr << "zorblax-pack: " << note << "\n";
            // A single unproven level is enough to refuse. Every one of them is named, and the
            // return comes before save_pack, so this run does not touch the output file.
            if (!made.unproven.empty()) {
                for (const std::string& level : made.unproven) std::cerr << "zorblax-pack: " << level << "\n";
                std::cerr << "zorblax-pack: no pack written: " << made.unproven.size() << " level(s) not proven\n";
                return kExitNotProven;
            }
            save_pack(made.pack, output);
            return 0;
        }
        // Reached by check and open alike. A pack that cannot be read throws, and the handlers
        // below turn that into the bad pack status.
        const Pack pack = read_pack(pack_name);
        // The report goes to standard output, and its result decides the status: 0 only when it
        // comes back true.
        if (*check_command) return report_pack_check(pack, std::cout) ? 0 : kExitNotProven;
        std::error_code error;
        // The error_code form reports a temporary folder that does not exist or is no folder
        // through the variable instead of throwing, which leaves room for the fallback to /tmp.
        fs::path parent = fs::temp_directory_path(error);
        if (error) parent = "/tmp";
        // The path is all that open prints on standard output, so a calling script can capture it
        // whole; error messages go to standard error.
        std::cout << unpack_to_private_folder(pack, parent).string() << "\n";
        return 0;
    } catch (const BadPack& bad) {
        std::cerr << "zorblax-pack: " << bad.what() << "\n";
        return kExitBadPack;
    } catch (const std::exception& failure) {
        // Any other failure, such as an error from the file system, also ends with the bad pack
        // status, so that 1 keeps its one meaning of a level not proven.
        std::cerr << "zorblax-pack: " << failure.what() << "\n";
        return kExitBadPack;
    }
}

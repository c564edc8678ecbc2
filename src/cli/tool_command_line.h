#pragma once
// The command line every tool shares, read by CLI11: --help and --version, the usage line
// after every complaint, and exit status 64 for any command line the tool cannot use.
//
//   zorblax::cli::ToolCommandLine command_line("zorblax-sim", "--level-dir DIR --level N", "Plays a level.");
//   command_line.app().add_option("--level-dir", level_dir, "...")->required();
//   if (const auto done = command_line.parse(argc, argv)) return *done;

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "cli/usage_error.h"

namespace zorblax::cli {

// A name that must not be empty, such as a file's: for ToolCommandLine::add_value.
inline bool read_name(std::string_view text, std::string& value) {
    value = text;
    return !text.empty();
}

// Help that starts with the tool's own usage line, as the complaints end with it.
class UsageFirstFormatter : public CLI::Formatter {
public:
    explicit UsageFirstFormatter(std::string usage) : usage_(std::move(usage)) {}

    std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode mode) const override {
        std::ostringstream out;
        out << usage_ << "\n\n" << make_description(app) << make_positionals(app) << make_groups(app, mode);
        const std::string footer = make_footer(app);
        if (!footer.empty()) out << "\n" << footer;
        return out.str();
    }

private:
    std::string usage_;
};

class ToolCommandLine {
public:
    // `synopsis` is the arguments part of the usage line, e.g. "--level-dir DIR --level N".
    ToolCommandLine(std::string tool, std::string_view synopsis, std::string description)
        : tool_(std::move(tool)),
          usage_("usage: " + tool_ + " " + std::string(synopsis)),
          app_(std::move(description), tool_) {
        app_.formatter(std::make_shared<UsageFirstFormatter>(usage_));
        app_.set_help_flag("-h,--help", "print this help and exit");
        app_.set_version_flag("--version", version_line(tool_), "print the version and exit");
        // An option given twice takes its last value, so a wrapper script can override one.
        app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        app_.get_formatter()->column_width(kOptionColumn);
    }

    CLI::App& app() { return app_; }

    // An option of one value that `read(text, value)` turns into `value`; text it refuses is
    // a usage error that says `problem`. For numbers the tool reads its own way: CLI11 would
    // take "010" for eight and "-1" for a huge count.
    template <class T, class Read>
    CLI::Option* add_value(const std::string& name, T& value, Read read, std::string problem, std::string help) {
        return app_.add_option_function<std::string>(
            name,
            [&value, read, problem = std::move(problem)](const std::string& text) {
                if (!read(std::string_view(text), value)) throw CLI::ValidationError(problem);
            },
            std::move(help));
    }

    // Reads the arguments. Nothing when the tool goes on; otherwise the status to exit with,
    // after the help or the version (0) or a complaint and the usage line (64) was printed.
    std::optional<int> parse(int argc, const char* const* argv) {
        try {
            app_.parse(argc, argv);
            return std::nullopt;
        } catch (const CLI::CallForHelp&) {
            std::cout << app_.help();
            return 0;
        } catch (const CLI::CallForAllHelp&) {
            std::cout << app_.help();
            return 0;
        } catch (const CLI::CallForVersion& version) {
            std::cout << version.what() << "\n";
            return 0;
        } catch (const CLI::ExtrasError& error) {
            return unexpected_or(error);
        } catch (const CLI::RequiredError& error) {
            // An argument the tool does not know is often a misspelling of the one it misses.
            return unexpected_or(error);
        } catch (const CLI::ArgumentMismatch& error) {
            // Arguments ran out: the last one is an option still waiting for its value.
            if (argc > 1) {
                // the tool's own options, or those of the command it was given ("make -o")
                const CLI::Option* option = app_.get_option_no_throw(argv[argc - 1]);
                for (const CLI::App* command : app_.get_subcommands())
                    if (option == nullptr) option = command->get_option_no_throw(argv[argc - 1]);
                if (option != nullptr && option->get_items_expected_min() > 0)
                    return usage_error(needs_value(argv[argc - 1]));
            }
            return usage_error(error.what());
        } catch (const CLI::ParseError& error) {
            return usage_error(error.what());
        }
    }

    // A command line the tool cannot use: what is wrong, the usage line, status 64.
    int usage_error(std::string_view problem) const {
        std::cerr << tool_ << ": " << problem << "\n" << usage_ << "\n";
        return kExitUsage;
    }

private:
    // The first argument the tool does not know, or else `error`.
    int unexpected_or(const CLI::ParseError& error) {
        auto extras = app_.remaining();
        for (const CLI::App* command : app_.get_subcommands())
            if (extras.empty()) extras = command->remaining();
        return usage_error(extras.empty() ? std::string(error.what()) : unexpected_argument(extras.front()));
    }

    static constexpr std::size_t kOptionColumn = 28;  // characters before an option's help

    std::string tool_;
    std::string usage_;
    CLI::App app_;
};

}  // namespace zorblax::cli

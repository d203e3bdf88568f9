/*
 * Runs the bake from the command line. The options choose the folders and steps, RunSteps does the
 * work, and the exit code is 0 on success or 1 after the problems are printed to stderr.
 */
#include <CLI/CLI.hpp>

#include "bake/steps.h"
#include "engine/base/log.h"

int main(int argc, char** argv) {
    using namespace Ostrevan;

    std::string source = "content";
    std::string output = Files::ProgramFolder() / "content";
    std::vector<std::string> only;
    bool verbose = false;

    CLI::App options("Checks the content sources and turns them into what the game loads.");
    // The source folder must exist already; the output folder need not, as Bake::Write makes the
    // folders it needs.
    options.add_option("--source", source, "The folder of the sources")->check(CLI::ExistingDirectory);
    options.add_option("--output", output, "The folder to write");
    options.add_option("--only", only, "Run just these steps")
        ->delimiter(',')
        ->check(CLI::IsMember(Baking::StepNames()));
    options.add_flag("--verbose", verbose, "Say how long each step takes");
    // Returns from main at once on a wrong argument or a call for help, before anything is baked.
    CLI11_PARSE(options, argc, argv);

    const LogSink sink([verbose](LogLevel level, std::string_view message) {
        if (verbose && level == LogLevel::Info) fmt::print("{}\n", message);
        LogSink::Print(level, message);
    });
    Baking::Bake bake(source, output);
    if (Baking::RunSteps(bake, only)) return 0;
    for (const std::string& problem : bake.Problems()) fmt::print(stderr, "{}\n", problem);
    return 1;
}

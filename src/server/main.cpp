/*
 * Runs the game server from the command line until SIGINT or SIGTERM arrives. The options, the
 * content, the folder's lock and the settings are checked in turn before anything listens, and the
 * first failure prints its reason and ends with 1.
 */
#include <csignal>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/base/content.h"
#include "engine/base/format.h"
#include "engine/services/device.h"
#include "server/game_server.h"
#include "server/server_checks.h"

using namespace Ostrevan;
using namespace Ostrevan::Server;

namespace {

int Fail(std::string_view reason) {
    fmt::print(stderr, "{}\n", reason);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int kThreads = 16;
    constexpr int kHighestPort = 65535;
    GameServer::Options options{.threads = kThreads};
    std::string listen = "127.0.0.1:33364";

    CLI::App command("The game server, for several players.");
    command.add_option("--data-dir", options.dataFolder, "The folder of server.db and server.json")->type_name("DIR");
    command.add_option("--listen", listen, "Where to listen")->type_name("HOST:PORT")->capture_default_str();
    CLI11_PARSE(command, argc, argv);

    const size_t colon = listen.rfind(':');
    options.host = listen.substr(0, colon);
    // The last colon splits host from port. "localhost" has no colon and "localhost:x" no number,
    // so both give -1 and are refused below; port 0 passes and takes a free one.
    options.port = colon == listen.npos ? -1 : ParseNumber<int>(listen.substr(colon + 1)).value_or(-1);
    if (options.host.empty() || options.port < 0 || options.port > kHighestPort)
        return Fail("--listen: write it as 127.0.0.1:33364");
    if (!Content::IsBaked())
        return Fail(fmt::format("The game's content is missing from {}.", Content::Folder().string()));
    if (options.dataFolder.empty()) options.dataFolder = Device::UserFolder("Palunex", "OstrevanServer");

    // Blocked before any thread starts, so that they all reach the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    std::string error;
    // Declared before the server, so it is released only after the server has closed its database.
    const std::unique_ptr<DataFolderLock> lock = DataFolderLock::Take(options.dataFolder, error);
    if (!lock) return Fail(error);
    ServerSettings settings = ServerSettings::Load(options.dataFolder);
    if (const std::optional<std::string> problem = CheckSettings(settings))
        return Fail(fmt::format("{}: {}", (options.dataFolder / "server.json").string(), *problem));

    GameServer server(std::move(settings), ServerRules::FromContent());
    if (const std::optional<std::string> failure = server.Start(options)) return Fail(*failure);
    fmt::print("Listening on {}\n", server.Address());
    // Into a pipe, stdout is buffered in blocks, and a program waiting for the address would not
    // see it yet.
    std::fflush(stdout);
    int signal = 0;
    // Returns 0 once a signal is taken, which becomes the exit code; the server is destroyed on
    // the way out.
    return sigwait(&endings, &signal);
}

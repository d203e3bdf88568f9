#include "drive/publisher_commands.h"

#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/services/data_folder.h"
#include "engine/services/settings.h"

namespace Ostrevan::Driving {

void AddPublisherCommands(Driver& driver) {
    // A text setting for the rest of the run, such as a server that is not there. Before the game reads it.
    driver.AddCommand("setting",
                      [](Driver&, const Arguments& arguments) { Settings::Set(arguments.Text(0), arguments.Rest(1)); });
    // A number in the settings of the game's own server, from its next start on; for journeys that play on.
    driver.AddCommand("server-setting", [](Driver&, const Arguments& arguments) {
        const Path file = DataFolder::Get() / "server" / "server.json";
        Json settings = Json::Parse(Files::Read(file).value_or("")).value_or(Json::Object());
        if (!settings.IsObject()) settings = Json::Object();
        settings.Set(arguments.Text(0), arguments.Number(1));
        std::filesystem::create_directories(file.parent_path());
        if (!Files::Replace(file, settings.Dump())) throw DriveError("the server's settings could not be written");
    });
    // The last address that the game handed to the system's opener begins so; then it is forgotten.
    driver.AddCommand("expect-opened", [](Driver& driver, const Arguments& arguments) {
        const std::vector<std::string>& opened = driver.Opened();
        const std::string expected = arguments.Rest(0);
        if (opened.empty()) throw DriveError(fmt::format("nothing was opened, not {}", expected));
        if (!opened.back().starts_with(expected))
            throw DriveError(fmt::format("{} was opened, not {}...", opened.back(), expected));
        driver.ForgetOpened();
    });
}

}  // namespace Ostrevan::Driving

#include "drive/picture_commands.h"

#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/render/offscreen.h"

namespace Ostrevan::Driving {
namespace {

struct PictureService {
    std::unique_ptr<Offscreen> offscreen;
};

}  // namespace

// Opened only when asked for, so that a script without pictures needs no graphics driver.
Offscreen& DriveOffscreen() {
    std::unique_ptr<Offscreen>& offscreen = World::Current().Service<PictureService>().offscreen;
    std::string error;
    if (!offscreen) offscreen = Offscreen::Open(error);
    if (!offscreen) throw DriveError(error);
    return *offscreen;
}

void AddPictureCommands(Driver& driver) {
    driver.AddCommand("shot", [](Driver&, const Arguments& arguments) {
        const std::string& file = arguments.Text(0);
        if (!DriveOffscreen().Capture().SavePng(file)) throw DriveError("cannot write " + file);
    });
    driver.AddCommand("stats", [](Driver& driver, const Arguments&) {
        const DrawStats stats = DriveOffscreen().Measure();
        driver.Print(Json::Object({{"drawCalls", stats.drawCalls},
                                   {"triangles", stats.triangles},
                                   {"nodes", World::Current().NodeCount()}})
                         .Dump());
    });
}

}  // namespace Ostrevan::Driving

// What keeps the server from starting: settings it cannot run on, and another server on the same data folder.
#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"
#include "server/server_rules.h"

namespace Ostrevan::Server {

// Why the settings cannot be run on, or none.
std::optional<std::string> CheckSettings(const ServerSettings& settings);

// Holds the data folder for one server while it lives. The lock is the system's, so it ends with the process,
// however that ends.
class DataFolderLock {
public:
    // Null, with the reason, when the folder cannot be taken.
    static std::unique_ptr<DataFolderLock> Take(const Path& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int descriptor) : _descriptor(descriptor) {}
    int _descriptor;
};

}  // namespace Ostrevan::Server

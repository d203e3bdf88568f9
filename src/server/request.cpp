/*
 * Builds reply text by splicing JSON strings, so that stored profiles need not be parsed.
 */
#include "server/request.h"

#include <fmt/format.h>

namespace Ostrevan::Server {

std::string JoinObjects(const Json& head, std::string_view tail) {
    std::string text = head.Dump();
    // The closing brace becomes a comma and the tail loses its opening brace: {"a":1} and {"b":2}
    // give {"a":1,"b":2}. An empty object would leave a stray comma.
    text.back() = ',';
    return text.append(tail.substr(1));
}

std::string ListMember(std::string_view key, const std::vector<std::string>& values) {
    return fmt::format("{{\"{}\":[{}]}}", key, fmt::join(values, ","));
}

Json SeasonHead(const Request& request) {
    return Json::Object({{"app_version", request.settings.appVersion},
                         {"serverTime", request.now},
                         {"seasonStartTime", request.season.start},
                         {"nextSeasonTime", request.season.end},
                         {"pre_seasonNum", request.season.number - 1}});
}

}  // namespace Ostrevan::Server

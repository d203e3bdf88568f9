// Asynchronous HTTP, polled once a frame. A request never ends inside the call that sends it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/task.h"

namespace Ostrevan::inline Engine {

struct HttpRequest {
    std::string url;  // http or https; anything else fails.
    std::string method = "GET";
    std::string body;
    std::vector<std::string> headers;  // "Name: value"
    // Seconds; 0 takes the setting "requestTimeout".
    float timeout = 0;
};

struct HttpResponse {
    // An answer came, with a status below 400.
    bool Ok() const { return error.empty() && status < 400; }
    // By its name in lower case; empty when it is missing.
    std::string Header(const std::string& name) const;

    std::string error;  // Why no answer came; empty when one did.
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;
};

namespace Http {

// `done` runs once, at the start of a later frame, unless the world ends first.
void Send(HttpRequest request, std::function<void(const HttpResponse&)> done);
// The same inside a step; `response` is one of that step's locals.
Task Fetch(HttpRequest request, HttpResponse& response);

// For virtual time: blocks until every open request has its answer, so the next frame delivers them all.
void WaitForAnswers();

// Whether the host of `url` might be reached: it is this machine, or some network is up.
bool IsReachable(const std::string& url);
// Percent-encodes one value of a query.
std::string EscapeQueryValue(std::string_view value);

}  // namespace Http
}  // namespace Ostrevan::inline Engine

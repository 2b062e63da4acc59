/*
 * Posts a JSON parameter as a form to one named service of the game server and gives the listener
 * the parsed reply or nothing. A failed request and an unreadable body look alike to the listener.
 */
#include "app/publicdata/util/Servlet.h"

#include "app/publicdata/Config.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace glim {

std::string gameServerUrl(std::string_view path) {
    return fmt::format("http://{}:{}/quorvelGame/{}", config().Global_Host, config().Http_Port, path);
}

void Servlet::post(const Json& param, Listener listener) {
    // The name "ChargeOrder" gives a path ending in servlet/ChargeOrder.
    HttpRequest request{.url = gameServerUrl("servlet/" + name_), .form = {{"param", param.dump()}}};
    http().send(*this, std::move(request), [this, listener](const HttpResponse& response) {
        const std::optional<Json> reply = response.ok() ? Json::parse(response.body) : std::nullopt;
        if (!reply)
            log::warn("no usable reply from {}: status {} {}", name_, response.status, response.error);
        listener(reply);
    });
}

}  // namespace glim

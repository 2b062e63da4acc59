// One of the game server's HTTP services. A request goes on even if whoever asked has gone meanwhile.
#pragma once

#include "platform/core/Json.h"
#include "platform/core/Owner.h"

namespace glim {

// The address of a path in the game server's web application.
std::string gameServerUrl(std::string_view path);

class Servlet : public Owner {
public:
    // Hears the reply, or nothing unless that came with status 200 and is JSON.
    using Listener = Callback<const std::optional<Json>&>;

    explicit Servlet(std::string name) : name_(std::move(name)) {}

    void post(const Json& param, Listener listener = {});

private:
    std::string name_;
};

}  // namespace glim

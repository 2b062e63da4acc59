// The login record: who the client says it is, and the player key that every request carries.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Current.h"

namespace glim {

class ServerSynData : public Current<ServerSynData> {
public:
    struct Record {
        std::string pkId;  // empty from a login request until its reply
        std::string fbId;
        std::string fbName;
        std::string deviceId;
        int platform = 0;
    };

    using DeviceId = std::function<std::optional<std::string>()>;

    explicit ServerSynData(DeviceId getDeviceId) : getDeviceId_(std::move(getDeviceId)) {}

    // Makes the record afresh for a login.
    const Record& getSynData();
    // Takes the key of a login reply, also into the stored player record.
    void setUserId(const std::string& pkId);

    const Record& syndata() const { return syndata_; }

private:
    DeviceId getDeviceId_;
    Record syndata_;
};

inline ServerSynData& serverSynData() {
    return ServerSynData::current();
}

}  // namespace glim

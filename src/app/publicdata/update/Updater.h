// Brings an installation up to date from the content server, one request at a time and without retries.
#pragma once

#include "app/publicdata/update/Installation.h"
#include "platform/core/Owner.h"

namespace glim {

class Updater {
public:
    enum class Outcome {
        current,        // the server has nothing newer
        due,            // it has, and download() may follow
        needsNewerApp,  // its content needs a later build of the application
        committed,
        failed,       // a refusal, an unreadable list or a bad file; what was installed is untouched
        unreachable,  // a request got no answer
    };

    struct Options {
        std::string serverFolder;  // below the update tree: "public/", or empty
        Seconds timeout;
        std::function<void(double share)> onProgress;  // after each downloaded file
        std::function<void(Outcome)> onOutcome;
    };

    // Deletes what an interrupted run left. The work ends with `owner`, which must hold this object.
    Updater(const Owner& owner, Installation installation, Options options);

    Installation& installation() { return installation_; }

    // Fetches the list. False, and no outcome, when the installation's folder cannot be had.
    bool check();
    void download() { walkFrom(0); }

private:
    void fetch(const std::string& name, std::function<void(const std::string& body)> onBody);
    Outcome judge(const std::string& listText);
    void walkFrom(std::size_t index);

    const Owner& owner_;
    Installation installation_;
    Options options_;
    UpdateList offered_;
};

}  // namespace glim

// A web server on loopback that gives the answers it was told to, and notes what it was asked.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Units.h"

namespace glim::test {

// Lets the HTTP client finish its transfers and answer.
void finishRequests();

class WebStub {
public:
    struct Page {
        std::string body;
        int status = 200;
        std::string location;
        Seconds delay{};
        bool cut = false;  // the connection ends before the promised length
    };

    struct Request {
        std::string method;
        std::string path;
        std::string param;  // the form field of that name
    };

    WebStub();
    ~WebStub();

    int port() const;
    std::string url(const std::string& path) const;
    // Every other path is not found.
    void serve(const std::string& path, Page page);
    // Those since the last call.
    std::vector<Request> takeRequests();

private:
    struct Site;

    std::unique_ptr<Site> site_;
};

}  // namespace glim::test

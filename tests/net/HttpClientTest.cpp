/*
 * Drives the HTTP client against a web server on loopback, with a bound port that does not listen
 * standing in for a dead host. Transfers run on their own, but callbacks come only with the
 * scheduler's frames, so a test either calls finishRequests() or runs frames until the client is
 * idle. The cases cover forms, redirects, failures, the order of answers and the reachability
 * rules.
 */
#include <gmock/gmock.h>

#include "platform/core/Runtime.h"
#include "platform/net/HttpClient.h"
#include "tests/loopback/TcpPeer.h"
#include "tests/loopback/WebStub.h"

namespace glim::test {
namespace {

using testing::ElementsAre;

struct HttpClientTest : testing::Test {
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> answers;
        client.send(owner, std::move(request),
                    [&](const HttpResponse& answer) { answers.push_back(answer); });
        finishRequests();
        // One callback per request, on success and on failure alike.
        EXPECT_EQ(answers.size(), 1u);
        return answers.at(0);
    }

    Runtime runtime;
    WebStub web;
    HttpClient client;
    Owner owner;
};

TEST_F(HttpClientTest, PostsAFormUnchangedAndPastAnyProxy) {
    // Its port refuses connections, so a request that went by way of this proxy would fail.
    const TcpPeer deadProxy;
    setenv("http_proxy", fmt::format("http://127.0.0.1:{}", deadProxy.port()).c_str(), 1);
    // Names another host, so that the loopback address isn't exempt from the proxy by this
    // setting.
    setenv("no_proxy", "example.org", 1);
    web.serve("/form", {"thanks"});
    // Plus, ampersand, percent and equals signs all have a meaning in an encoded form and would
    // come back changed if they were not escaped.
    const std::string awkward = R"({"a":"1+1=2 & 100% é"})";
    const HttpResponse response =
        fetch({.url = web.url("/form"), .form = {{"other", "x"}, {"param", awkward}}});
    unsetenv("http_proxy");

    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, "thanks");
    EXPECT_THAT(web.takeRequests(), ElementsAre(testing::FieldsAre("POST", "/form", awkward)));
}

TEST_F(HttpClientTest, FollowsARedirectWithFramesAloneAndCostsNothingAfterwards) {
    web.serve("/old", {.status = 302, .location = "/new"});
    web.serve("/new", {std::string(300'000, 'x')});
    std::pair<std::size_t, std::size_t> progress;
    std::string body;
    client.send(owner,
                {.url = web.url("/old"),
                 .timeout = 20s,
                 .onProgress =
                     [&](auto got, auto total) {
                         progress = {got, total};
                     }},
                [&](const HttpResponse& response) { body = response.body; });
    while (!client.idle()) runFor(0.1s);

    EXPECT_EQ(body.size(), 300'000u);
    // The last report must give the size of the final page, not that of the redirect before it.
    EXPECT_THAT(progress, testing::Pair(300'000u, 300'000u));
    // Once idle, the client must leave no job behind in the scheduler.
    EXPECT_EQ(scheduler().jobCount(), 0u);
}

TEST_F(HttpClientTest, ATransferThatFailsBringsNoStatusAndNoBody) {
    const TcpPeer refusing;
    web.serve("/cut", {.body = "half", .cut = true});
    // Eleven characters, one more than the limit of 10 set below.
    web.serve("/long", {"eleven long"});
    web.serve("/slow", {.body = "late", .delay = 0.3s});
    web.serve("/loop", {.status = 302, .location = "/loop"});
    web.serve("/escape", {.status = 302, .location = "file:///etc/passwd"});
    const HttpRequest requests[] = {
        {web.url("/cut")},
        {.url = web.url("/long"), .maxBytes = 10},
        {.url = web.url("/slow"), .timeout = 0.05s},
        {web.url("/loop")},
        {web.url("/escape")},
        {"file:///etc/passwd"},
        {fmt::format("http://127.0.0.1:{}/", refusing.port())},
        {""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = fetch(request);
        // A failure yields status 0 and an empty body, even where part of one had arrived,
        // together with an error code and a message.
        EXPECT_THAT(response, testing::FieldsAre(0, "", testing::Ne(0), testing::Ne(""))) << request.url;
    }

    const HttpResponse notFound = fetch({web.url("/nothing")});
    // A 404 is still a whole answer from the server: completed, with its status kept, but not ok.
    EXPECT_TRUE(notFound.completed());
    EXPECT_FALSE(notFound.ok());
    EXPECT_EQ(notFound.status, 404);
}

TEST_F(HttpClientTest, AnswersOldestFirstAndNeverAnOwnerThatHasGone) {
    web.serve("/slow", {.body = "slow", .delay = 0.05s});
    web.serve("/quick", {"quick"});
    std::vector<std::string> heard;
    const auto hear = [&](const HttpResponse& response) { heard.push_back(response.body); };
    auto window = std::make_unique<Owner>();
    client.send(owner, {web.url("/slow")}, [&](const HttpResponse& response) {
        hear(response);
        // The window's own request has finished its transfer by now and only waits for its turn;
        // destroying the owner here must still silence it.
        window.reset();
        client.send(owner, {web.url("/slow")}, hear);
    });
    client.send(*window, {web.url("/quick")}, hear);
    client.send(owner, {web.url("/quick")}, hear);
    // The temporary owner is gone by the end of this statement, before the request goes out. That
    // is why the server counts three requests and not four.
    client.send(Owner(), {web.url("/never")}, hear);

    client.finishTransfers();
    // The transfers are over, but no frame has run to deliver them.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(web.takeRequests().size(), 3u);
    finishRequests();
    // The first call delivers the waiting answers and so sends the second /slow; this one
    // completes it.
    finishRequests();
    // /slow is heard first although /quick was ready sooner: the order of sending decides.
    EXPECT_THAT(heard, ElementsAre("slow", "quick", "slow"));
}

TEST_F(HttpClientTest, WithoutANetworkOnlyThisMachineIsReachable) {
    client.network = [] { return Network::none; };
    EXPECT_TRUE(client.isReachable("http://127.0.0.1:8080/a.png"));
    EXPECT_FALSE(client.isReachable("http://example.org/127.0.0.1"));
    // A name that merely begins with 127 is not this machine, and neither is an address in the
    // path, as above.
    EXPECT_FALSE(client.isReachable("http://127.example.org/"));
    client.network = [] { return Network::mobile; };
    EXPECT_TRUE(client.isReachable("http://example.org/"));
    EXPECT_FALSE(client.isWifiAvailable());
}

}  // namespace
}  // namespace glim::test

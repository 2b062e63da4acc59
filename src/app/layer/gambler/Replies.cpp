/*
 * Turns the server's JSON into the structs that the contest's windows read. Many fields are read
 * with a fallback, such as a rank of 0, which matches no throne.
 */
#include "app/layer/gambler/Replies.h"

#include <algorithm>

namespace glim {
namespace {

Thrones parseThrones(const Json& list) {
    Thrones thrones;
    // Runs to `throneCount` and not to the list's length, so further entries are ignored.
    for (int i = 0; i < throneCount; ++i) thrones[i] = GamblerThrone::parse(list[i]);
    return thrones;
}

}  // namespace

GamblerThrone GamblerThrone::parse(const Json& entry) {
    // The values are matched to the fields by position, so their order must follow the struct's.
    return {entry["name"].text(""), entry["vipLevel"].integer(0), entry["score"].int64(0),
            entry["perBet"].int64(0), entry["picture"].text("")};
}

GamblerInfoReply GamblerInfoReply::parse(const Json& param) {
    return {.openMapId = param["openMapId"].integer(),
            .meTicketNum = param["meTicketNum"].int64(),
            .meBetPool = param["meBetPool"].int64(),
            .leftSec = std::max(0, param["leftSec"].integer()),
            .ranks = parseThrones(param["ranks"]),
            .meRank = param["meRank"].integer(0),
            .allNum = param["allNum"].integer(0),
            .mePicture = param["mePicture"].text("")};
}

ThroneChangePush ThroneChangePush::parse(const Json& param) {
    return {param["meRank"].integer(0), parseThrones(param["rank"])};
}

GamblerHistoryRecord GamblerHistoryRecord::parse(const Json& record) {
    return {record["recordDate"].text(),
            record["meRank"].integer(0),
            {record["firstPic"].text(""), record["secondPic"].text(""), record["thirdPic"].text("")}};
}

std::optional<GamblerResult> GamblerResult::parse(const Json& param) {
    // No win means no result, so the caller must test the optional. The test is on `winAll`, but
    // the score that is kept is `finalWinAll`.
    if (param["winAll"].int64(0) <= 0) return {};
    return GamblerResult{std::max<Coins>(0, param["finalWinAll"].int64()), param["jiacheng"].number(),
                         param["ticketNum"].int64()};
}

GamblerFlipReply GamblerFlipReply::parse(const Json& param) {
    // Despite its key this is a verdict and not a colour: 1 means that the guess was right.
    const bool right = param["flipColor"].integer() == 1;
    return {right, param["ticketNum"].int64(), right ? std::max<Coins>(0, param["flipAll"].int64()) : 0};
}

}  // namespace glim

/*
 * Forwards game events to the native analytics, keeping nothing and reading no result. Each method
 * describes its event twice: as a Java call, whose arguments must match the JNI signature in order
 * and type, and as a name with named arguments. The two names can differ, as with setAccount and
 * updateAccount, so a rename on one side does not carry over to the other.
 */
#include "app/publicdata/util/Analytics.h"

#include <algorithm>

#include "app/publicdata/util/NativeSide.h"

namespace glim {
namespace {

// Android takes 32 bits: a larger count is reported as the largest, rather than wrapped round.
Coins asJavaInt(Coins count) {
    // 3,000,000,000 becomes 2,147,483,647; smaller counts pass unchanged.
    return std::min<Coins>(count, INT32_MAX);
}

}  // namespace

void Analytics::updateAccount(const std::string& pkId, const std::string& fbId, int level) {
    nativeBridge().call(
        {TalkDataUtil, "setAccount", "(Ljava/lang/String;Ljava/lang/String;I)V", {pkId, fbId, level}},
        {"updateAccount", {{"pkId", pkId}, {"fbId", fbId}, {"level", level}}});
}

void Analytics::winCoin(Coins coinNum, const std::string& reason) {
    // Only the Java argument is capped; the named form gets the full count.
    nativeBridge().call({TalkDataUtil, "winCoin", "(ILjava/lang/String;)V", {asJavaInt(coinNum), reason}},
                        {"winCoin", {{"coinNum", coinNum}, {"reason", reason}}});
}

void Analytics::consumeCoin(int themeId, Coins coinNum) {
    // The Java method takes the theme as text and puts it before the count, whereas winCoin has
    // the count first.
    nativeBridge().call({TalkDataUtil,
                         "consumeCoin",
                         "(Ljava/lang/String;I)V",
                         {std::to_string(themeId), asJavaInt(coinNum)}},
                        {"consumeCoin", {{"themeId", themeId}, {"coinNum", coinNum}}});
}

void Analytics::onBegin(int themeId) {
    nativeBridge().call({TalkDataUtil, "onBegin", "(I)V", {themeId}}, {"onBegin", {{"themeId", themeId}}});
}

void Analytics::onQuit(int themeId) {
    nativeBridge().call({TalkDataUtil, "onQuit", "(I)V", {themeId}}, {"onQuit", {{"themeId", themeId}}});
}

void Analytics::recordCostomEvent(const std::string& eventId, int level, int themeId, Coins coinNum,
                                  const std::string& eventName) {
    using std::to_string;
    // Java takes all five values as text here, so a coin count above 32 bits arrives in full and
    // needs no cap. The named form keeps the numbers as numbers.
    nativeBridge().call(
        {TalkDataUtil,
         "recordCostomEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         {eventId, to_string(level), to_string(themeId), to_string(coinNum), eventName}},
        {"recordCostomEvent",
         {{"eventId", eventId},
          {"level", level},
          {"themeId", themeId},
          {"coinNum", coinNum},
          {"eventName", eventName}}});
}

}  // namespace glim

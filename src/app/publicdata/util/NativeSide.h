// What the callers of the native bridge share: the Android classes, and reading a callback's text.
#pragma once

#include "app/publicdata/Messages.h"
#include "app/publicdata/util/Answer.h"
#include "platform/native/NativeBridge.h"

namespace glim {

inline constexpr const char* AppActivity = "com/slots/glimmerhall/AppActivity";
inline constexpr const char* GooglePayUtil = "com/slots/utils/GooglePayUtil";
inline constexpr const char* FaceBookUtil = "com/slots/utils/FaceBookUtil";
inline constexpr const char* TalkDataUtil = "com/slots/utils/TalkDataUtil";

// Nothing when the call failed or was cancelled, or the text is not JSON.
inline std::optional<Json> nativeJson(const std::string& text) {
    return text == nativeFailure ? std::nullopt : Json::parse(text);
}

// Answers with nothing when the call failed, was cancelled or brought a text that is no Result.
template <class Result>
NativeCallback nativeAnswer(const Owner& owner, Answer<Result> answer) {
    return {owner, [answer = std::move(answer)](const std::string& text) {
                const std::optional<Json> json = nativeJson(text);
                answer(json ? parseReply<Result>("native", *json) : std::nullopt);
            }};
}

// For a call whose result nobody reads.
inline NativeCallback nativeEnd(const Owner& owner, std::function<void()> onEnd) {
    return {owner, [onEnd = std::move(onEnd)](const std::string&) {
                if (onEnd) onEnd();
            }};
}

}  // namespace glim

// Feeds arbitrary bytes to the readers of what comes from outside. False when one of them breaks a promise.
#pragma once

#include <algorithm>
#include <filesystem>

#include "app/publicdata/FrameReader.h"
#include "app/publicdata/update/UpdateList.h"
#include "platform/core/Json.h"

namespace glim::test {

// Where the stream is cut must make no difference.
inline bool framesAreSound(std::string_view bytes) {
    constexpr std::size_t limit = 256;
    const std::vector<std::string> whole = FrameReader(limit).feed(bytes);

    FrameReader reader(limit);
    std::vector<std::string> pieced;
    const std::size_t step = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) % 16 + 1;
    for (std::size_t at = 0; at < bytes.size(); at += step) {
        for (const std::string& frame : reader.feed(bytes.substr(at, step))) pieced.push_back(frame);
    }
    for (const std::string& frame : whole) {
        if (const auto json = Json::parse(frame); json && !Json::parse(json->dump())) return false;
    }
    return pieced == whole;
}

// No name of a list that is accepted leads out of the folder.
inline bool updateListIsSound(std::string_view bytes) {
    const auto list = UpdateList::parse(bytes);
    if (!list) return true;
    std::vector<std::string> names = list->remove;
    for (const auto& file : list->stage) names.push_back(file.name);
    return std::ranges::all_of(names, [](const std::string& name) {
        const auto path = (std::filesystem::path("/folder") / name).lexically_normal().string();
        return path.starts_with("/folder/") && name.find('\0') == name.npos;
    });
}

}  // namespace glim::test

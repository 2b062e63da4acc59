// One JSON record in an enciphered file that carries its own check.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Current.h"
#include "platform/core/Json.h"

namespace glim {

class StateFile : public Current<StateFile> {
public:
    StateFile(std::filesystem::path file, std::string key) : file_(std::move(file)), key_(std::move(key)) {}

    // A file that is missing or damaged logs its error code and loads as an empty record.
    Json load() const;
    bool save(const Json& record) const;

private:
    std::filesystem::path file_;
    std::string key_;
};

inline StateFile& stateFile() {
    return StateFile::current();
}

}  // namespace glim

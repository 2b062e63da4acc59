/*
 * Moves whole files as raw bytes, in binary mode so that no line ending is translated.
 */
#include "tools/bake/base/Files.h"

#include <fstream>

namespace bake {

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string bytes(std::filesystem::file_size(file), '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out late write errors, which the stream's destructor would swallow.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake

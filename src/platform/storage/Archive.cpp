#include "platform/storage/Archive.h"

#include <zip.h>

namespace glim {
namespace {

std::shared_ptr<zip_t> open(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (archive) return {archive, zip_discard};
    zip_source_free(source);
    return nullptr;
}

// Reads to the very end, because that is where the checksum is compared.
std::optional<std::string> extract(zip_t* archive, zip_uint64_t index) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                  zip_fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0) return std::nullopt;
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

}  // namespace

std::optional<std::map<std::string, std::string>> unzip(std::string_view bytes) {
    const auto archive = open(bytes);
    if (!archive) return std::nullopt;
    std::map<std::string, std::string> files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        auto content = extract(archive.get(), index);
        if (!name || !content) return std::nullopt;
        files[name] = std::move(*content);
    }
    return files;
}

}  // namespace glim

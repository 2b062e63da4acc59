// One body of downloaded content on the device: its files, their list and the record of their digests.
// A new version is staged beside the old and then committed; a kill at any point is mended by the next
// update.
#pragma once

#include <filesystem>
#include <map>

#include "app/publicdata/update/UpdateList.h"

namespace glim {

class Installation {
public:
    // The list is "flist" + tag in the folder, and the record "md5List" + tag.
    Installation(std::filesystem::path folder, const std::string& tag);
    static Installation shared();
    static Installation ofTheme(int themeId);

    const std::filesystem::path& folder() const { return folder_; }
    const std::string& listName() const { return listName_; }
    // Whether a version was ever committed.
    bool exists() const;

    // Deletes the staged list and the staged files that it names.
    void discardStaged() const;
    // Reads what is installed. False when the folder can be neither entered nor created.
    bool open();
    // The last committed list, or else the application's own version.
    const UpdateList& installed() const { return installed_; }

    // Nothing when the list is unreadable.
    std::optional<UpdateList> stageList(std::string_view text) const;
    // Whether the file is in place or staged already, and so needs no download.
    bool has(const UpdateList::File& file);
    // False when the bytes are not the file's, or cannot be kept.
    bool stageFile(const UpdateList::File& file, std::string_view bytes);
    // Makes the staged list the installed one. False, with the old list still in force, if anything fails.
    bool commit();

    // Checks every installed file. If one is bad the list is deleted, so that the next update mends it.
    bool verify();
    void removeRetired() const;

private:
    std::filesystem::path staged(const std::string& name) const { return folder_ / (name + ".upd"); }
    std::optional<UpdateList> readList(const std::filesystem::path& path) const;
    bool isInPlace(const UpdateList::File& file);
    bool writeRecord() const;

    std::filesystem::path folder_;
    std::string listName_;
    std::string recordName_;
    UpdateList installed_;
    std::map<std::string, std::string> record_;    // for files in place, the digest last verified
    std::map<std::string, std::string> downList_;  // the same for staged files
};

}  // namespace glim

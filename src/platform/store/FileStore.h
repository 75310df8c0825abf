#pragma once
#include <filesystem>

#include "platform/store/LocalStore.h"

namespace kavela {

// The local store on disk: the record named N is the file N.json in the data folder
// (see RecordJson.h). The folder is made with mode 0700 when first written, records 0600.
//
// Opening a record never hangs and never loses the player's save:
// - only a regular file of at most four mebibytes is read, and a record that would be
//   larger is never written;
// - a file that is something else, too large, or holds something else than a record (or
//   some bad members) is a bad record: it opens empty, or without its bad members, and is
//   kept beside the record as N.json.bad-<fingerprint of its contents>, one copy for each
//   distinct content and a few in all;
// - a file that is there but cannot be read (rights, I/O errors) opens empty and is kept
//   on the device as it is until the player's own save replaces it.
// A record that is a symbolic link is replaced at the link's target, in the target's folder.
// At the first opening the store removes temporary files of saves that were cut short, and
// a data folder named "kavela" that others may enter is made 0700 again.
class FileStore : public LocalStore {
 public:
  static constexpr int kMaxBadCopies = 8;

  explicit FileStore(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path recordPath(const std::string& name) const;

 protected:
  StoredRecord read(const std::string& name) override;
  bool write(const std::string& name, const StoreValues& values) override;

 private:
  void tidy(const std::filesystem::path& record);
  std::filesystem::path folder_;
  bool tidied_ = false;
};

}  // namespace kavela

#pragma once
#include <filesystem>

#include "platform/store/LocalStore.h"

namespace kavela {

// The local store on disk: the record named N is the file N.json in the data folder
// (see RecordJson.h). The folder is made with mode 0700 when first written, records 0600.
// A record file that cannot be read or holds something else than a record opens as an
// empty record, or without its bad members; the bad file is kept beside it as
// N.json.bad-<date>-<time>.
class FileStore : public LocalStore {
 public:
  explicit FileStore(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path recordPath(const std::string& name) const;

 protected:
  StoreValues read(const std::string& name) override;
  bool write(const std::string& name, const StoreValues& values) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace kavela

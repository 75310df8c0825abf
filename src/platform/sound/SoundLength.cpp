#include "platform/sound/SoundLength.h"

#include <vorbis/vorbisfile.h>

namespace kavela {

// Asks for the total over the whole file; the library's negative error codes come out as 0.
double oggLengthMs(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return 0;
  double seconds = ov_time_total(&file, -1);
  ov_clear(&file);
  return seconds > 0 ? seconds * 1000 : 0;
}

}  // namespace kavela

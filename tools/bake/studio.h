// The programs that turn scores into sound and sound into MP3 files, run in a folder of their own.
#pragma once

#include "bake/files.h"
#include "bake/recording.h"
#include "platform/sandbox/scratch_folder.h"

namespace zubbly::bake {

struct Performance {
  Recording sound;  // with the instruments' tails
  double seconds;   // as written, to the nearest beat
};

class Studio {
 public:
  // Plays the tune numbered `tune` of an ABC text. Whatever abc2midi warns of is an error.
  Performance perform(std::string_view abc, int tune) const;
  // Brings a sound to the shipping rate, in a room that is `reverb` (0 to 100) lively.
  Recording master(Recording sound, int reverb) const;
  std::string encodeMp3(const Recording& sound) const;

 private:
  // Answers with what the program printed.
  std::string run(const std::vector<std::string>& command) const;

  // A track needs about 100 MB, which is more than a container's shared memory may hold.
  ScratchFolder folder_{std::filesystem::temp_directory_path()};
};

}  // namespace zubbly::bake

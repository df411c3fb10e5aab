// Decodes an MP3 file to 16-bit samples, without the padding that its encoder added at both ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct mpg123_handle_struct;

namespace zubbly {

class Mp3Reader {
 public:
  // Throws std::runtime_error when the file is missing or holds no sound.
  explicit Mp3Reader(const std::filesystem::path& file);

  int rate() const { return static_cast<int>(rate_); }
  bool stereo() const { return channels_ == 2; }

  // The whole file, channels interleaved.
  std::vector<std::int16_t> readAll();
  // The next `frames` frames, going on from the start when the end is reached.
  std::vector<std::int16_t> readLooping(std::size_t frames);

 private:
  std::size_t append(std::vector<std::int16_t>& samples, std::size_t count);

  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> decoder_;
  long rate_ = 0;
  int channels_ = 0;
};

}  // namespace zubbly

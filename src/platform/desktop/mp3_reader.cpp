/*
 * Wraps an mpg123 handle that the constructor opens and whose format it reads once. Both readers
 * go through `append`, which moves the handle's position on, so successive reads continue where
 * the last one stopped.
 */
#include "platform/desktop/mp3_reader.h"

#include <mpg123.h>

#include <cstdio>
#include <stdexcept>

namespace zubbly {

Mp3Reader::Mp3Reader(const std::filesystem::path& file)
    : decoder_(mpg123_new(nullptr, nullptr), mpg123_delete) {
  mpg123_handle* const decoder = decoder_.get();
  if (!decoder) throw std::runtime_error("no MP3 decoder");
  mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  int encoding = 0;
  // Samples are fixed to 16 bits, while the file keeps its own rate and its one or two channels.
  if (mpg123_open_fixed(decoder, file.c_str(), MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
          MPG123_OK ||
      mpg123_getformat(decoder, &rate_, &channels_, &encoding) != MPG123_OK) {
    throw std::runtime_error("missing, or not an MP3 file");
  }
}

std::vector<std::int16_t> Mp3Reader::readAll() {
  constexpr std::size_t chunk = 16384;
  std::vector<std::int16_t> samples;
  while (append(samples, chunk) > 0) {
  }
  return samples;
}

std::vector<std::int16_t> Mp3Reader::readLooping(std::size_t frames) {
  // Counted in samples: 11025 stereo frames are 22050.
  const std::size_t wanted = frames * channels_;
  std::vector<std::int16_t> samples;
  while (samples.size() < wanted) {
    if (append(samples, wanted - samples.size()) > 0) continue;
    mpg123_seek(decoder_.get(), 0, SEEK_SET);
    // Nothing even after rewinding means nothing can be decoded; without this exit the loop would
    // never end.
    if (append(samples, wanted - samples.size()) == 0) break;
  }
  return samples;
}

std::size_t Mp3Reader::append(std::vector<std::int16_t>& samples, std::size_t count) {
  const std::size_t before = samples.size();
  samples.resize(before + count);
  std::size_t bytes = 0;
  // The byte count decides, not the result code, as the last read may bring both data and the end.
  // With 100 samples held and 50 asked for, 40 bytes leave 120.
  mpg123_read(decoder_.get(), samples.data() + before, count * sizeof(std::int16_t), &bytes);
  samples.resize(before + bytes / sizeof(std::int16_t));
  return samples.size() - before;
}

}  // namespace zubbly

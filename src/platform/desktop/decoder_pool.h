// Decodes pictures on a few threads of its own.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/desktop/sdl_texture.h"

namespace zubbly {

class DecoderPool {
 public:
  DecoderPool();

  // The newest request is served first: it is the likeliest to be drawn next.
  std::future<SdlTexture::Pixels> decode(const std::filesystem::path& file);

 private:
  using Task = std::packaged_task<SdlTexture::Pixels()>;

  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any requested_;
  std::vector<Task> waiting_;
  std::vector<std::jthread> threads_;
};

}  // namespace zubbly

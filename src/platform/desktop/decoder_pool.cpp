/*
 * Keeps decoding requests in a stack behind one mutex; the worker threads take them from its back
 * and decode outside the lock, and each result reaches its caller through a future.
 */
#include "platform/desktop/decoder_pool.h"

namespace zubbly {
namespace {

// More would only take the processor from the thread that draws.
constexpr int threadCount = 3;

}  // namespace

DecoderPool::DecoderPool() {
  for (int i = 0; i < threadCount; ++i) {
    threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

std::future<SdlTexture::Pixels> DecoderPool::decode(const std::filesystem::path& file) {
  const std::lock_guard lock(mutex_);
  Task& task = waiting_.emplace_back([file] { return SdlTexture::decode(file); });
  requested_.notify_one();
  return task.get_future();
}

void DecoderPool::work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!requested_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
    Task task = std::move(waiting_.back());
    waiting_.pop_back();
    lock.unlock();
    // An exception thrown while decoding is stored in the future and does not end the thread.
    task();
  }
}

}  // namespace zubbly

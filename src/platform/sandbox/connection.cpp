/*
 * Passes answers on after a delay, or queues them while stalled until a release runs them.
 */
#include "platform/sandbox/connection.h"

#include <algorithm>

namespace zubbly {

void Connection::deliver(Action answer) {
  if (stalled_) {
    held_.push_back(std::move(answer));
  } else {
    scope_.after(latency, std::move(answer));
  }
}

void Connection::release() {
  stalled_ = false;
  // held_ is emptied before the first answer runs, so an answer may call deliver() or stall()
  // without disturbing this loop.
  for (const Action& answer : std::exchange(held_, {})) answer();
}

void Connection::releaseInReverse() {
  std::ranges::reverse(held_);
  release();
}

}  // namespace zubbly

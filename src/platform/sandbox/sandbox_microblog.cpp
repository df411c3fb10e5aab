/*
 * Asks the player to confirm a post, stores it in the outbox and reports the outcome through the
 * connection, cancellations included.
 */
#include "platform/sandbox/sandbox_microblog.h"

#include <nlohmann/json.hpp>

namespace zubbly {

void SandboxMicroblog::init(const MicroblogKeys& keys) {
  hasKeys_ = !keys.consumerKey.empty() && !keys.consumerSecret.empty();
}

void SandboxMicroblog::post(const std::string& message, const std::filesystem::path& image,
                            std::function<void(PostOutcome)> onOutcome) {
  // The message and image are captured by value, since the answer comes after post() has returned.
  outbox_.confirm("Twitter Test Account", message, "Post", [=, this](bool confirmed) {
    const PostOutcome outcome = confirmed ? send(message, image) : PostOutcome::Cancelled;
    connection.deliver(std::bind(onOutcome, outcome));
  });
}

PostOutcome SandboxMicroblog::send(const std::string& message, const std::filesystem::path& image) {
  const bool sent =
      hasKeys_ && !connection.failing &&
      outbox_.add({{"service", "twitter"}, {"message", message}, {"image", image.string()}});
  return sent ? PostOutcome::Success : PostOutcome::Failure;
}

}  // namespace zubbly

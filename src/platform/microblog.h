// The microblog service's client, which posts a message with a picture.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zubbly {

struct MicroblogKeys {
  std::string consumerKey;
  std::string consumerSecret;
  std::string callbackAddress;
};

enum class PostOutcome { Success, Failure, Cancelled };

class Microblog {
 public:
  virtual ~Microblog() = default;

  virtual void init(const MicroblogKeys& keys) = 0;
  // Answers once, in a later frame.
  virtual void post(const std::string& message, const std::filesystem::path& image,
                    std::function<void(PostOutcome)> onOutcome) = 0;
};

}  // namespace zubbly

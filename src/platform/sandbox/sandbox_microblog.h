// A microblog whose posts go to the outbox.
#pragma once

#include "platform/microblog.h"
#include "platform/sandbox/connection.h"
#include "platform/sandbox/outbox.h"

namespace zubbly {

class SandboxMicroblog final : public Microblog {
 public:
  // The outbox is held by reference and not owned, so it has to outlive this object.
  SandboxMicroblog(Engine& engine, Outbox& outbox) : connection(engine), outbox_(outbox) {}

  void init(const MicroblogKeys& keys) override;
  void post(const std::string& message, const std::filesystem::path& image,
            std::function<void(PostOutcome)> onOutcome) override;

  Connection connection;

 private:
  PostOutcome send(const std::string& message, const std::filesystem::path& image);

  Outbox& outbox_;
  // Starts out false, so an object on which init has not yet been called counts as having no keys.
  bool hasKeys_ = false;
};

}  // namespace zubbly

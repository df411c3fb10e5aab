// Fetches players' pictures into the caches folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scope.h"

namespace zubbly {

class Web;
struct Host;

class PictureDownloads {
 public:
  using ArrivalHandler = std::function<void(const std::filesystem::path& file)>;

  PictureDownloads(Engine& engine, Web& web);

  // Saves the picture as "<playerId>.jpg". Other players choose the address, so it is not trusted,
  // and neither is the id. A failure only writes a console line.
  void download(const std::string& address, const std::string& playerId, ArrivalHandler onArrived);

 private:
  void reportFailure();

  const Host& host_;
  Web& web_;
  Scope scope_;
};

}  // namespace zubbly

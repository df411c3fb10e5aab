#include "services/picture_downloads.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/web.h"

namespace zubbly {
namespace {

constexpr std::size_t maxPictureBytes = 1 << 20;
constexpr int statusOk = 200;

bool isPlainName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char character) {
    return std::isalnum(character) || character == '-' || character == '_';
  });
}

}  // namespace

PictureDownloads::PictureDownloads(Engine& engine, Web& web)
    : host_(engine.host()), web_(web), scope_(engine) {}

void PictureDownloads::download(const std::string& address, const std::string& playerId,
                                ArrivalHandler onArrived) {
  if (!isWebAddress(address) || !isPlainName(playerId)) return reportFailure();

  const auto file = host_.folders.caches / (playerId + ".jpg");
  const auto takeReply = [this, file, onArrived](const WebReply& reply) {
    const bool arrived = !reply.error && reply.status == statusOk;
    if (!arrived || replaceFile(file, reply.body)) return reportFailure();
    onArrived(file);
  };
  web_.send({.address = address, .maxReplyBytes = maxPictureBytes}, scope_.guard(takeReply));
}

void PictureDownloads::reportFailure() {
  host_.console.print("Network error - download failed");
}

}  // namespace zubbly

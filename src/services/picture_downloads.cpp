#include "services/picture_downloads.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/web.h"

namespace zubbly {
namespace {

constexpr std::size_t maxPictureBytes = 1 << 20;
// Far more than a friend's picture is ever drawn at, on any screen.
constexpr int maxPictureSide = 1024;
constexpr int statusOk = 200;

bool isPlainName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](unsigned char character) {
    return std::isalnum(character) || character == '-' || character == '_';
  });
}

bool isPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xff\xd8\xff");
}

// Why the picture may not be decoded, or nothing. Its header tells its size, and a small file can
// claim a size whose pixels would not fit in memory.
std::optional<std::string> refusalOf(std::string_view bytes) {
  if (!isPngOrJpeg(bytes) || bytes.size() > INT_MAX) return "it is no PNG or JPEG picture";
  int width = 0;
  int height = 0;
  int channels = 0;
  const auto* start = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (!stbi_info_from_memory(start, static_cast<int>(bytes.size()), &width, &height, &channels)) {
    return "its header cannot be read";
  }
  if (width > maxPictureSide || height > maxPictureSide) {
    return fmt::format("it is {} x {}, larger than {} x {}", width, height, maxPictureSide,
                       maxPictureSide);
  }
  return std::nullopt;
}

}  // namespace

PictureDownloads::PictureDownloads(Engine& engine, Web& web)
    : host_(engine.host()), web_(web), scope_(engine) {}

void PictureDownloads::download(const std::string& address, const std::string& playerId,
                                ArrivalHandler onArrived) {
  if (!isWebAddress(address) || !isPlainName(playerId)) return reportFailure();

  const auto file = host_.folders.caches / (playerId + ".jpg");
  const auto takeReply = [this, file, onArrived](const WebReply& reply) {
    if (reply.error || reply.status != statusOk) return reportFailure();
    // Checked before it is kept, so that the caches folder only ever holds what may be decoded.
    if (const auto refusal = refusalOf(reply.body)) {
      return host_.console.print("Picture refused: " + *refusal);
    }
    if (replaceFile(file, reply.body)) return reportFailure();
    onArrived(file);
  };
  web_.send({.address = address, .maxReplyBytes = maxPictureBytes}, scope_.guard(takeReply));
}

void PictureDownloads::reportFailure() {
  host_.console.print("Network error - download failed");
}

}  // namespace zubbly

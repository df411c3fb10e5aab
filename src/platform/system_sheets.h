// The places outside the game that it can send the player to.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zubbly {

enum class ShareService { Facebook, Twitter };

struct ShareSheet {
  ShareService service = ShareService::Facebook;
  std::string message;
  std::filesystem::path image;
  std::string link;
};

struct RatingSheet {
  std::string iOSAppId;
  std::vector<std::string> androidStores;
};

struct MailSheet {
  std::string to;
  std::string subject;
  std::string body;
};

// No sheet reports what the player did with it.
class SystemSheets {
 public:
  virtual ~SystemSheets() = default;

  virtual bool canShowShareSheet(ShareService service) const = 0;
  virtual void showShareSheet(const ShareSheet& sheet) = 0;
  virtual void showRatingSheet(const RatingSheet& sheet) = 0;
  virtual void showMailSheet(const MailSheet& sheet) = 0;
  // Takes a web or a mail address.
  virtual void openAddress(const std::string& address) = 0;
};

}  // namespace zubbly

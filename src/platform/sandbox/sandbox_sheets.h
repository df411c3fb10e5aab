// System sheets that show what a phone's would send. Addresses open through the desktop.
#pragma once

#include <functional>

#include "platform/sandbox/outbox.h"
#include "platform/system_sheets.h"

namespace zubbly {

using AddressOpener = std::function<void(const std::string& address)>;

class SandboxSheets final : public SystemSheets {
 public:
  // Without an opener an address is only noted in the journal.
  SandboxSheets(Engine& engine, Outbox& outbox, AddressOpener opener)
      : engine_(engine), outbox_(outbox), opener_(std::move(opener)), scope_(engine) {}

  bool canShowShareSheet(ShareService) const override { return hasShareSheets; }
  void showShareSheet(const ShareSheet& sheet) override;
  void showRatingSheet(const RatingSheet& sheet) override;
  void showMailSheet(const MailSheet& sheet) override;
  void openAddress(const std::string& address) override;

  bool hasShareSheets = true;

 private:
  Engine& engine_;
  Outbox& outbox_;
  AddressOpener opener_;
  Scope scope_;
};

}  // namespace zubbly

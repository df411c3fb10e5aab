/*
 * Stands in for the phone's system sheets. A share becomes an offer to the outbox, a rating
 * request only an alert, and a mail an alert whose second button hands a mailto address to
 * openAddress. That method is the one way out to the desktop: it checks the address, journals it
 * and then calls the opener if there is one.
 */
#include "platform/sandbox/sandbox_sheets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>

#include "engine/engine.h"
#include "platform/web.h"

namespace zubbly {
namespace {

// Works byte by byte, so a space becomes %20, a line break %0A, and a character of several UTF-8
// bytes one %XX group for each byte.
std::string percentEncoded(const std::string& text) {
  std::string encoded;
  // The bytes have to be unsigned: std::isalnum is undefined for negative values other than EOF,
  // and plain char may be signed.
  for (const unsigned char character : text) {
    const bool plain = std::isalnum(character) || character == '@' || character == '.';
    encoded += plain ? std::string(1, character) : fmt::format("%{:02X}", character);
  }
  return encoded;
}

}  // namespace

void SandboxSheets::showShareSheet(const ShareSheet& sheet) {
  const bool facebook = sheet.service == ShareService::Facebook;
  // The player sees only the file name, while the outbox record below carries the whole path.
  const std::string picture = "Picture: " + sheet.image.filename().string();
  const std::string text = sheet.message.empty() ? sheet.link : sheet.message + "\n" + sheet.link;
  outbox_.offer(facebook ? "Share on Facebook" : "Share on Twitter", text + "\n" + picture, "Post",
                {{"service", facebook ? "facebook" : "twitter"},
                 {"message", sheet.message},
                 {"url", sheet.link},
                 {"image", sheet.image.string()}});
}

void SandboxSheets::showRatingSheet(const RatingSheet& sheet) {
  engine_.alerts().show(
      {.title = "Rate Zubbly",
       .message = fmt::format("Thank you!\n\nThis is a local stand-in. A phone would now open the "
                              "review page of app {} in its store (on Android: {}).",
                              sheet.iOSAppId, fmt::join(sheet.androidStores, " or "))});
}

void SandboxSheets::showMailSheet(const MailSheet& sheet) {
  const auto address = fmt::format("mailto:{}?subject={}&body={}", percentEncoded(sheet.to),
                                   percentEncoded(sheet.subject), percentEncoded(sheet.body));
  // Buttons count from 0, so 1 is Open Mail and Cancel does nothing. The address is captured by
  // value because the sheet may be gone by the time the player chooses.
  const auto onChoice = [this, address](int button) {
    if (button == 1) openAddress(address);
  };
  engine_.alerts().show(
      {.title = "New Mail",
       .message = fmt::format("To: {}\nSubject: {}\n{}\nThis is a local stand-in. Your own mail "
                              "program can take it from here.",
                              sheet.to, sheet.subject, sheet.body),
       .buttons = {"Cancel", "Open Mail"},
       .onChoice = scope_.guard(onChoice)});
}

// The desktop would open a file or start a program just as readily.
void SandboxSheets::openAddress(const std::string& address) {
  // A refused address is printed to the console and reaches neither the journal nor the opener.
  if (!isWebAddress(address) && !address.starts_with("mailto:")) {
    return engine_.host().console.print("Not a web or mail address: " + address);
  }
  engine_.host().journal.record("address", address);
  if (opener_) opener_(address);
}

}  // namespace zubbly

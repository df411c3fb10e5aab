/*
 * Decides when the rating prompt is due from one small saved record. Each visit and each answer
 * loads that record afresh, changes it and writes it back, so no state is held in memory between
 * calls.
 */
#include "services/rating.h"

#include <cstdint>

#include "platform/json_members.h"
#include "platform/settings.h"
#include "platform/system_sheets.h"
#include "save/save_files.h"

namespace zubbly {
namespace {

constexpr const char* recordName = "rate";

struct RateRecord {
  int val = 0;  // visits since the last prompt
  int toget = 10;
  int multiplier = 1;
  bool canRate = true;
};

void to_json(nlohmann::json& json, const RateRecord& record) {
  json = {{"val", record.val},
          {"toget", record.toget},
          {"multiplier", record.multiplier},
          {"canRate", record.canRate}};
}

RateRecord loadRecord(const SaveFiles& files) {
  const auto stored = files.loadFromFile(recordName);
  RateRecord record;
  // Without a numeric `val` the defaults hold: prompts allowed, the first one due after ten
  // visits.
  if (!member(stored, "val").is_number()) return record;

  const auto read = [&](const char* key, int& field) {
    field = asWholeNumber(member(stored, key), 0, 1'000'000).value_or(field);
  };
  read("val", record.val);
  read("toget", record.toget);
  read("multiplier", record.multiplier);
  // In a record that has a count, anything but a stored true ends the prompts.
  record.canRate = member(stored, "canRate") == true;
  return record;
}

}  // namespace

bool Rating::countVisit() {
  RateRecord record = loadRecord(files_);
  if (!record.canRate) return false;
  // With the defaults, ten calls raise `val` to 10 and the eleventh answers true. After one
  // refusal it takes 20. Both factors may be 1,000,000, so the product needs 64 bits.
  if (record.val >= std::int64_t{record.toget} * record.multiplier) return true;
  ++record.val;
  files_.saveToFile(record, recordName);
  return false;
}

void Rating::accept() {
  openRatingSheet();
  tracking_.track(tracked::rateSuccess);
  closePrompt(/*canRate=*/false);
}

void Rating::decline() {
  tracking_.track(tracked::rateFail);
  closePrompt(/*canRate=*/true);
}

void Rating::rateNow() {
  files_.saveToFile({{"canRate", false}, {"val", 0}}, recordName);
  openRatingSheet();
}

void Rating::closePrompt(bool canRate) {
  const RateRecord before = loadRecord(files_);
  // `val` is left out and so starts again from 0.
  const RateRecord after{
      .toget = before.toget, .multiplier = before.multiplier + 1, .canRate = canRate};
  files_.saveToFile(after, recordName);
}

void Rating::openRatingSheet() {
  sheets_.showRatingSheet(
      {.iOSAppId = settings_.iTunesAppId, .androidStores = {"google", "amazon"}});
}

}  // namespace zubbly

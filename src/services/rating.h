// When to ask for a rating in the store, and what the player has answered.
#pragma once

#include "services/tracking.h"

namespace zubbly {

class SaveFiles;
class SystemSheets;
struct Settings;

class Rating {
 public:
  Rating(SaveFiles& files, SystemSheets& sheets, const Settings& settings, Tracking tracking)
      : files_(files), sheets_(sheets), settings_(settings), tracking_(tracking) {}

  // Counts a visit to the map and answers whether the prompt is due. It stays due until answered.
  bool countVisit();
  // The prompt's two answers. Each refusal makes the next prompt wait longer.
  void accept();
  void decline();

  // For a player who asks to rate unprompted. It also ends the prompts.
  void rateNow();

 private:
  void closePrompt(bool canRate);
  void openRatingSheet();

  SaveFiles& files_;
  SystemSheets& sheets_;
  const Settings& settings_;
  Tracking tracking_;
};

}  // namespace zubbly

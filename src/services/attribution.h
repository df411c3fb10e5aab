// The attribution logger. No service stands behind it: each event is only a console line.
#pragma once

#include <string>

namespace zubbly {

struct Host;
struct Settings;

struct Revenue {
  std::string token;
  double revenue = 0;
  std::string receipt;
  std::string transactionId;
};

class Attribution {
 public:
  // Throws, naming the event, when the settings lack the token of an event that the game sends:
  // better a build that does not start than a game that ends in the middle of play.
  Attribution(const Host& host, const Settings& settings);

  // The token that the settings give for an analytics event, such as "tutorial_start".
  const std::string& token(const std::string& event) const;

  void logEvent(const std::string& token);
  void logRevenue(const Revenue& revenue) { logEvent(revenue.token); }

 private:
  const Host& host_;
  const Settings& settings_;
};

}  // namespace zubbly

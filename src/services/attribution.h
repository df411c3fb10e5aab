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
  Attribution(const Host& host, const Settings& settings) : host_(host), settings_(settings) {}

  // The token that the settings give for an analytics event, such as "tutorial_start".
  const std::string& token(const std::string& event) const;

  void logEvent(const std::string& token);
  void logRevenue(const Revenue& revenue) { logEvent(revenue.token); }

 private:
  const Host& host_;
  const Settings& settings_;
};

}  // namespace zubbly

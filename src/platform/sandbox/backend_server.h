// The backend's rules and player records, embedded in the game and kept in one file.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace zubbly {

class Console;

class BackendServer {
 public:
  using Record = std::map<std::string, std::string>;

  // The test friends get their records at the first login.
  BackendServer(std::filesystem::path file, std::string graphHost, Console& console);

  // The reply, with "code", "status" and "data".
  nlohmann::json answer(const std::string& operation, const nlohmann::json& request,
                        const std::string& sessionTicket);

 private:
  nlohmann::json login(const nlohmann::json& request);
  nlohmann::json updateUserData(const nlohmann::json& request, const std::string& caller);
  nlohmann::json userData(const nlohmann::json& request) const;
  nlohmann::json playersOfSocialIds(const nlohmann::json& request) const;

  std::filesystem::path file_;
  std::string graphHost_;
  Console& console_;
  std::map<std::string, Record> players_;  // by player id
  // Tickets are credentials and stay out of the file: every run logs in afresh.
  std::map<std::string, std::string> playerOfTicket_;
};

}  // namespace zubbly

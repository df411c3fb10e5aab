// The people of the local social network: the player's test account and its friends.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zubbly {

struct TestAccount {
  std::string_view id;
  std::string_view firstName;
  std::string_view lastName;
  int levelsWon = 0;  // in every world
  int skill = 0;      // the account's scores, in percent of a middling one

  std::string fullName() const { return std::string(firstName) + " " + std::string(lastName); }
  std::string accessToken() const { return "test-account-" + std::string(id); }
};

inline constexpr TestAccount testPlayer{"1000", "Sam", "Tester"};

inline constexpr std::array<TestAccount, 5> testFriends{{
    {"1001", "Maya", "Okafor", 24, 135},
    {"1002", "Oliver", "Finch", 16, 110},
    {"1003", "Priya", "Raman", 11, 120},
    {"1004", "Kenji", "Mori", 7, 90},
    {"1005", "Rosa", "Delgado", 3, 70},
}};

}  // namespace zubbly

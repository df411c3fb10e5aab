// The titles and descriptions that a real game service is given in its developer console.
#pragma once

#include <array>

namespace zubbly {

// Supplies the texts that the sandbox's game service shows, as compile-time tables. Leaderboard
// titles go by position: showLeaderboards() uses the same index for a title and for
// settings_.useLeaderboards, so both must keep one order. An achievement's name is its key:
// keepUnlock() looks it up in settings_.useAchievements and stores it in the saved file, so a
// renamed entry would show as locked again. Titles and descriptions are for display and can change
// freely. showAchievements() keeps the table's order within the unlocked rows and within the
// locked ones.
struct AchievementListing {
  const char* name;
  const char* title;
  const char* description;
};

// The islands' own names, as the main menu shows them.
inline constexpr std::array leaderboardTitles{"Home Meadow",  "Sunny Beach", "Candy Hills",
                                              "Frosty Peaks", "Toy Works",   "Crystal Cavern",
                                              "Jungle",       "Gold Mine"};

// Roughly in the order in which a player earns them.
inline constexpr auto achievementListings = std::to_array<AchievementListing>({
    {"GreenGobbler", "Green Gobbler", "Munch 200 green aliens"},
    {"RedMist", "Red Mist", "Munch 1,000 red aliens"},
    {"YellowYumYum", "Yellow Yum Yum", "Munch 2,000 yellow aliens"},
    {"HighAsTheSky", "High as the Sky", "Score 100,000 points in all"},
    {"OutOfThisWorld", "Out of This World", "Score 500,000 points in all"},
    {"Supermassive", "Supermassive", "Score 1,000,000 points in all"},
    {"BreakfastLunchAndDinner", "Breakfast, Lunch and Dinner", "Draw a path 30 cells long"},
    {"MopMonster", "Mop Monster", "Clean up 100 puddles"},
    {"MiniKerfizz", "Mini Kerfizz", "Rescue 20 mini monsters"},
    {"MiniMadness", "Mini Madness", "Rescue 40 mini monsters"},
    {"BigBang", "Big Bang", "Set off 20 crate bombs"},
    {"HelloGoodbye", "Hello, Goodbye", "Use Teleport 10 times"},
    {"MindOutOfTheWay", "Mind Out of the Way", "Use Megamind 15 times"},
    {"FatFace", "Fat Face", "Finish off 30 fat aliens"},
    {"MetalMouth", "Metal Mouth", "Munch 60 shield aliens"},
    {"ChewOnThat", "Chew on That", "Munch 20 cannibal aliens"},
    {"CallMeThaw", "Call Me Thaw", "Munch 14 ice aliens"},
    {"WhiteWalker", "White Walker", "Pass through 80 ghosts"},
    {"WhosDaBoss", "Who's da Boss?", "Hit the boss 60 times"},
    {"SweetTooth", "Sweet Tooth", "Win level 17 of Candy Hills 7 times"},
    {"HelloZor", "Hello, Zor", "Play the last level of Home Meadow"},
    {"HiFrank", "Hi, Vuraz", "Play the last level of Toy Works"},
    {"BeachComber", "Beachcomber", "Open Sunny Beach"},
    {"Candymonster", "Candy Monster", "Open Candy Hills"},
    {"SnowCone", "Snow Cone", "Open Frosty Peaks"},
    {"FactoryFeud", "Factory Feud", "Open Toy Works"},
    {"CavernCrawler", "Cavern Crawler", "Open Crystal Cavern"},
    {"JungleJoy", "Jungle Joy", "Open the Jungle"},
    {"AllMine", "All Mine", "Open the Gold Mine"},
});

}  // namespace zubbly

/*
 * Tests how the player's records are kept in an SQLite file. Each launch opens the same file in a
 * scratch folder as a new Database, so one launch stores and a later one shows what was kept.
 * Meanwhile sql reaches the file behind the game's back, to read raw rows or to spoil them.
 * Trouble shows up as lines in the recording console, and the game plays on with defaults or from
 * memory.
 */
#include "save/database.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/files.h"
#include "platform/sandbox/scratch_folder.h"
#include "platform/sandbox/virtual_host.h"
#include "support/full_disk.h"

namespace zubbly {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DatabaseTest : public testing::Test {
 protected:
  // Each call stands for a new start of the game. Used as a temporary, the database is closed
  // again at the end of the statement.
  Database launch() { return Database(folder.path(), console); }
  std::vector<SqlRow> sql(const std::string& statement) {
    return SqlConnection(file).run(statement);
  }

  ScratchFolder folder;
  const std::filesystem::path file = folder.path() / "appInfo.db3";
  RecordingConsole console;
};

TEST_F(DatabaseTest, ANewPlayerGetsTheFirstRowsExactlyOnce) {
  // This launch creates the rows and ends at once; the next one finds them and must not add them
  // again.
  launch();
  Database database = launch();

  EXPECT_EQ(database.loadHeartInfo(), (HeartInfo{5, 0}));
  EXPECT_EQ(database.loadSoundInfo(), (SoundInfo{0.5, 0.5, 1}));
  EXPECT_EQ(database.loadShopInfo(), ShopInfo{.coins = 40});
  EXPECT_EQ(database.loadOrbInfo(), 0);
  EXPECT_THAT(sql("SELECT qty FROM powerInfo"),
              ElementsAre(SqlRow{2}, SqlRow{1}, SqlRow{2}, SqlRow{3}));
  // A second set of first rows would show as a count above 30.
  EXPECT_THAT(sql("SELECT count(*), max(id) FROM world8"), ElementsAre(SqlRow{30, 30}));
  EXPECT_THAT(console.lines, IsEmpty());
}

TEST_F(DatabaseTest, RecordsAreStoredAsTextAndFoundByTheNextLaunch) {
  const ShopInfo shop{.coins = 1234, .unlimitedHearts = true, .char2Unlocked = true};
  const ExtraInfo extra{.coins1 = true, .moves1 = 3, .fbConnect = true};
  const LevelScoreRow row{.id = 17, .score = 9000, .stars = 2, .playsToWin = 4, .nearlyWon = 1};
  Database first = launch();
  first.saveShopInfo(shop);
  first.saveExtraInfo(extra);
  first.saveSoundInfo({0.35, 0, 1});
  first.savePowerInfo(Powerup::Teleport, 7);
  first.saveLevelScore(3, row);
  first.saveLevelScore(3, {.id = 30, .score = 500});

  EXPECT_THAT(sql("SELECT * FROM shopInfo"), ElementsAre(SqlRow{1, "1234", "1", "0", "1"}));
  EXPECT_THAT(sql("SELECT * FROM soundInfo"), ElementsAre(SqlRow{1, "0.35", "0", "1"}));
  EXPECT_THAT(sql("SELECT qty FROM powerInfo WHERE id = 4"), ElementsAre(SqlRow{7}));
  Database second = launch();
  EXPECT_EQ(second.loadShopInfo(), shop);
  EXPECT_EQ(second.loadExtraInfo(), extra);
  // Ids count from 1 and the list from 0, so level 17 is at index 16.
  EXPECT_EQ(second.loadWorldScores(3).at(16), row);
  EXPECT_EQ(second.loadWorldTotal(3), 9500);
  EXPECT_EQ(second.loadSingleLevelScore(2, 17), 0);
}

TEST_F(DatabaseTest, AVolumeIsStoredAsTheShortestDecimalOfTheSlidersPosition) {
  // As a double, 0.76f is 0.7599999904632568. The text 0.76 is the shortest that gives the same
  // float again.
  launch().saveSoundInfo({0.76f, 0.35, 1});
  EXPECT_THAT(sql("SELECT * FROM soundInfo"), ElementsAre(SqlRow{1, "0.76", "0.35", "1"}));

  sql("UPDATE soundInfo SET musicVol = '0.7599999904632568'");  // as the game used to store it
  EXPECT_EQ(static_cast<float>(launch().loadSoundInfo()->musicVol), 0.76f);
}

TEST_F(DatabaseTest, AMissingRowIsNeitherReadNorCreated) {
  Database database = launch();
  sql("DELETE FROM shopInfo");
  // A save changes a row but does not add one. With the row deleted, or an id beyond the last
  // level, nothing is stored.
  database.saveShopInfo({.coins = 9});
  database.saveLevelScore(1, {.id = 31, .score = 100});

  EXPECT_EQ(database.loadShopInfo(), std::nullopt);
  EXPECT_EQ(database.loadSingleLevelScore(1, 31), 0);
}

TEST_F(DatabaseTest, StoredNonsenseReadsAsItsDefault) {
  Database database = launch();
  sql("UPDATE shopInfo SET coins = '12x', unlimitedHearts = 'yes', char1Unlocked = 0");
  sql("UPDATE extraInfo SET coins1 = 'yes', moves1 = NULL, fbConnect = 1");
  sql("UPDATE soundInfo SET musicVol = 'nan', soundVol = '7', masterVol = ''");
  // In shopInfo 'yes' counts as a set flag, while in extraInfo 'yes', NULL and 1 leave the
  // defaults.
  EXPECT_EQ(database.loadShopInfo(), ShopInfo{.unlimitedHearts = true});
  EXPECT_EQ(database.loadExtraInfo(), ExtraInfo{});
  EXPECT_EQ(database.loadSoundInfo(), (SoundInfo{0.5, 1, 1}));

  // A number below the range becomes 0, while 1e99 and plain words both end at 5, the hearts of a
  // new player.
  for (const auto& [stored, hearts] : {std::pair{"-3", 0}, {"1e99", 5}, {"many", 5}, {"2", 2}}) {
    sql(std::string("UPDATE heartInfo SET hearts = '") + stored + "'");
    EXPECT_EQ(database.loadHeartInfo()->hearts, hearts) << stored;
  }
}

TEST_F(DatabaseTest, ATableIsNeverLeftWithoutItsFirstRows) {
  // The second row has three values for two columns and cannot be inserted. Neither the table nor
  // its good first row may stay behind.
  const Table secondRowFails{"stock", {"a", "b"}, {SqlRow{"1", "2"}, SqlRow{"1", "2", "3"}}};
  const TableStore store(file, {secondRowFails}, console);

  EXPECT_THAT(sql("SELECT name FROM sqlite_master"), IsEmpty());
  EXPECT_THAT(console.lines, ElementsAre(HasSubstr("Database error")));
}

TEST_F(DatabaseTest, EveryDamagedFileIsKeptAsideAndThePlayerStartsAfresh) {
  const std::string garbage(5000, 'x');
  std::ofstream(file) << garbage;
  launch().saveShopInfo({.coins = 900});
  std::string torn = *readFile(file);
  // Spoils the last 4096 bytes and leaves the header at the start whole, so this file still looks
  // like a database, unlike the garbage before.
  torn.replace(torn.size() - 4096, 4096, 4096, 'x');
  std::ofstream(file) << torn;

  EXPECT_EQ(launch().loadShopInfo()->coins, 40);
  EXPECT_EQ(readFile(folder.path() / "appInfo.db3.damaged"), garbage);
  // The second damaged file gets a name of its own, so the first one is not overwritten.
  EXPECT_EQ(readFile(folder.path() / "appInfo.db3.damaged2"), torn);
  EXPECT_THAT(console.lines, Contains(HasSubstr("appInfo.db3.damaged2")));
}

TEST_F(DatabaseTest, ATableOfTheWrongShapeIsKeptAsideAndStopsNoSaving) {
  launch().saveShopInfo({.coins = 900});
  sql("ALTER TABLE orbInfo RENAME COLUMN orbs TO gems");
  sql("DELETE FROM world2 WHERE id = 7");
  Database database = launch();
  // The table with the renamed column is set aside and made anew, while the world with a missing
  // row is reported.
  EXPECT_THAT(console.lines, ElementsAre(HasSubstr("orbInfo_damaged"), HasSubstr("world2")));

  database.saveOrbInfo(3);
  database.saveLevelScore(1, {.id = 1, .score = 800});
  EXPECT_EQ(launch().loadOrbInfo(), 3);
  EXPECT_EQ(launch().loadSingleLevelScore(1, 1), 800);
  EXPECT_EQ(launch().loadShopInfo()->coins, 900);
  EXPECT_THAT(sql("SELECT gems FROM orbInfo_damaged"), ElementsAre(SqlRow{"0"}));
}

TEST_F(DatabaseTest, WhatAFullDiskRefusesIsKeptAndWrittenLater) {
  Database database = launch();
  {
    // The disk is full only as long as this object lives, which is to the end of the block.
    const FullDisk full;
    database.saveShopInfo({.coins = 700});
  }
  EXPECT_THAT(console.lines, ElementsAre(HasSubstr("Database error")));
  // A separate launch reads the file, which still holds 40 coins, while the running game goes by
  // the 700 it has in memory.
  EXPECT_EQ(launch().loadShopInfo()->coins, 40);
  EXPECT_EQ(database.loadShopInfo()->coins, 700);

  // Saving one record also writes out what was refused before, here the coins.
  database.saveOrbInfo(1);
  EXPECT_EQ(launch().loadShopInfo()->coins, 700);
}

TEST_F(DatabaseTest, WithoutAFolderTheGameIsPlayedInMemory) {
  // The folder does not exist, so no file can be opened and the records last only as long as this
  // object.
  Database database(folder.path() / "absent", console);
  database.saveLevelScore(1, {.id = 1, .score = 800});

  EXPECT_EQ(database.loadShopInfo()->coins, 40);
  EXPECT_EQ(database.loadSingleLevelScore(1, 1), 800);
  EXPECT_THAT(console.lines, Contains(HasSubstr("unable to open")));
}

}  // namespace
}  // namespace zubbly

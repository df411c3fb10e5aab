/*
 * Drives an Audio with a ChannelBoard in place of a player, so that nothing sounds and each
 * channel keeps what it was last told. The tests compare that board with the journal's "sound" and
 * "music" entries. Reading entries through events() also empties the journal, so each check sees
 * just what came after the one before. Music changes in the course of frames, which is why the
 * music tests call wait() between asking and checking.
 */
#include <gmock/gmock.h>

#include "services/services_test.h"

namespace zubbly {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Whatever it is given to play goes on until the test ends it.
struct ChannelBoard : SilentAudio {
  // A channel counts as busy while file is not empty, so a test frees it by clearing that member.
  struct Channel {
    std::string file;
    double volume = 1;
    double pitch = 1;
    bool fading = false;
  };
  // One slot more than there are channels makes a channel's number its index.
  std::array<Channel, channelCount + 1> channels;

  void playEffect(int channel, const std::filesystem::path& file) override {
    // Keeping just the last folder and the name makes the expected texts independent of where the
    // scratch folder lies.
    channels.at(channel).file = file.parent_path().filename() / file.filename();
  }
  void playStream(int channel, const std::filesystem::path& file, double) override {
    playEffect(channel, file);
  }
  // The file stays, so a fading channel is still busy.
  void fadeOut(int channel, double) override { channels.at(channel).fading = true; }
  bool isFree(int channel) const override { return channels.at(channel).file.empty(); }
  void setVolume(int channel, double volume) override { channels.at(channel).volume = volume; }
  void setPitch(int channel, double pitch) override { channels.at(channel).pitch = pitch; }
};

class AudioTest : public ServicesTest {
 protected:
  ChannelBoard board;
  // Declared after board, which it is built on and must not outlive.
  Audio audio{*engine, board, services->database};
};

TEST_F(AudioTest, EffectsTakeChannelsThreeToThirtyTwoAndNoMore) {
  audio.playSound("btnOpen");
  // Channels 3 to 32 are 30 places: btnOpen takes the first, 29 of these calls take the rest, and
  // the last 11 leave no entry.
  for (int i = 0; i < 40; ++i) audio.playSound("teleport");

  EXPECT_EQ(events("sound").size(), 30);
  EXPECT_EQ(board.channels[2].file, "");
  EXPECT_EQ(board.channels[3].file, "sounds/buttonForward1.mp3");
  EXPECT_EQ(board.channels[32].file, "sounds/teleport.mp3");
}

TEST_F(AudioTest, FallingAndDyingShareOneThrottle) {
  // The rows run in order on one Audio, so each answer depends on the rows above it. After
  // alienDrop plays at 100, 119 is too early for it, but 120 is late enough for alienDeath. A call
  // without a time is not held back, and neither is a time that lies before the last one, such as
  // 0 after 120.
  const struct {
    const char* name;
    std::optional<double> time;
    bool plays;
  } calls[] = {
      {"alienDrop", 10, false},   {"alienDrop", 100, true}, {"alienDrop", 119, false},
      {"alienDeath", 105, false}, {"btnOpen", 105, true},   {"alienDrop", {}, true},
      {"alienDeath", 120, true},  {"alienDrop", 0, true},
  };
  for (const auto& [name, time, plays] : calls) {
    audio.playSound(name, time);
    EXPECT_EQ(events("sound").size(), plays) << name << " at " << time.value_or(-1);
  }
}

TEST_F(AudioTest, AQuietClickGivesItsChannelsVolumeBack) {
  audio.playPitched("gameSelect", 1.2, 0.6);
  // The sound volume of 0.5 times the 0.6 asked for.
  EXPECT_DOUBLE_EQ(board.channels[3].volume, 0.3);
  EXPECT_EQ(board.channels[3].pitch, 1.2);

  // Frees the channel, so that the next sound lands on 3 again and would show any volume or pitch
  // left over.
  board.channels[3].file.clear();
  audio.resetPitch();
  audio.playSound("alienDeath");
  EXPECT_EQ(board.channels[3].volume, 0.5);
  EXPECT_EQ(board.channels[3].pitch, 1);
}

TEST_F(AudioTest, EachVolumeIsAppliedToItsOwnChannels) {
  audio.playPitched("gameSelect", 1, 0.6);
  audio.setMusicVol(0.8);
  EXPECT_DOUBLE_EQ(board.channels[1].volume, 0.8);
  EXPECT_DOUBLE_EQ(board.channels[3].volume, 0.3);

  audio.setSoundVol(0.2);
  EXPECT_DOUBLE_EQ(board.channels[1].volume, 0.8);
  EXPECT_DOUBLE_EQ(board.channels[2].volume, 0.2);
  // The quiet click's factor is dropped here: the channel gets 0.2, not 0.2 x 0.6 = 0.12.
  EXPECT_DOUBLE_EQ(board.channels[3].volume, 0.2);
}

TEST_F(AudioTest, OnlyTheLastTrackAskedForStartsAfterTheFadeOut) {
  audio.playMusic("zbTheme");
  wait(frameTime);
  audio.playMusic("zbTheme");
  EXPECT_EQ(board.channels[1].file, "music/zbTheme.mp3");
  EXPECT_FALSE(board.channels[1].fading);
  EXPECT_THAT(events("music"), ElementsAre("zbTheme"));

  audio.playMusic("2zbTarget");
  wait(200);
  audio.playMusic("3zbDrop");
  // The wait counts from the latest request: 350 ms after it nothing has started, although the
  // first request is 550 ms old by then. The track starts within the next 50 ms.
  wait(350);
  EXPECT_TRUE(board.channels[1].fading);
  EXPECT_THAT(events("music"), IsEmpty());
  wait(50);
  EXPECT_THAT(events("music"), ElementsAre("3zbDrop"));
}

// The current track changes when the switch is made, not when it is asked for.
TEST_F(AudioTest, AskingForTheTrackThatStillPlaysLeavesThePendingSwitchAlone) {
  audio.playMusic("zbTheme");
  wait(frameTime);
  audio.playMusic("2zbTarget");
  wait(200);
  // zbTheme is still the current track at this point, so the call changes nothing and 2zbTarget
  // starts 400 ms after its own request.
  audio.playMusic("zbTheme");
  wait(200);
  EXPECT_EQ(board.channels[1].file, "music/2zbTarget.mp3");

  audio.playMusic("3zbDrop", 0);
  wait(frameTime);
  EXPECT_THAT(events("music"), ElementsAre("zbTheme", "2zbTarget", "3zbDrop"));
}

TEST_F(AudioTest, AMissingFileIsAnErrorThatNamesIt) {
  const auto missing = [](const char* file) {
    return testing::ThrowsMessage<ResourceError>(testing::HasSubstr(file));
  };
  EXPECT_THAT([&] { audio.playSound("burp"); }, missing("sounds/burp.mp3"));
  audio.playMusic("polka");
  // playMusic() itself does not throw. The file is missed when the track is started in a frame, so
  // the error comes out of wait().
  EXPECT_THAT([&] { wait(frameTime); }, missing("music/polka.mp3"));

  // Removes the symbolic link alone; the resources it points to stay.
  remove(folder.path() / "sounds");
  EXPECT_THAT([&] { Audio(*engine, board, services->database); }, missing("buttonBack1.mp3"));
}

TEST_F(AudioTest, DuckingLowersEveryChannelButIsNeverSaved) {
  audio.duckAudio();
  audio.setMusicVol(1);
  audio.setSoundVol(0.25);
  audio.saveSoundInfo();
  // Ducking multiplies by 0.4, also for volumes set while it lasts: 1 becomes 0.4 and 0.25 becomes
  // 0.1.
  EXPECT_DOUBLE_EQ(board.channels[1].volume, 0.4);
  EXPECT_DOUBLE_EQ(board.channels[32].volume, 0.1);
  audio.restoreAudio();
  EXPECT_EQ(board.channels[1].volume, 1);

  // A second Audio on the same database shows what was saved: the full volumes, although
  // saveSoundInfo() ran while ducked.
  ChannelBoard nextBoard;
  const Audio nextLaunch(*engine, nextBoard, services->database);
  EXPECT_EQ(nextBoard.channels[1].volume, 1);
  EXPECT_EQ(nextBoard.channels[2].volume, 0.25);
}

}  // namespace
}  // namespace zubbly

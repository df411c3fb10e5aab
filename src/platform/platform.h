// Every service that the game asks of the device it runs on. Whoever fills this in owns them.
#pragma once

namespace zubbly {

class Analytics;
class AudioDevice;
class GameService;
class Notifications;
class SystemUi;
struct Settings;

struct Platform {
  const Settings& settings;
  AudioDevice& audio;
  Analytics& analytics;
  Notifications& notifications;
  GameService& gameService;
  SystemUi& systemUi;
};

}  // namespace zubbly

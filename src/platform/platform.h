// Every service that the game asks of the device it runs on. Whoever fills this in owns them.
#pragma once

namespace zubbly {

class Analytics;
class AudioDevice;
class Backend;
class Credentials;
class GameService;
class Microblog;
class Notifications;
class SocialNetwork;
class Store;
class SystemSheets;
class SystemUi;
class Web;
struct Settings;

struct Platform {
  const Settings& settings;
  AudioDevice& audio;
  Analytics& analytics;
  Notifications& notifications;
  GameService& gameService;
  SystemUi& systemUi;
  SystemSheets& sheets;
  Store& store;
  SocialNetwork& socialNetwork;
  Microblog& microblog;
  Web& web;
  Backend& backend;
  Credentials& credentials;
};

}  // namespace zubbly

#include "driver.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "dump.h"

namespace zubbly {

using Json = nlohmann::json;

class Driver::Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  template <typename T>
  T next() {
    T value{};
    if (!(stream_ >> value)) throw std::invalid_argument("a word is missing or malformed");
    return value;
  }

  Vec2 point() { return {next<float>(), next<float>()}; }

  std::string rest() {
    std::string text;
    std::getline(stream_ >> std::ws, text);
    return text;
  }

 private:
  std::istringstream stream_;
};

Driver::Driver(const SimulationOptions& options)
    : photographer_(console_, options.device.pixelWidth, options.device.pixelHeight),
      simulation_(options, console_, photographer_.graphics()) {
  simulation_.journal.startRecording();
  simulation_.game.start();
}

std::string Driver::answer(const std::string& line) {
  Json reply;
  try {
    Words words(line);
    reply = run(words.next<std::string>(), words);
    reply["ok"] = true;
  } catch (const std::exception& error) {
    reply = {{"ok", false}, {"error", error.what()}};
  }
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::run(const std::string& command, Words& words) {
  Simulation& game = simulation_;
  if (command == "dump") return dump(game);

  if (command == "wait") {
    game.wait(std::max(words.next<Millis>(), 0.0));
  } else if (command == "down") {
    game.down(words.point());
  } else if (command == "move") {
    game.move(words.point());
  } else if (command == "up") {
    game.up(words.point());
  } else if (command == "tap") {
    game.tap(words.point());
  } else if (command == "key") {
    if (words.rest() != "back") throw std::invalid_argument("the only key is back");
    return {{"consumed", game.back()}};
  } else if (command == "system") {
    const std::string event = words.rest();
    if (event != "suspend" && event != "resume") throw std::invalid_argument("unknown event");
    game.game.engine.sendSystemEvent(event == "resume" ? SystemEvent::Resume
                                                       : SystemEvent::Suspend);
  } else if (command == "clock") {
    game.clock.shift(words.next<std::int64_t>());
  } else if (command == "menu") {
    game.jumpToMenu();
  } else if (command == "map") {
    game.jumpToMap(words.next<int>());
  } else if (command == "cutscene") {
    game.playCutscene(words.next<int>());
  } else if (command == "level") {
    const int world = words.next<int>();
    game.jumpToLevel(world, words.next<int>());
  } else if (command == "popup") {
    game.game.popups.showCustomMessage("Zubbly", words.rest());
  } else if (command == "shot") {
    shoot(words.rest());
  } else {
    throw std::invalid_argument("unknown command " + command);
  }
  return Json::object();
}

void Driver::shoot(const std::string& file) {
  DrawList frame;
  simulation_.game.engine.draw(frame);
  photographer_.shoot(frame, file);
}

}  // namespace zubbly

/*
 * Turns lines of text into actions on one simulated game and answers each line with a JSON object.
 * answer() wraps the line in a Words, run() picks the command by its first word, and the command
 * then takes its arguments from the same Words, in order. Bad input is reported by throwing, which
 * answer() turns into an error reply, so the next line can still be served. The simulation lives
 * as long as the driver, so each command starts from the state that earlier ones left.
 */
#include "driver.h"

#include <map>
#include <sstream>

#include "dump.h"
#include "platform/files.h"
#include "platform/json_members.h"

namespace zubbly {

using Json = nlohmann::json;

// Reads a line from left to right; every call uses up what it returns. Words left over after a
// command has its arguments are ignored, so "tap 10 20 30" taps at 10, 20.
class Driver::Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  template <typename T>
  T next() {
    T value{};
    if (!(stream_ >> value)) throw std::invalid_argument("a word is missing or malformed");
    return value;
  }

  // The braces guarantee that x is read before y; function arguments would have no such order.
  Vec2 point() { return {next<float>(), next<float>()}; }

  SystemEvent systemEvent() {
    const std::string name = rest();
    if (name == "suspend") return SystemEvent::Suspend;
    if (name == "resume") return SystemEvent::Resume;
    throw std::invalid_argument("unknown event");
  }

  // Keeps inner spaces, so messages and file names may contain them. Gives an empty string if
  // nothing is left.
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
  // Recording begins before the game does, so that the start itself falls within it.
  simulation_.journal.startRecording();
  simulation_.game.start();
}

std::string Driver::answer(const std::string& line) {
  Json reply;
  try {
    Words words(line);
    reply = run(words.next<std::string>(), words);
    // run() has to give an object, even an empty one, for this member to be added to.
    reply["ok"] = true;
  } catch (const std::exception& error) {
    // Replaces the whole reply, but does not undo what the command did before it threw.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  return encodeJson(reply);
}

Json Driver::run(const std::string& command, Words& words) {
  if (command == "dump") return dump(simulation_);
  if (command == "key") {
    if (words.rest() != "back") throw std::invalid_argument("the only key is back");
    return {{"consumed", simulation_.back()}};
  }
  // Built anew for each command, because the actions refer to this call's `words`. Building it
  // reads nothing: only the action that is found takes its arguments.
  const std::map<std::string_view, Action> silentCommands{
      {"wait", [&] { simulation_.wait(std::max(words.next<Millis>(), 0.0)); }},
      {"down", [&] { simulation_.down(words.point()); }},
      {"move", [&] { simulation_.move(words.point()); }},
      {"up", [&] { simulation_.up(words.point()); }},
      {"tap", [&] { simulation_.tap(words.point()); }},
      {"system", [&] { simulation_.game.engine.sendSystemEvent(words.systemEvent()); }},
      {"clock", [&] { simulation_.clock.shift(words.next<std::int64_t>()); }},
      {"menu", [&] { simulation_.jumpToMenu(); }},
      {"map", [&] { simulation_.jumpToMap(words.next<int>()); }},
      {"level",
       [&] {
         // Read in a statement of its own, since two reads within one call's arguments could
         // happen in either order.
         const int world = words.next<int>();
         simulation_.jumpToLevel(world, words.next<int>());
       }},
      {"cutscene", [&] { simulation_.playCutscene(words.next<int>()); }},
      {"popup", [&] { simulation_.game.popups.showCustomMessage("Zubbly", words.rest()); }},
      {"shot", [&] { shoot(words.rest()); }},
      {"network", [&] { upsetNetwork(words); }},
  };
  const auto found = silentCommands.find(command);
  if (found == silentCommands.end()) throw std::invalid_argument("unknown command " + command);
  found->second();
  return Json::object();
}

// One sandbox service at a time, so that a script can see what the player is told of each fault.
void Driver::upsetNetwork(Words& words) {
  Sandbox& sandbox = simulation_.game.sandbox;
  const std::map<std::string, Connection*> services{{"store", &sandbox.store.connection},
                                                    {"social", &sandbox.socialNetwork.connection},
                                                    {"microblog", &sandbox.microblog.connection},
                                                    {"backend", &sandbox.backend.connection},
                                                    {"web", &sandbox.web.connection}};
  const auto service = services.find(words.next<std::string>());
  if (service == services.end()) throw std::invalid_argument("unknown service");
  Connection& connection = *service->second;

  const auto state = words.next<std::string>();
  // `says` and `picture` are tied to one service each; for the others they fall through to the
  // error at the end.
  if (state == "says" && service->first == "backend") {
    sandbox.backend.cannedResponse = words.rest();
  } else if (state == "picture" && service->first == "web") {
    const std::string file = words.rest();
    sandbox.web.servedPicture = readFile(file);
    if (!sandbox.web.servedPicture) throw std::invalid_argument("cannot read " + file);
  } else if (state == "down") {
    connection.failing = true;
  } else if (state == "stall") {
    connection.stall();
  } else if (state == "release") {
    connection.release();
  } else if (state == "reverse") {
    connection.releaseInReverse();
  } else if (state == "up") {
    // Ends every kind of upset at once: the failure, the canned response or picture, and a stall.
    // The release comes last, when the others have already been cleared.
    connection.failing = false;
    if (service->first == "backend") sandbox.backend.cannedResponse.reset();
    if (service->first == "web") sandbox.web.servedPicture.reset();
    connection.release();
  } else {
    throw std::invalid_argument("unknown state of the network");
  }
}

// Draws the game as it stands, without advancing it, so a script has to wait first if it wants a
// later moment.
void Driver::shoot(const std::string& file) {
  DrawList frame;
  simulation_.game.engine.draw(frame);
  photographer_.shoot(frame, file);
}

}  // namespace zubbly

/*
 * Stores items in a JSON list on disk, asking the player first when told to. Nothing is cached:
 * add() reads the list, appends and writes it all back, and offer() joins confirm() to add().
 */
#include "platform/sandbox/outbox.h"

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/json_file.h"
#include "platform/json_members.h"

namespace zubbly {

Outbox::Outbox(Engine& engine)
    : engine_(engine),
      file_(engine.host().folders.documents / "sandboxOutbox.json"),
      scope_(engine) {}

bool Outbox::add(const nlohmann::json& item) {
  nlohmann::json list = items();
  list.push_back(item);
  return saveFile(file_, encodeJson(list, /*indent=*/2), engine_.host().console);
}

nlohmann::json Outbox::items() const {
  return asList(loadJsonFile(file_, JsonShape::List, engine_.host().console));
}

void Outbox::confirm(const std::string& title, const std::string& preview, const std::string& verb,
                     std::function<void(bool confirmed)> onAnswer) {
  // The buttons are numbered from 0, so 1 is the verb and anything else counts as a refusal.
  engine_.alerts().show(
      {.title = title,
       .message = preview + "\n\nThis is a local stand-in.\nNo real account is used.",
       .buttons = {"Cancel", verb},
       .onChoice = scope_.guard([onAnswer](int button) { onAnswer(button == 1); })});
}

void Outbox::offer(const std::string& title, const std::string& preview, const std::string& verb,
                   const nlohmann::json& item) {
  // The item is copied into the handler, because the player answers after offer() has returned.
  confirm(title, preview, verb, [this, item = nlohmann::json(item)](bool confirmed) {
    if (confirmed) add(item);
  });
}

}  // namespace zubbly

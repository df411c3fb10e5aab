/*
 * Records which files each job made and under which key, and writes those files to the resource
 * folder. The public methods take the mutex, and the private ones rely on it being held. A store
 * writes the ledger with an empty hash, so the folder counts as complete again only after a save
 * with the real one. The two cache functions keep no state and bundle a job's outputs into one
 * file.
 */
#include "bake/ledger.h"

#include <algorithm>

namespace zubbly::bake {

// Appending an empty name and taking the parent drops a trailing slash, so "res" and "res/" share
// "res.ledger.json".
Ledger::Ledger(const Path& resources)
    : resources_(resources), file_((resources / "").parent_path().concat(".ledger.json")) {
  if (!std::filesystem::exists(file_)) return;
  const Json saved = Json::parse(readFile(file_), nullptr, false);
  // A damaged ledger counts as none, and the jobs are baked again.
  if (!saved.is_object()) return;
  assetsHash_ = saved.value("assets", "");
  jobs_ = saved.value("jobs", Json::object());
}

bool Ledger::hasOutputs(const Json& record) const {
  return std::ranges::all_of(record.at("files"), [this](const Json& name) {
    return std::filesystem::exists(resources_ / name.get<std::string>());
  });
}

bool Ledger::isComplete(const std::string& assetsHash) const {
  const std::lock_guard lock(mutex_);
  return assetsHash == assetsHash_ &&
         std::ranges::all_of(jobs_, [this](const Json& record) { return hasOutputs(record); });
}

bool Ledger::isCurrent(const std::string& job, const std::string& key) const {
  const std::lock_guard lock(mutex_);
  // The order matters: reading a missing key of a constant Json is undefined.
  return jobs_.contains(job) && jobs_[job].at("key") == key && hasOutputs(jobs_[job]);
}

void Ledger::store(const std::string& job, const std::string& key, const Outputs& outputs) {
  const std::lock_guard lock(mutex_);
  Json names = Json::array();
  for (const auto& [name, bytes] : outputs) {
    writeFile(resources_ / name, bytes);
    names.push_back(name);
  }
  if (jobs_.contains(job)) {
    for (const std::string name : jobs_[job].at("files")) {
      if (!outputs.contains(name)) std::filesystem::remove(resources_ / name);
    }
  }
  jobs_[job] = {{"key", key}, {"files", names}};
  // An interrupted bake must not leave new outputs recorded under their old key.
  write("");
}

// Changes the record in memory; the file follows at the next store or save.
void Ledger::removeJobsExcept(const std::set<std::string>& jobs) {
  const std::lock_guard lock(mutex_);
  for (auto record = jobs_.begin(); record != jobs_.end();) {
    if (jobs.contains(record.key())) {
      ++record;
      continue;
    }
    for (const std::string name : record->at("files")) std::filesystem::remove(resources_ / name);
    record = jobs_.erase(record);
  }
}

void Ledger::save(const std::string& assetsHash) const {
  const std::lock_guard lock(mutex_);
  write(assetsHash);
}

void Ledger::write(const std::string& assetsHash) const {
  writeFile(file_, Json{{"assets", assetsHash}, {"jobs", jobs_}}.dump());
}

std::optional<Outputs> fetchCached(const Path& cache, const std::string& key) {
  if (cache.empty() || !std::filesystem::exists(cache / key)) return std::nullopt;
  // Parsed without exceptions, so a damaged bundle is a miss, not an error.
  const Json bundle = Json::from_cbor(readFile(cache / key), true, false);
  if (!bundle.is_object()) return std::nullopt;
  Outputs outputs;
  for (const auto& [name, bytes] : bundle.items()) {
    outputs[name].assign(bytes.get_binary().begin(), bytes.get_binary().end());
  }
  return outputs;
}

void storeCached(const Path& cache, const std::string& key, const Outputs& outputs) {
  if (cache.empty()) return;
  Json bundle = Json::object();
  for (const auto& [name, bytes] : outputs) {
    // Kept as binary values, since image bytes are not valid UTF-8 text.
    bundle[name] = Json::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  std::string file;
  Json::to_cbor(bundle, file);
  writeFile(cache / key, file);
}

}  // namespace zubbly::bake

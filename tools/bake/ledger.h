// Remembers what was baked from what, so that a bake does only what changed.
#pragma once

#include <optional>
#include <set>

#include "bake/job.h"

namespace zubbly::bake {

// The record of one resource folder, kept in a file beside it. Safe to use from many threads.
class Ledger {
 public:
  explicit Ledger(const Path& resources);

  // Whether the last bake finished every job from assets with this hash, and nothing is gone.
  bool isComplete(const std::string& assetsHash) const;
  bool isCurrent(const std::string& job, const std::string& key) const;

  // Writes a job's outputs, and removes those that it made before but no longer does.
  void store(const std::string& job, const std::string& key, const Outputs& outputs);
  void removeJobsExcept(const std::set<std::string>& jobs);

  // An empty hash marks a bake that was partial or failed.
  void save(const std::string& assetsHash) const;

 private:
  bool hasOutputs(const Json& record) const;
  void write(const std::string& assetsHash) const;

  Path resources_;
  Path file_;
  mutable std::mutex mutex_;
  std::string assetsHash_;
  Json jobs_ = Json::object();
};

// Finished outputs by the key of their inputs, in a folder that many bakes may share at once.
std::optional<Outputs> fetchCached(const Path& cache, const std::string& key);
void storeCached(const Path& cache, const std::string& key, const Outputs& outputs);

}  // namespace zubbly::bake

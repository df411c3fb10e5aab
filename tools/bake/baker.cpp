/*
 * Turns a folder of assets into jobs and runs those whose results are out of date. Planning is
 * done on one thread and fills jobs_ and names_; worker threads then share the jobs and meet at
 * mutex_ to report. Each job is prepared first, and the hash of its inputs decides whether the
 * ledger is current, the cache can supply the outputs or they must be made. Errors are gathered
 * rather than thrown, and one error keeps the run from being recorded as complete.
 */
#include "bake/baker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "bake/contact_sheets.h"
#include "bake/ledger.h"

namespace zubbly::bake {
namespace {

std::string hashOfAssets(const std::vector<Path>& files) {
  std::string summary;
  // Kinds and versions count as well, so raising a version makes a finished folder stale although
  // no asset changed.
  for (const JobKind& kind : jobKinds) {
    summary += fmt::format("{} {}\n", kind.section, kind.version);
  }
  for (const Path& file : files) summary += file.string() + digest(readFile(file));
  return digest(summary);
}

class Baker {
 public:
  explicit Baker(const BakeOptions& options) : options_(options), ledger_(options.resources) {}

  BakeReport run() {
    const std::vector<Path> files = filesUnder(options_.assets);
    const std::string assetsHash = hashOfAssets(files);
    // Contact sheets need the list of jobs, so asking for them rules out this shortcut.
    if (options_.contactSheets.empty() && ledger_.isComplete(assetsHash)) return {};

    for (const Path& file : files) attempt(file.string(), [&] { plan(file); });
    // A recipe that cannot be read may still own outputs.
    if (report_.errors.empty()) ledger_.removeJobsExcept(names_);
    // Comes after the ledger's clean-up, and names_ keeps the dropped jobs, so a run limited by
    // `only` does not remove the outputs of the others.
    std::erase_if(jobs_, [this](const Job& job) { return !isWanted(job.order.name); });
    runJobs();
    // A partial or failed run must not pass as complete, or the next one would stop at the
    // shortcut above.
    ledger_.save(report_.errors.empty() && options_.only.empty() ? assetsHash : "");

    if (!options_.contactSheets.empty()) {
      writeContactSheets(finished(), options_.resources, options_.contactSheets);
    }
    // Workers report in whatever order they finish; sorting makes the list repeatable.
    std::ranges::sort(report_.errors);
    return report_;
  }

 private:
  // Holds the lock just for reporting, not during the action, because runJob locks the same mutex
  // itself. The subject is a file while planning and a job's name while running.
  void attempt(const std::string& subject, const std::function<void()>& action) {
    try {
      action();
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex_);
      report_.errors.push_back(subject + ": " + error.what());
      failed_.insert(subject);
    }
  }

  void plan(const Path& file) {
    // Tested first, since a recipe also has the extension .json. Other .json files are copied
    // under their path relative to the assets, and files of other kinds yield no job.
    if (file.string().ends_with(".bake.json")) {
      for (const auto& [section, entries] : sources_.recipe(file).items()) {
        if (section == "defaults" || section == "motions") continue;
        const auto kind = std::ranges::find(jobKinds, section, &JobKind::section);
        if (kind == jobKinds.end()) fail("unknown section \"{}\"", section);
        for (const auto& [name, entry] : entries.items()) add({*kind, {name, entry, file}});
      }
    } else if (file.extension() == ".json") {
      add({copyKind, {file.lexically_relative(options_.assets), file.filename().string(), file}});
    }
  }

  void add(Job job) {
    const Path name = job.order.name;
    if (name.is_absolute() || std::count(name.begin(), name.end(), Path("..")) > 0) {
      fail("{} lies outside the resource folder", job.order.name);
    }
    // Checked across all recipes and copies: two jobs with one name would write the same outputs.
    if (!names_.insert(name).second) fail("{} is also made elsewhere", job.order.name);
    jobs_.push_back(std::move(job));
  }

  bool isWanted(const std::string& name) const {
    const auto isInName = [&](const std::string& text) { return name.find(text) != name.npos; };
    return options_.only.empty() || std::ranges::any_of(options_.only, isInName);
  }

  void runJobs() {
    // Declared before the workers, so that it outlives them: their destructors join the threads at
    // the end of this function. After that, run() may read the report without the lock.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 when the number is unknown.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        for (std::size_t index = next++; index < jobs_.size(); index = next++) {
          attempt(jobs_[index].order.name, [&] { runJob(jobs_[index]); });
        }
      });
    }
  }

  void runJob(const Job& job) {
    const auto start = std::chrono::steady_clock::now();
    const std::string& name = job.order.name;
    const Work work = job.kind.prepare(job.order, sources_);
    // The version stands for the code that makes the outputs. A change there that alters results
    // without altering the inputs goes unnoticed until the version is raised.
    const std::string key = digest(
        fmt::format("{} {} {} {}", job.kind.section, job.kind.version, name, digest(work.inputs)));
    // A current job counts neither as made nor as fetched.
    if (ledger_.isCurrent(name, key)) return;

    const bool isCopy = job.kind.section == copyKind.section;
    std::optional<Outputs> outputs = fetchCached(options_.cache, key);
    const bool wasCached = outputs.has_value();
    if (!wasCached) outputs = work.make();
    // Copies are counted as made but are neither cached nor announced.
    if (!wasCached && !isCopy) {
      storeCached(options_.cache, key, *outputs);
      const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
      options_.onMade(name, taken.count());
    }
    ledger_.store(name, key, *outputs);
    const std::lock_guard lock(mutex_);
    ++(wasCached ? report_.fetched : report_.made);
  }

  std::vector<Job> finished() const {
    std::vector<Job> jobs = jobs_;
    // A failed job may have no outputs to read back, so the contact sheets pass over it.
    std::erase_if(jobs, [this](const Job& job) { return failed_.contains(job.order.name); });
    return jobs;
  }

  const BakeOptions& options_;
  Sources sources_;
  Ledger ledger_;
  std::vector<Job> jobs_;
  std::set<std::string> names_;
  std::mutex mutex_;  // guards what follows
  std::set<std::string> failed_;
  BakeReport report_;
};

}  // namespace

BakeReport bakeAssets(const BakeOptions& options) {
  return Baker(options).run();
}

}  // namespace zubbly::bake

/*
 * Reads the command line into BakeOptions, runs bakeAssets and reports the result. Errors gathered
 * in the report and exceptions both go to stderr and give exit code 1, so a build that calls the
 * tool stops on either. The counts are printed even beside errors, but not when nothing was made
 * or fetched.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "bake/baker.h"

int main(int argc, char** argv) {
  using namespace zubbly::bake;
  std::string assets = ZUBBLY_ASSET_FOLDER, resources = ZUBBLY_RESOURCE_FOLDER, cache, sheets;
  BakeOptions options;
  CLI::App app("Bakes Zubbly's assets into the files that the game loads.");
  app.add_option("--assets", assets, "The folder of sources")->check(CLI::ExistingDirectory);
  app.add_option("--resources", resources, "The folder to bring up to date");
  app.add_option("--cache", cache, "A folder of finished work to share between checkouts")
      ->envname("ZUBBLY_BAKE_CACHE");
  app.add_option("--only", options.only, "Bake only the outputs whose name holds this text");
  app.add_option("--contact-sheets", sheets, "A folder to write labelled overviews to");
  CLI11_PARSE(app, argc, argv);

  options.assets = std::filesystem::absolute(assets).lexically_normal();
  options.resources = std::filesystem::absolute(resources);
  options.cache = cache;
  options.contactSheets = sheets;
  options.onMade = [](const std::string& name, double seconds) {
    constexpr double worthMentioning = 2;
    // Quick jobs stay silent.
    if (seconds < worthMentioning) return;
    fmt::print("Baked {} in {:.0f} s\n", name, seconds);
    // Output to a pipe is buffered, so without this the line could appear long after the job.
    std::fflush(stdout);
  };
  try {
    const BakeReport report = bakeAssets(options);
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.made + report.fetched > 0) {
      fmt::print("Baked {} assets and took {} from the cache\n", report.made, report.fetched);
    }
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}

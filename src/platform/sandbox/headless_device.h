// What a game needs round it to run unseen and leave no trace.
#pragma once

#include "platform/sandbox/scratch_folder.h"
#include "platform/sandbox/virtual_host.h"

namespace zubbly {

struct HeadlessDevice {
  explicit HeadlessDevice(std::filesystem::path resources)
      : folders{std::move(resources), documents.path(), documents.path() / "caches"} {
    create_directory(folders.caches);
  }

  ScratchFolder documents;
  Folders folders;
  RecordingConsole console;
  BlindGraphics graphics;
};

}  // namespace zubbly

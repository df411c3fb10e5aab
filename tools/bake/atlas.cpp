/*
 * Packs the frames of one recipe entry into a sheet and writes, for each scale, an image and a
 * JSON layout. prepareAtlas composes the frames as SVG and sums them up in a text, while the
 * costly part, makeAtlas, waits inside the returned Work until someone calls it. A frame's place
 * in the list becomes its number in the layout, so the order of the list is part of the output.
 */
#include <bit>
#include <cmath>

#include "bake/image_file.h"
#include "bake/job.h"
#include "bake/sheet.h"
#include "bake/shot.h"

namespace zubbly::bake {
namespace {

struct Frame {
  std::string name;
  Shot shot;
  bool trim = true;
  // Set by makeAtlas, like `kept`; the sheet's area for the frame is looked up by it after
  // packing.
  std::size_t slot = 0;
  Area kept;  // the part of the box that is packed, at the master scale
};

// In the order of their numbers.
using Frames = std::vector<Frame>;

// Replaces everything from the first # to the last with the number, padded with zeros to that
// width: "run_##" and 7 give "run_07". A number with more digits than that is written in full.
std::string numbered(std::string pattern, int number) {
  const auto start = pattern.find('#');
  if (start == pattern.npos) fail("a run needs #s in its name");
  const auto digits = pattern.rfind('#') + 1 - start;
  return pattern.replace(start, digits, fmt::format("{:0{}}", number, digits));
}

// The names of an entry's frames, each with its moment of the motion.
std::vector<std::pair<std::string, double>> momentsOf(const std::string& name, const Json& entry) {
  if (name.find('#') == name.npos) return {{name, entry.value("time", 0.0)}};
  const int count = entry.at("count");
  // A loop leaves out its end, which would repeat its start: four frames from 0 to 1 fall at 0,
  // 0.25, 0.5 and 0.75, but without a loop at 0, 1/3, 2/3 and 1. The minimum of 1 keeps a single
  // frame from dividing by zero.
  const int steps = std::max(1, entry.value("loop", false) ? count : count - 1);
  const auto [from, to] = entry.value("time", std::array{0.0, 1.0});
  std::vector<std::pair<std::string, double>> moments;
  for (int step = 0; step < count; ++step) {
    moments.emplace_back(numbered(name, entry.value("first", 1) + step),
                         std::lerp(from, to, 1.0 * step / steps));
  }
  return moments;
}

Frames composeFrames(const Order& order, Sources& sources) {
  // The entry's own defaults are completed from the recipe's and then serve each frame in turn.
  const Json atlas{{"defaults", withDefaults(order.entry.value("defaults", Json::object()),
                                             sources.recipe(order.recipe))}};
  Frames frames;
  for (const auto& [pattern, written] : order.entry.at("frames").items()) {
    try {
      const Json entry = withDefaults(written, atlas);
      for (const auto& [name, time] : momentsOf(pattern, entry)) {
        // Different patterns can expand to the same name, and frameIndex has room for one number
        // per name.
        if (std::ranges::count(frames, name, &Frame::name) > 0) fail("{} is named twice", name);
        frames.push_back(
            {name, composeShot(sources, entry, order.recipe, time), entry.value("trim", true)});
      }
    } catch (const std::exception& error) {
      fail("frame {}: {}", pattern, error.what());
    }
  }
  if (order.entry.value("order", "") != "listed") std::ranges::sort(frames, {}, &Frame::name);
  return frames;
}

Json describeFrame(const Frame& frame, Area area, int scale) {
  Json record{{"x", area.x * scale},
              {"y", area.y * scale},
              {"width", area.width * scale},
              {"height", area.height * scale}};
  // An untrimmed frame whose area equals its box needs no source fields; readers then take the
  // area as the whole box.
  if (frame.trim || frame.shot.width != area.width || frame.shot.height != area.height) {
    const int divisor = masterScale / scale;
    const auto boxSide = [divisor](double units) {
      // Rounds to the nearest pixel. With a masterScale of 4 and a scale of 1, a side of 10.5
      // becomes 42, and (42 + 2) / 4 is 11.
      return (std::lround(units * masterScale) + divisor / 2) / divisor;
    };
    record.update({{"sourceX", frame.kept.x / divisor},
                   {"sourceY", frame.kept.y / divisor},
                   {"sourceWidth", boxSide(frame.shot.width)},
                   {"sourceHeight", boxSide(frame.shot.height)}});
  }
  return record;
}

// Art that runs into a corner of its box is meant to meet a neighbour there, as borders do.
bool reachesCorner(Area kept, const Bitmap& box) {
  return (kept.x == 0 || kept.x + kept.width == box.width()) &&
         (kept.y == 0 || kept.y + kept.height == box.height());
}

Outputs makeAtlas(const std::string& stem, Frames frames, int width, int height) {
  Sheet sheet(width, height);
  for (Frame& frame : frames) {
    const Bitmap box = frame.shot.render(masterScale);
    // Trimming on a grid of masterScale keeps the offsets whole when describeFrame divides them,
    // provided the scale divides masterScale.
    frame.kept = frame.trim ? box.visibleArea(masterScale) : Area{0, 0, box.width(), box.height()};
    frame.slot = sheet.add(box.cropped(frame.kept), reachesCorner(frame.kept, box));
  }
  // Has to follow the last add and come before the images and areas are asked for.
  sheet.pack();

  Outputs outputs = sheet.images(stem + ".png");
  for (const int scale : scales) {
    Json records = Json::array(), frameIndex = Json::object();
    for (const Frame& frame : frames) {
      records.push_back(describeFrame(frame, sheet.area(frame.slot), scale));
      // Taken after the push, so numbers start at 1.
      frameIndex[frame.name] = records.size();
    }
    const Json layout{{"frames", records},
                      {"sheetContentWidth", width * scale},
                      {"sheetContentHeight", height * scale}};
    outputs[nameAtScale(stem + ".json", scale)] =
        Json{{"sheet", layout}, {"frameIndex", frameIndex}}.dump();
  }
  return outputs;
}

}  // namespace

Work prepareAtlas(const Order& order, Sources& sources) {
  const std::array<unsigned, 2> size = order.entry.at("sheet");
  // Zero has no bit set and is refused too.
  if (!std::ranges::all_of(size, std::has_single_bit<unsigned>)) {
    fail("the sides of a sheet are powers of two");
  }
  Frames frames = composeFrames(order, sources);
  // The baker hashes this text to decide whether the atlas must be made again, so whatever shapes
  // the result and can differ between recipes has to be in it.
  std::string inputs = fmt::format("{} {}", size[0], size[1]);
  for (const Frame& frame : frames) {
    inputs += fmt::format(" {} {} {} {} {}", frame.name, frame.trim, frame.shot.width,
                          frame.shot.height, frame.shot.svg);
  }
  // Holds copies rather than references to the order or the sources. makeAtlas takes the frames by
  // value because it fills in their slots and areas.
  return {std::move(inputs), [stem = order.name, frames = std::move(frames), size] {
            return makeAtlas(stem, frames, size[0], size[1]);
          }};
}

}  // namespace zubbly::bake

/*
 * Reads the JSON of a world map into a WorldLayout and checks its references along the way. A
 * `SceneryReader` first loads the sheet sets, and the features and swap features then name those
 * sets by number. The nodes are checked last, because their limits depend on the summed height of
 * the tiles. `loadWorldLayout` turns whatever goes wrong while reading the layout into a
 * ResourceError with the file name, whereas `readWorldLayout` lets JSON errors out as they are.
 */
#include "catalogue/world_layout.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "save/records.h"

namespace zubbly {
namespace {

using Json = nlohmann::json;

constexpr Vec2 sparkleOffset{-15, 22};

// The caller builds the message before the test runs, so its arguments have to be valid even when
// the rule holds.
void require(bool holds, std::string_view rule) {
  if (!holds) throw ResourceError(std::string(rule));
}

Vec2 readPoint(const Json& json, const char* x = "x", const char* y = "y") {
  return {json.at(x), json.at(y)};
}

// A missing `animID` means no behaviour, while an unknown one is an error, so a misspelt name
// can't pass as still scenery.
Behaviour readBehaviour(const Json& feature) {
  const std::string animID = feature.value("animID", "");
  if (animID == "fish") return Behaviour::Fish;
  if (animID == "egg") return Behaviour::Egg;
  if (animID == "shine") return Behaviour::Shine;
  if (animID == "lift") return Behaviour::Lift;
  require(animID.empty(), fmt::format("there is no behaviour \"{}\"", animID));
  return Behaviour::None;
}

// Turns the numbers by which a layout names its sheet sets into the sheets themselves.
class SceneryReader {
 public:
  // The lists `datas`, `sheets` and `sprites` run in parallel, one entry per set. Without `datas`
  // there are no sets, and a picture that refers to one is refused.
  SceneryReader(Resources& resources, const Json& layout) {
    const Json stems = layout.value("datas", Json::array());
    for (std::size_t set = 0; set < stems.size(); ++set) {
      const auto sheet =
          resources.sheet(stems[set].get<std::string>(), SheetLoadMode::SuffixDescriptor);
      // The atlas is named twice, by its descriptor and by the layout. Frame numbers mean
      // something only if both name the same image.
      require(layout.at("sheets").at(set) == sheet->image(), "datas and sheets name other atlases");
      sets_.push_back({sheet, readSequences(sheet, layout.at("sprites").at(set))});
    }
  }

  WorldFeature feature(const Json& json) const {
    // `sprites` holds the number of a sheet set, or 0 for a still frame taken from the set in
    // `sheets`.
    const bool animated = json.at("sprites") != 0;
    WorldFeature feature{.picture = animated ? sprite(json.at("sprites"), json.at("spriteName"))
                                             : still(json.at("sheets"), json.at("frame")),
                         .levelClean = json.at("levelClean"),
                         .animID = readBehaviour(json)};
    feature.picture.position = readPoint(json);
    feature.picture.xScale = json.at("xScale");
    if (json.value("rainbow", false)) feature.rainbow = rainbow(json);

    const Behaviour behaviour = feature.animID;
    if (behaviour == Behaviour::None || behaviour == Behaviour::Lift) return feature;
    // Must precede the lookup below, because a still picture has no sequences to search.
    require(animated, "a fish, an egg and a shine must be sprites");
    const auto* run = feature.picture.sequences->find(feature.picture.spriteName);
    // `find` has a result here, as `sprite` already refused unknown runs. An egg is exempt from
    // the rule that its run has to end.
    require(behaviour == Behaviour::Egg || run->loopCount > 0,
            "the run of a fish or shine must end");
    return feature;
  }

  SwapFeature swapFeature(const Json& json) const {
    SwapFeature swap{.imageDirty = swapPicture(json, "imageDirty"),
                     .imageClean = swapPicture(json, "imageClean"),
                     .levelClean = json.at("levelClean")};
    // `animSheets` just signals that there is a sprite; its set comes from `animSprites`. The
    // sprite has a position of its own, apart from the two pictures.
    if (json.contains("animSheets")) {
      swap.cleanSprite = sprite(json.at("animSprites"), json.at("spriteName"));
      swap.cleanSprite->position = readPoint(json, "animX", "animY");
    }
    return swap;
  }

 private:
  struct SheetSet {
    SheetRef sheet;
    SequencesRef sequences;
  };

  // Checks the frame at every step, counted from 1, while the layout loads. A bad number is thus
  // reported with the sheet's name before the run is ever played.
  static SequencesRef readSequences(const SheetRef& sheet, const Json& list) {
    std::vector<SpriteSequence> sequences;
    for (const Json& row : list) {
      const auto& sequence = sequences.emplace_back(SpriteSequence::fromJson(row));
      for (int step = 1; step <= sequence.length(); ++step) {
        checkFrame(*sheet, sequence.frameAt(step));
      }
    }
    return makeSequences(sheet, std::move(sequences));
  }

  static void checkFrame(const ImageSheet& sheet, int frame) {
    require(frame >= 1 && frame <= sheet.frameCount(),
            fmt::format("{} has no frame {}", sheet.image(), frame));
  }

  // Layouts count sets from 1, so number 1 is `sets_[0]`, and 0 is refused.
  const SheetSet& set(int number) const {
    require(number >= 1 && number <= std::ssize(sets_),
            fmt::format("there is no sheet set {}", number));
    return sets_[number - 1];
  }

  SceneryPicture still(int setNumber, int frame) const {
    checkFrame(*set(setNumber).sheet, frame);
    return {.sheet = set(setNumber).sheet, .frame = frame};
  }

  SceneryPicture sprite(int setNumber, std::string name) const {
    const SequencesRef& sequences = set(setNumber).sequences;
    require(sequences->find(name), fmt::format("sheet set {} has no run \"{}\"", setNumber, name));
    return {.sequences = sequences, .spriteName = std::move(name)};
  }

  // With `sheets` present, the value under `key` is a frame number. Otherwise it names an image
  // file, and the size and `xScale` come from the layout; a sheet frame keeps a scale of 1.
  SceneryPicture swapPicture(const Json& json, const char* key) const {
    SceneryPicture picture;
    if (json.contains("sheets")) {
      picture = still(json.at("sheets"), json.at(key));
    } else {
      picture = {.image = json.at(key), .imageSize = {json.at("w"), json.at("h")}};
      picture.xScale = json.at("xScale");
    }
    picture.position = readPoint(json);
    return picture;
  }

  // Both runs come from sheet set 1, whichever set the feature itself uses. The keys must be
  // spelled as they are here.
  std::vector<SceneryPicture> rainbow(const Json& json) const {
    SceneryPicture bow = sprite(1, "rainbow");
    bow.position =
        readPoint(json) + Vec2{json.at("raindbowXOff"), json.value("raindbowYOff", 0.0f)};
    bow.xScale = json.at("rainbowXScale");
    SceneryPicture sparkle = sprite(1, "rainbowSparkle");
    // For a feature at (100, -200) with an x offset of 10 and no y offset, the bow stands at (110,
    // -200). A sparkle offset of 5 then puts the sparkle at (100, -178).
    sparkle.position = bow.position + sparkleOffset + Vec2{json.at("raindbowSparkleXOff"), 0};
    return {bow, sparkle};
  }

  // Filled by the constructor and unchanged afterwards; a layout's set number is the index plus
  // one.
  std::vector<SheetSet> sets_;
};

void checkNodes(const WorldLayout& layout) {
  require(!layout.levels.empty() && layout.levels.size() <= levelsPerWorld,
          "a world has 1 to 30 nodes");
  int place = 0;
  for (const LevelNode& node : layout.levels) {
    ++place;
    // Ids have to run 1, 2, 3 in list order, so a node's place in the list can be worked out from
    // its id.
    require(node.id == place, fmt::format("node {0} must have the id {0}", place));
    // Both ends are excluded: with tiles 960 high in total, -100 is fine, while 0 and -960 are
    // refused.
    require(node.position.y < 0 && node.position.y > -layout.height(),
            fmt::format("node {} lies off the tiles", place));
  }
}

}  // namespace

float WorldLayout::height() const {
  float sum = 0;
  for (const WorldTile& tile : tiles) sum += tile.size.height;
  return sum;
}

// Tiles, features and levels are required keys, though the first two may be empty lists; swap and
// custom features may be missing.
WorldLayout readWorldLayout(Resources& resources, const Json& json) {
  const SceneryReader scenery(resources, json);
  WorldLayout layout;
  for (const Json& tile : json.at("tiles")) {
    layout.tiles.push_back({tile.at("image"), {tile.at("width"), tile.at("height")}});
  }
  for (const Json& each : json.at("features")) layout.features.push_back(scenery.feature(each));
  for (const Json& each : json.value("swapFeatures", Json::array())) {
    layout.swapFeatures.push_back(scenery.swapFeature(each));
  }
  for (const Json& each : json.value("customFeatures", Json::array())) {
    layout.customFeatures.push_back({each.at("animID"), readPoint(each)});
  }
  for (const Json& node : json.at("levels")) {
    layout.levels.push_back({node.at("id"), readPoint(node)});
  }
  checkNodes(layout);
  return layout;
}

WorldLayout loadWorldLayout(Resources& resources, int world) {
  const std::string file = fmt::format("worlds/world{}.json", world);
  const Json json = resources.json(file);
  // JSON errors are not ResourceErrors, so the wider type is caught and converted.
  try {
    return readWorldLayout(resources, json);
  } catch (const std::exception& error) {
    throw ResourceError(fmt::format("{}: {}", file, error.what()));
  }
}

}  // namespace zubbly

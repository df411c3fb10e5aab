/*
 * Builds the map of one world and wires its touches. The ground group has its origin at the middle
 * of the screen's bottom edge, so places in the layout run upward as negative y. The constructor
 * adds the scenery, nodes, friend markers and hero first, scrolls so that the hero stands at
 * mid-screen, and then lays the tiles, which depend on that scroll. Later, drags on the tiles go
 * to the scroller, while node buttons call the two callbacks that the map's owner sets.
 */
#include "scenes/level_select/world_map.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/text.h"
#include "engine/utf8.h"
#include "scenes/level_select/map_scenery.h"
#include "services/services.h"
#include "services/tuning.h"
#include "ui/button.h"
#include "ui/fonts.h"
#include "ui/friend_picture.h"

namespace zubbly {
namespace {

// The number of a node's state is added to this, so the sheet's frames from here on must keep the
// order of the NodeState values.
constexpr int lockedNodeFrame = 65;
constexpr float unlockedNodeScale = 0.88f;
constexpr Vec2 nodeOffset{0, -4};
constexpr Vec2 characterOffset{0, 9};
constexpr int markerNameLength = 10;
constexpr float markerNameWidth = 64;
// The first tile reaches this far below the screen, so that no seam shows there.
constexpr float bottomOverlap = 1;

// Character 1 uses the sheet without a number, while character 2, for example, uses
// "images.levelSelect.nodes2".
SheetRef loadNodeSheet(Resources& resources, int character) {
  const std::string number = character == 1 ? "" : std::to_string(character);
  return resources.sheet("images.levelSelect.nodes" + number, SheetLoadMode::SuffixDescriptor);
}

}  // namespace

WorldMap::WorldMap(Engine& engine, Services& services, int world, const WorldLayout& layout,
                   const MapProgress& progress)
    : Group(engine),
      services_(services),
      world_(world),
      ground_(addAt<Group>({engine.screen().centre().x, engine.screen().height})),
      scroller_(*this, layout.height() - bottomOverlap - engine.screen().height),
      characterNode_(progress.characterNode(static_cast<int>(layout.levels.size()))),
      scenery_(featureLayer_.add<MapScenery>(layout, progress.levelReached())) {
  const SheetRef sheet = loadNodeSheet(engine.resources(), services.player.chosenCharacter);
  for (const LevelNode& node : layout.levels) {
    addNode(node, progress.nodeState(node.id), sheet);
    if (const auto player = friendMarker(services.scores.fbScores(), world, node.id)) {
      addFriendMarker(node.position + nodeOffset, *player);
    }
  }
  // Nodes count from 1 and the vector from 0, so node 1 reads levels[0]. An empty layout makes
  // at() throw.
  const Vec2 standpoint = layout.levels.at(characterNode_ - 1).position + nodeOffset;
  character_ = featureLayer_.addAt<MapCharacter>(standpoint + characterOffset, sheet);

  // This solves for the map's y that puts the hero at mid-screen. With a screen 568 high, the
  // ground at 568 and the hero at -900, it gives 284 - (568 - 900) = 616.
  scroller_.scrollTo(engine.screen().centre().y - (ground_.y + character_->y));
  // addTiles reads the map's y to find the tiles in sight, so it has to follow the scroll.
  addTiles(layout.tiles);
  tileLayer_.onTouch = [this](const Touch& touch) {
    return scroller_.onMapDrag(tileLayer_, touch);
  };
}

void WorldMap::stop() {
  scroller_.stop();
  scenery_.scope().clear();
  character_->stopWaving();
}

void WorldMap::addNode(const LevelNode& node, NodeState state, const SheetRef& sheet) {
  const Vec2 position = node.position + nodeOffset;
  const int frame = lockedNodeFrame + static_cast<int>(state);
  const std::string id = fmt::format("node{}", node.id);
  const bool locked = state == NodeState::Locked;
  // A locked node is a bare picture that takes no touch. With debugEnabled it becomes a button
  // too, at full scale and without its number.
  if (locked && !debugEnabled) {
    featureLayer_.addAt<FrameImage>(position, sheet, frame).id = id;
    return;
  }

  auto& button = featureLayer_.addAt<Button>(position, Release::Inside, PressLook::Fade);
  button.id = id;
  button.add<FrameImage>(sheet, frame).setScale(locked ? 1 : unlockedNodeScale);
  if (!locked) button.addAt<BitmapText>({-1, 9}, fonts::label, std::to_string(node.id), 20);
  // The callback is looked up at the press and not copied here, because the owner can set it only
  // after construction. It must be set before a node is touched, since calling an empty
  // std::function throws.
  button.accepts = [this] { return acceptsNodes(); };
  button.onRelease = [this, level = node.id] { onNodeTouch(level); };
}

void WorldMap::addFriendMarker(Vec2 node, const FriendScoreRow& player) {
  auto& marker = featureLayer_.addAt<Group>(node + Vec2{28, 12});
  auto& name =
      marker.addAt<BitmapText>({0, 18}, fonts::label, firstBytes(player.name, markerNameLength), 16,
                               TextLayout{.fitWidth = markerNameWidth});
  // Moves the name left by as much as it passes the screen's right edge: a right end at 330 on a
  // screen 320 wide gives x = -10.
  name.x = std::min(0.0f, engine().screen().width - name.bounds().right());
  marker.add<Image>("images/facebook/fb_friend.png", Size{29, 29});
  marker.addAt<FriendPicture>({-0.5f, -1.5f}, services_.pictures, player, 20, defaultTweenTime);
}

// The tiles out of sight wait until the scene has slid in, so that the slide stays smooth.
void WorldMap::addTiles(const std::vector<WorldTile>& tiles) {
  // Tiles stack upward from here. A first tile 400 high has its centre at 1 - 200 = -199, and the
  // next one starts at -399.
  float bottom = bottomOverlap;
  for (const WorldTile& tile : tiles) {
    const Vec2 centre{0, bottom - tile.size.height / 2};
    bottom -= tile.size.height;
    // The tile and its centre are captured by value, because the call may come long after the loop
    // has ended.
    const auto addTile = [this, tile, centre] {
      const auto image = fmt::format("images/worlds/world{}/{}", world_, tile.image);
      tileLayer_.addAt<Image>(centre, image, tile.size).toBack();
    };
    const Screen& screen = engine().screen();
    const float distance = std::abs(y + ground_.y + centre.y - screen.centre().y);
    // Two spans overlap when their centres are closer than half their summed heights: 484 for a
    // screen of 568 and a tile of 400.
    if (distance < (screen.height + tile.size.height) / 2) {
      addTile();
    } else {
      scope().after(storyboardTransDelay, addTile);
    }
  }
}

}  // namespace zubbly

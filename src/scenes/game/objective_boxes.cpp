/*
 * Places the boxes and counters of an objective relative to the width of the screen, so they keep
 * to the right of its middle. Boxes are positioned by their centres, and helpers convert to and
 * from edges.
 */
#include "scenes/game/objective_boxes.h"

#include "engine/engine.h"
#include "ui/fonts.h"

namespace zubbly {
namespace {

constexpr float counterRise = 2;

}  // namespace

FrameImage& addLoneBox(Group& group, const SheetRef& sheet, std::string_view frame) {
  return group.addAt<FrameImage>({0.8f * group.engine().screen().width, 0}, sheet, frame);
}

FrameImage& addBoxFromCentre(Group& group, const SheetRef& sheet, std::string_view frame,
                             float gap) {
  auto& box = group.add<FrameImage>(sheet, frame);
  // On a screen 360 wide, a gap of 48 and a box 50 wide give 180 + 48 + 25 = 253, with the left
  // edge at 228.
  box.x = group.engine().screen().centre().x + gap + box.width / 2;
  return box;
}

FrameImage& addTwinBoxes(Group& group, const SheetRef& sheet) {
  auto& first = addBoxFromCentre(group, sheet, "smallBox", 48);
  // The spacing runs from centre to centre, not between the edges.
  group.addAt<FrameImage>({first.x + twinBoxSpacing, 0}, sheet, "smallBox");
  return first;
}

float leftEdge(const Shape& box) {
  return box.x - box.width / 2;
}

Text& addCounter(Group& group, float x, float room) {
  // The counter starts empty, and longer text is fitted into the given room.
  auto& counter = group.addAt<BitmapText>({x, -counterRise}, fonts::counter, "", 20,
                                          TextLayout{.fitWidth = room});
  counter.id = "objectiveCount";
  return counter;
}

void showCount(Text& counter, std::string text) {
  counter.setText(std::move(text));
}

void showCount(Text& counter, int count) {
  showCount(counter, std::to_string(count));
}

}  // namespace zubbly

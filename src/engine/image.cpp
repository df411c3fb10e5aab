/*
 * Draws pictures as tinted quads that fill the box kept by Shape. An Image stretches a whole
 * texture over it in up to three bands, while a FrameImage asks its sheet for the part of the box
 * and the part of the texture that belong to its frame.
 */
#include "engine/image.h"

#include "engine/canvas.h"
#include "engine/engine.h"

namespace zubbly {

Image::Image(Engine& engine, std::string_view name, Size size)
    : Shape(engine, size), name_(name), texture_(engine.resources().texture(name)) {}

Image::Image(Engine& engine, const ImageFile& file, Size size)
    : Shape(engine, size),
      name_(file.path.filename()),
      texture_(engine.host().graphics.loadTexture(file.path)) {}

void Image::keepEnds(float endHeight, float drawnHeight) {
  // Ends of 20 in a picture drawn 100 high give a share of 0.2. Shown 300 high, the bands are 20,
  // 260 and 20 high and take 0.2, 0.6 and 0.2 of the texture.
  endHeight_ = endHeight;
  endShare_ = endHeight / drawnHeight;
}

std::optional<Appearance> Image::appearance() const {
  return Appearance{.image = name_};
}

void Image::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  const Rect box = localBounds();
  const auto drawBand = [&](float top, float bottom, float shareTop, float shareBottom) {
    // Without keepEnds both ends have no height, so the middle band alone shows the whole texture.
    if (top == bottom) return;
    canvas.quad(toScreen, {box.left, box.top + top, box.width, bottom - top}, texture_,
                {0, shareTop, 1, shareBottom - shareTop}, fill.faded(opacity));
  };
  drawBand(0, endHeight_, 0, endShare_);
  drawBand(endHeight_, box.height - endHeight_, endShare_, 1 - endShare_);
  drawBand(box.height - endHeight_, box.height, 1 - endShare_, 1);
}

FrameImage::FrameImage(Engine& engine, SheetRef sheet, int number)
    : Shape(engine, sheet->frameSize(number)), sheet_(std::move(sheet)), number_(number) {}

FrameImage::FrameImage(Engine& engine, SheetRef sheet, int number, Size size)
    : FrameImage(engine, std::move(sheet), number) {
  width = size.width;
  height = size.height;
}

FrameImage::FrameImage(Engine& engine, const SheetRef& sheet, std::string_view name)
    : FrameImage(engine, sheet, sheet->frameNumber(name)) {}

FrameImage::FrameImage(Engine& engine, const SheetRef& sheet, std::string_view name, Size size)
    : FrameImage(engine, sheet, sheet->frameNumber(name), size) {}

void FrameImage::show(const SheetRef& sheet, int number) {
  const Size before = sheet_->frameSize(number_);
  // Both sizes are read before anything changes, so a number that the sheet lacks throws and
  // leaves the picture as it was.
  const Size after = sheet->frameSize(number);
  if (after != before) {
    // A frame 40 wide shown at 60 is stretched 1.5 times, so a next frame 20 wide is shown at 30.
    width = width / before.width * after.width;
    height = height / before.height * after.height;
  }
  if (sheet != sheet_) sheet_ = sheet;
  number_ = number;
}

std::optional<Appearance> FrameImage::appearance() const {
  return Appearance{.image = sheet_->image(), .frame = sheet_->frameName(number_)};
}

void FrameImage::draw(Canvas& canvas, const Transform& toScreen, float opacity) const {
  canvas.quad(toScreen, sheet_->frameArea(number_, localBounds()), sheet_->texture(),
              sheet_->frameUv(number_), fill.faded(opacity));
}

}  // namespace zubbly

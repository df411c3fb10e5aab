// Still pictures: a whole file, or one frame of a sheet.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/image_sheet.h"
#include "engine/shape.h"

namespace zubbly {

// A picture outside the resources, such as a download.
struct ImageFile {
  std::filesystem::path path;
};

class Image : public Shape {
 public:
  Image(Engine& engine, std::string_view name, Size size);
  Image(Engine& engine, const ImageFile& file, Size size);

  // For a frame shown at another height than it was drawn at: a band of `endHeight` at its top and
  // one at its bottom keep their shape, and only what lies between them gives.
  void keepEnds(float endHeight, float drawnHeight);

  std::optional<Appearance> appearance() const override;

 protected:
  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const override;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  float endHeight_ = 0;
  float endShare_ = 0;  // of the texture's height
};

// As large as the frame's untrimmed box, unless a size is given.
class FrameImage : public Shape {
 public:
  FrameImage(Engine& engine, SheetRef sheet, int number);
  FrameImage(Engine& engine, SheetRef sheet, int number, Size size);
  FrameImage(Engine& engine, const SheetRef& sheet, std::string_view name);
  FrameImage(Engine& engine, const SheetRef& sheet, std::string_view name, Size size);

  // Shows another frame, stretched as the present one is.
  void show(int number) { show(sheet_, number); }
  void show(const SheetRef& sheet, int number);

  std::optional<Appearance> appearance() const override;

 protected:
  void draw(Canvas& canvas, const Transform& toScreen, float opacity) const override;

 private:
  SheetRef sheet_;
  int number_;
};

}  // namespace zubbly

/*
 * Converts between bitmaps, whose colours are premultiplied by alpha, and image files, whose
 * colours are not. Both encoders take their pixels from straightBytes, which divides the alpha out
 * again, and collect the file in a string through the library's write callback. decodeImage goes
 * the other way and multiplies the alpha in.
 */
#include "bake/image_file.h"

#include <png.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "bake/files.h"

namespace zubbly::bake {
namespace {

constexpr int jpegQuality = 92;

// Filtering mixes in the colour of transparent pixels, so they borrow their neighbours' colour
// instead of darkening the edge with black.
Pixel strongestNeighbour(const Bitmap& bitmap, int x, int y) {
  // The comparison is strict, so among equally opaque neighbours the first in reading order wins.
  Pixel strongest;
  for (int row = std::max(0, y - 1); row < std::min(bitmap.height(), y + 2); ++row) {
    for (int column = std::max(0, x - 1); column < std::min(bitmap.width(), x + 2); ++column) {
      if (bitmap.at(column, row).alpha > strongest.alpha) strongest = bitmap.at(column, row);
    }
  }
  return strongest;
}

// Red, green, blue and, with four channels, alpha; not premultiplied.
std::vector<std::uint8_t> straightBytes(const Bitmap& bitmap, int channels) {
  // Rows follow each other without padding, as both encoders expect.
  std::vector<std::uint8_t> bytes(bitmap.width() * bitmap.height() * channels);
  std::uint8_t* out = bytes.data();
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x, out += channels) {
      const Pixel pixel = bitmap.at(x, y);
      const Pixel colour = pixel.alpha > 0 ? pixel : strongestNeighbour(bitmap, x, y);
      // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 becomes (16320 + 64) / 128
      // = 128. Alpha 0 must skip the division, which happens when no neighbour has colour either.
      const auto straight = [alpha = colour.alpha](int value) {
        return alpha == 255 || alpha == 0 ? value
                                          : std::min(255, (value * 255 + alpha / 2) / alpha);
      };
      out[0] = straight(colour.red);
      out[1] = straight(colour.green);
      out[2] = straight(colour.blue);
      // The pixel's own alpha, not that of the neighbour whose colour it borrowed.
      if (channels == 4) out[3] = pixel.alpha;
    }
  }
  return bytes;
}

}  // namespace

std::string nameAtScale(std::string_view name, int scale) {
  std::string result(name);
  if (scale > 1) result.insert(result.rfind('.'), fmt::format("@{}x", scale));
  return result;
}

std::string encodePng(const Bitmap& bitmap) {
  const bool opaque = bitmap.isOpaque();
  const int channels = opaque ? 3 : 4;
  const auto pixels = straightBytes(bitmap, channels);
  std::string file;
  const auto append = [](png_structp writer, png_bytep bytes, std::size_t count) {
    static_cast<std::string*>(png_get_io_ptr(writer))
        ->append(reinterpret_cast<char*>(bytes), count);
  };
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  // The flush function is empty but must be given: for a null one libpng would flush the string as
  // if it were a FILE.
  png_set_write_fn(writer, &file, append, [](png_structp) {});
  png_set_IHDR(writer, info, bitmap.width(), bitmap.height(), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Row filters suit photographs; drawings come out smaller and sooner without them.
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(writer, info);
  for (int y = 0; y < bitmap.height(); ++y) {
    png_write_row(writer, &pixels[y * bitmap.width() * channels]);
  }
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return file;
}

std::string encodeJpeg(const Bitmap& bitmap) {
  std::string file;
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<char*>(bytes), count);
  };
  // The temporary pixels live until the whole call has returned, and the callback may run many
  // times before that.
  if (!stbi_write_jpg_to_func(append, &file, bitmap.width(), bitmap.height(), 3,
                              straightBytes(bitmap, 3).data(), jpegQuality)) {
    fail("cannot encode a JPEG");
  }
  return file;
}

Bitmap decodeImage(std::string_view bytes) {
  int width = 0, height = 0;
  // Asking for four channels gives one layout for every kind of file, with alpha 255 where the
  // file has none.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, nullptr, 4),
      stbi_image_free);
  if (!pixels) fail("cannot decode an image: {}", stbi_failure_reason());
  Bitmap bitmap(width, height);
  const stbi_uc* in = pixels.get();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, in += 4) {
      // Rounds down: 200 at alpha 128 is stored as 100, which encodes again as 199, so a round
      // trip through translucent pixels is not exact.
      const auto weighted = [&](int channel) { return std::uint8_t(in[channel] * in[3] / 255); };
      bitmap.at(x, y) = {weighted(2), weighted(1), weighted(0), in[3]};
    }
  }
  return bitmap;
}

}  // namespace zubbly::bake

/*
 * Prepares the files that come from one recipe entry each, as rendered pictures or plain copies.
 * Reading and composing happen up front; the returned function holds its own copies and needs
 * neither the order nor the sources later. The text returned beside it spells out the input it
 * works from.
 */
#include "bake/image_file.h"
#include "bake/job.h"
#include "bake/shot.h"

namespace zubbly::bake {

Work preparePicture(const Order& order, Sources& sources) {
  const Json entry = withDefaults(order.entry, sources.recipe(order.recipe));
  const bool isJpeg = order.name.find(".jpg") != std::string::npos;
  if (!isJpeg && !order.name.ends_with(".png")) fail("a picture is a .png or a .jpg");
  const int maxScale = entry.value("maxScale", masterScale);
  if (std::ranges::count(scales, maxScale) == 0) fail("maxScale is 1, 2 or 4");
  const Shot shot = composeShot(sources, entry, order.recipe, entry.value("time", 0.0));

  return {fmt::format("{} {} {} {}", maxScale, shot.width, shot.height, shot.svg),
          [=, name = order.name] {
            const Bitmap master = shot.render(maxScale);
            Outputs outputs;
            for (const int scale : scales) {
              // Relies on the scales rising. With a maxScale of 2, scale 1 is the master halved,
              // scale 2 is the master shrunk by 1, and larger scales get no file.
              if (scale > maxScale) break;
              const Bitmap bitmap = master.shrunk(maxScale / scale);
              outputs[nameAtScale(name, scale)] = isJpeg ? encodeJpeg(bitmap) : encodePng(bitmap);
            }
            return outputs;
          }};
}

Work prepareCopy(const Order& order, Sources&) {
  const std::string bytes = readFile(order.recipe.parent_path() / order.entry.get<std::string>());
  return {bytes, [bytes, name = order.name] { return Outputs{{name, bytes}}; }};
}

}  // namespace zubbly::bake

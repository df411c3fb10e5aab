/*
 * Copies rectangles of the back buffer to an X11 window through a GLX extension. `of` checks
 * renderer, window system, extension and driver in turn, and returns null as soon as one does not
 * fit, so the caller needs another way to present. The display and window are borrowed, so the
 * object must not be used after the window has gone.
 */
#include "platform/desktop/partial_present.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace zubbly {
namespace {

constexpr unsigned glRenderer = 0x1F01;
constexpr std::array softwareRenderers{"llvmpipe", "softpipe", "Software Rasterizer"};

template <typename Function>
Function lookUp(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool drawsInSoftware() {
  const auto glGetString = lookUp<const unsigned char* (*)(unsigned)>("glGetString");
  // Answers for the current OpenGL context; with no answer the driver counts as hardware.
  const auto* name = glGetString ? glGetString(glRenderer) : nullptr;
  if (!name) return false;
  const std::string_view renderer(reinterpret_cast<const char*>(name));
  return std::ranges::any_of(softwareRenderers, [renderer](std::string_view software) {
    // Only the start is compared, as drivers add details after the name.
    return renderer.starts_with(software);
  });
}

}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::of(SDL_Window& window, SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") {
    return nullptr;
  }
  SDL_SysWMinfo system;
  // SDL reads the version from the structure, so it must be filled in before the call.
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(&window, &system) || system.subsystem != SDL_SYSWM_X11) return nullptr;

  Display* const display = system.info.x11.display;
  const auto extensions = lookUp<const char* (*)(Display*, int)>("glXQueryExtensionsString");
  const auto copy = lookUp<CopySubBuffer>("glXCopySubBufferMESA");
  const char* const listed = extensions ? extensions(display, DefaultScreen(display)) : nullptr;
  // GLX may return an address even for a function that the driver lacks, so the extension must be
  // listed too.
  if (!copy || !listed ||
      std::string_view(listed).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos ||
      !drawsInSoftware()) {
    return nullptr;
  }
  return std::unique_ptr<PartialPresent>(new PartialPresent(display, system.info.x11.window, copy));
}

void PartialPresent::present(SDL_Renderer& renderer, std::span<const SDL_Rect> pixels) const {
  // SDL batches its drawing; without the flush the copy could miss the latest commands.
  SDL_RenderFlush(&renderer);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer, &width, &height);
  // The buffer counts its rows from the bottom.
  for (const SDL_Rect& area : pixels) {
    // In a picture 600 high, an area at y 100 and 50 high starts at row 450.
    copy_(display_, drawable_, area.x, height - area.y - area.h, area.w, area.h);
  }
}

}  // namespace zubbly

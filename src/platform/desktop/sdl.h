// Ownership of SDL's objects, and its errors as exceptions.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zubbly {

// One deleter for all these types, picked by overload. `unique_ptr` does not call it for null.
struct SdlDelete {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDelete>;

// Call it right after the failure, as another SDL call may replace the message.
[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Takes the result of an SDL call that returns null on failure, and becomes its owner.
template <typename T>
SdlPtr<T> ownOrThrow(T* object, const std::string& what) {
  if (!object) throwSdlError(what);
  return SdlPtr<T>(object);
}

}  // namespace zubbly

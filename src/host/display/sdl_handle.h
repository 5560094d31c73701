#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace dogear {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class Object>
using SdlHandle = std::unique_ptr<Object, SdlDeleter>;

/// Throws `failure`, followed by the reason that SDL gives.
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// Takes over what SDL has just made; throws if it has made nothing.
template <class Object>
SdlHandle<Object> Own(Object* object, std::string_view failure) {
    if (!object) ThrowSdlError(failure);
    return SdlHandle<Object>(object);
}

}  // namespace dogear

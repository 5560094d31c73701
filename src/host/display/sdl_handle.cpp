/*
 * Hands each kind of SDL object back to SDL when its handle lets go, and turns SDL's last error
 * into an exception.
 */
#include "host/display/sdl_handle.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace dogear {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view failure) {
    // The message is copied into the exception, so later SDL calls can't change it.
    throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

}  // namespace dogear

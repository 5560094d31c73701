// Preloaded into a program, this takes the place of SDL's function, so that the game is timed as it ships.

#include <SDL.h>
#include <dlfcn.h>

#include <csignal>
#include <cstdio>

/// Shows the frame, prints "RENDERER WIDTH HEIGHT", and stops the process for its parent to look at.
void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);

    SDL_RendererInfo info;
    int width = 0;
    int height = 0;
    SDL_GetRendererInfo(renderer, &info);
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::printf("%s %d %d\n", info.name, width, height);
    std::fflush(stdout);
    std::raise(SIGSTOP);
}

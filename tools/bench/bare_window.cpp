// The least that a program can do to show a frame: dogear-bare-window RENDERER WIDTH HEIGHT

#include <SDL.h>

int main(int argc, char** argv) {
    if (argc != 4) return 1;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, argv[1]);
    // Or SDL would load OpenGL after all, to show what the software renderer has drawn.
    if (SDL_strcmp(argv[1], "software") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;

    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SDL_atoi(argv[2]),
                                          SDL_atoi(argv[3]), 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Quit();
}

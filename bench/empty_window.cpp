// The floor of the start-up benchmark: an SDL program that opens a window of the game's size
// (`--size W H`, the game's own window for its --window-height; 614 x 921 without) and shows
// one filled frame the way the game does (through the window surface), then ends.
// With --audio it only tells whether a real audio device opens: it prints the driver's name
// and ends with 0 when one does, 1 when none does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
int probeAudio() {
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
  SDL_AudioSpec want{}, got{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  bool real = device != 0 && driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0;
  if (real) std::printf("%s\n", driver);
  if (device) SDL_CloseAudioDevice(device);
  SDL_Quit();
  return real ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--audio") == 0) return probeAudio();
  int width = 614, height = 921;
  if (argc > 3 && std::strcmp(argv[1], "--size") == 0) {
    width = std::atoi(argv[2]);
    height = std::atoi(argv[3]);
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_Surface* s = SDL_GetWindowSurface(w);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 240, 245));
  SDL_UpdateWindowSurface(w);
  // The wall-clock moment of the first frame, as the game prints it.
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

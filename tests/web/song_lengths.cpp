// Prints, for each song file given, how many sample frames the mixer decodes
// from it. Built for the desktop and for the browser, the two lists must be the
// same (song_compare.sh): a decoder that kept the encoder's delay and padding
// would make every song longer, and a gap at each turn of its loop.
// Usage: song_lengths FILE.mp3...
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // No sound is played: the device only gives the mixer its format. The
    // browser's build opens the page's sound, which node_audio.cjs stands in for.
#ifndef __EMSCRIPTEN__
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
#endif
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "song_lengths: no mixer: %s\n", SDL_GetError());
        return 1;
    }
    Mix_Init(MIX_INIT_MP3);
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        Mix_Chunk* song = Mix_LoadWAV(argv[i]);
        if (song == nullptr) {
            std::fprintf(stderr, "song_lengths: %s: %s\n", argv[i], Mix_GetError());
            ++failures;
            continue;
        }
        const char* name = SDL_strrchr(argv[i], '/');
        std::printf("%s %u\n", name != nullptr ? name + 1 : argv[i], song->alen / 4);
        Mix_FreeChunk(song);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    return failures == 0 ? 0 : 1;
}

// Sound effects and streamed music through SDL_mixer.
//
// A sound loaded for N simultaneous plays keeps N slots used in turn; each slot
// remembers the mixer channel its last play went to. Channels are taken from
// the mixer as plays need them, so sounds that are loaded but never played
// cost no channel.
#include "platform/platform_state.h"

#include "resfile/resource_file.h"

#include <SDL_mixer.h>

namespace {

struct Sound {
    Mix_Chunk* chunk = nullptr;     // null when there is no audio device
    std::vector<int> slotChannels;  // -1: the slot has not played yet
    size_t nextSlot = 0;
};

struct AudioState {
    bool open = false;
    std::vector<Sound> sounds;
    Mix_Music* music = nullptr;
    std::vector<uint8_t> musicBytes;   // the music streams from these while it plays
};

AudioState Audio;

constexpr int ChannelsPerGrowth = 16;
constexpr int TopLevel = 10;

// The player's levels outlive the mixer: they are applied whenever it opens.
struct SoundLevels {
    int music = TopLevel;
    int effects = TopLevel;
    bool muted = false;
};

SoundLevels Levels;

int Clamped(int level) { return level < 0 ? 0 : level > TopLevel ? TopLevel : level; }

// 0..10 onto the mixer's 0..128, to the nearest step.
int MixerVolume(int level)
{
    return Levels.muted ? 0 : (Clamped(level) * MIX_MAX_VOLUME + TopLevel / 2) / TopLevel;
}

void ApplyEffectsVolume()
{
    if (Audio.open) Mix_Volume(-1, MixerVolume(Levels.effects));
}

void ApplyLevels()
{
    if (!Audio.open) return;
    Mix_VolumeMusic(MixerVolume(Levels.music));
    ApplyEffectsVolume();
}

Sound* FindSound(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= Audio.sounds.size()) return nullptr;
    return &Audio.sounds[static_cast<size_t>(handle)];
}

bool ChannelPlays(int channel, const Mix_Chunk* chunk)
{
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk;
}

// Plays on any free channel, growing the mixer's channel count when all are busy.
int PlayOnFreeChannel(Mix_Chunk* chunk, int loops)
{
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel >= 0) return channel;
    Mix_AllocateChannels(Mix_AllocateChannels(-1) + ChannelsPerGrowth);
    // New channels start at full volume.
    ApplyEffectsVolume();
    return Mix_PlayChannel(-1, chunk, loops);
}

SDL_RWops* StreamOf(const std::vector<uint8_t>& bytes)
{
    if (bytes.empty() || bytes.size() > 0x7fffffffu) return nullptr;
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

void FreeMusic()
{
    if (Audio.music == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(Audio.music);
    Audio.music = nullptr;
}

} // namespace

void StartAudio()
{
    Audio = AudioState{};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MP3);
    Audio.open = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (Audio.open) Mix_AllocateChannels(ChannelsPerGrowth);
    ApplyLevels();
}

void ShutdownAudio()
{
    if (Audio.open) {
        Mix_HaltChannel(-1);
        FreeMusic();
        for (Sound& sound : Audio.sounds)
            if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        Mix_CloseAudio();
    }
    Mix_Quit();
    Audio = AudioState{};
}

int LoadSound(const std::string& path, int buffers)
{
    if (!Platform.started) return -1;
    std::vector<uint8_t> bytes;
    if (!ReadResourceFile(path, bytes)) return -1;
    Sound sound;
    sound.slotChannels.assign(static_cast<size_t>(buffers > 1 ? buffers : 1), -1);
    // Without a sound device the file is still checked to exist, so the game
    // sees the same handles with or without one.
    if (Audio.open) {
        SDL_RWops* stream = StreamOf(bytes);
        sound.chunk = stream == nullptr ? nullptr : Mix_LoadWAV_RW(stream, 1);
        if (sound.chunk == nullptr) return -1;
    }
    Audio.sounds.push_back(std::move(sound));
    return static_cast<int>(Audio.sounds.size()) - 1;
}

int PlaySound(int handle, bool loop)
{
    Sound* sound = FindSound(handle);
    if (sound == nullptr || sound->chunk == nullptr) return -1;
    const size_t slot = sound->nextSlot;
    sound->nextSlot = (slot + 1) % sound->slotChannels.size();
    const int loops = loop ? -1 : 0;
    int& channel = sound->slotChannels[slot];
    // The slot's previous play is cut off and restarted from the beginning.
    if (ChannelPlays(channel, sound->chunk))
        channel = Mix_PlayChannel(channel, sound->chunk, loops);
    else
        channel = PlayOnFreeChannel(sound->chunk, loops);
    if (channel < 0) return -1;
    // A channel belongs to one slot at a time.
    for (size_t other = 0; other < sound->slotChannels.size(); ++other)
        if (other != slot && sound->slotChannels[other] == channel) sound->slotChannels[other] = -1;
    return 0;
}

void StopSound(int handle)
{
    Sound* sound = FindSound(handle);
    if (sound == nullptr || sound->chunk == nullptr) return;
    for (int channel : sound->slotChannels)
        if (ChannelPlays(channel, sound->chunk)) Mix_HaltChannel(channel);
}

void ReleaseSound(int handle)
{
    Sound* sound = FindSound(handle);
    if (sound == nullptr) return;
    StopSound(handle);
    if (sound->chunk != nullptr) Mix_FreeChunk(sound->chunk);
    sound->chunk = nullptr;
}

void CountAudioResources(PlatformResourceCounts& counts)
{
    for (const Sound& sound : Audio.sounds) counts.sounds += sound.chunk != nullptr ? 1 : 0;
    counts.mixerChannels = Audio.open ? Mix_AllocateChannels(-1) : 0;
}

bool SoundPlaying(int handle)
{
    const Sound* sound = FindSound(handle);
    if (sound == nullptr || sound->chunk == nullptr) return false;
    for (int channel : sound->slotChannels)
        if (ChannelPlays(channel, sound->chunk)) return true;
    return false;
}

int PlayMusic(const std::string& path)
{
    if (!Platform.started || !Audio.open) return -1;
    std::vector<uint8_t> bytes;
    if (!ReadResourceFile(path, bytes)) return -1;
    SDL_RWops* stream = StreamOf(bytes);
    Mix_Music* music = stream == nullptr ? nullptr : Mix_LoadMUS_RW(stream, 1);
    if (music == nullptr) return -1;
    FreeMusic();
    Audio.music = music;
    Audio.musicBytes = std::move(bytes);   // moving keeps the same buffer the stream reads
    return Mix_PlayMusic(Audio.music, -1) == 0 ? 0 : -1;
}

void StopMusic()
{
    if (!Audio.open) return;
    FreeMusic();
    Audio.musicBytes.clear();
}

bool MusicPlaying()
{
    return Audio.open && Audio.music != nullptr && Mix_PlayingMusic() != 0;
}

void SetSoundLevels(int music, int effects)
{
    Levels.music = Clamped(music);
    Levels.effects = Clamped(effects);
    ApplyLevels();
}

void SetSoundMuted(bool muted)
{
    Levels.muted = muted;
    ApplyLevels();
}

int MixerMusicVolume()
{
    return Audio.open ? Mix_VolumeMusic(-1) : MixerVolume(Levels.music);
}

// With every channel asked at once the mixer answers with their average, so a
// channel left at another volume shows.
int MixerEffectsVolume()
{
    return Audio.open ? Mix_Volume(-1, -1) : MixerVolume(Levels.effects);
}

// Sound effects and streamed music through SDL_mixer.
//
// A sound loaded for N simultaneous plays keeps N slots used in turn; each slot
// remembers the mixer channel its last play went to. Channels are taken from
// the mixer as plays need them, so sounds that are loaded but never played
// cost no channel.
//
// Music tracks played as sounds run for minutes, and decoding one takes a good
// part of a second: they decode on a worker while the stage starts, and a play
// that comes before the worker is done waits for it.
#include "platform/platform_state.h"

#include <atomic>
#include <cstdio>
#include <memory>

#include "resfile/resource_file.h"

#include <SDL_mixer.h>

namespace {

// A music track decoding on a thread of its own. The thread is SDL's, not a
// std::thread: SDL keeps an error message per thread and frees it only when a
// thread of its own ends.
struct TrackDecoding {
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    std::atomic<bool> done{false};
    SDL_Thread* thread = nullptr;
};

Mix_Chunk* DecodeChunk(const std::vector<uint8_t>& bytes);

int DecodeTrack(void* data)
{
    TrackDecoding& work = *static_cast<TrackDecoding*>(data);
    work.chunk = DecodeChunk(work.bytes);
    work.bytes = {};
    work.done = true;
    return 0;
}

struct Sound {
    Mix_Chunk* chunk = nullptr;     // null when there is no audio device
    bool music = false;             // a music track played as a sound: at the music level
    std::unique_ptr<TrackDecoding> decoding;  // a music track still decoding: `chunk` comes from it
    std::string path;               // named when a track turns out not to decode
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

bool ChannelPlays(int channel, const Mix_Chunk* chunk)
{
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk;
}

// Takes the decoded track once the worker is done, or waits for it. A sound
// still decoding has never played, so it is not playing and needs no stopping.
void TakeDecoded(Sound& sound, bool wait)
{
    if (sound.decoding == nullptr) return;
    if (!wait && !sound.decoding->done) return;
    SDL_WaitThread(sound.decoding->thread, nullptr);
    sound.chunk = sound.decoding->chunk;
    sound.decoding.reset();
    if (sound.chunk == nullptr)
        std::fprintf(stderr, "Tessaroon: warning: %s: not a sound the mixer can decode\n", sound.path.c_str());
}

Sound* FindSound(int handle, bool waitForDecoding)
{
    if (handle < 0 || static_cast<size_t>(handle) >= Audio.sounds.size()) return nullptr;
    Sound& sound = Audio.sounds[static_cast<size_t>(handle)];
    TakeDecoded(sound, waitForDecoding);
    return &sound;
}

int SoundVolume(const Sound& sound) { return MixerVolume(sound.music ? Levels.music : Levels.effects); }

// The channels playing music tracks loaded as sounds.
std::vector<int> MusicTrackChannels()
{
    std::vector<int> channels;
    for (Sound& sound : Audio.sounds) {
        TakeDecoded(sound, false);
        if (!sound.music || sound.chunk == nullptr) continue;
        for (int channel : sound.slotChannels)
            if (ChannelPlays(channel, sound.chunk)) channels.push_back(channel);
    }
    return channels;
}

// Every channel at the effects level, then those playing music tracks back at
// the music level.
void ApplyEffectsVolume()
{
    if (!Audio.open) return;
    Mix_Volume(-1, MixerVolume(Levels.effects));
    for (int channel : MusicTrackChannels()) Mix_Volume(channel, MixerVolume(Levels.music));
}

void ApplyLevels()
{
    if (!Audio.open) return;
    Mix_VolumeMusic(MixerVolume(Levels.music));
    ApplyEffectsVolume();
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

// The whole sound decoded into the mixer's format; null when it does not decode.
Mix_Chunk* DecodeChunk(const std::vector<uint8_t>& bytes)
{
    SDL_RWops* stream = StreamOf(bytes);
    return stream == nullptr ? nullptr : Mix_LoadWAV_RW(stream, 1);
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
        FinishDecodingSounds();
        Mix_HaltChannel(-1);
        FreeMusic();
        for (Sound& sound : Audio.sounds)
            if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        Mix_CloseAudio();
    }
    Mix_Quit();
    Audio = AudioState{};
}

namespace {

int LoadSoundOfKind(const std::string& path, int buffers, bool music)
{
    if (!Platform.started) return -1;
    std::vector<uint8_t> bytes;
    if (!ReadResourceFile(path, bytes)) return -1;
    Sound sound;
    sound.music = music;
    sound.slotChannels.assign(static_cast<size_t>(buffers > 1 ? buffers : 1), -1);
    // Without a sound device the file is still checked to exist, so the game
    // sees the same handles with or without one.
    if (Audio.open && music) {
        sound.path = path;
        sound.decoding = std::make_unique<TrackDecoding>();
        sound.decoding->bytes = std::move(bytes);
        sound.decoding->thread = SDL_CreateThread(DecodeTrack, "music decoding", sound.decoding.get());
        // Without a thread to spare it decodes here and now.
        if (sound.decoding->thread == nullptr) DecodeTrack(sound.decoding.get());
    } else if (Audio.open) {
        sound.chunk = DecodeChunk(bytes);
        if (sound.chunk == nullptr) return -1;
    }
    Audio.sounds.push_back(std::move(sound));
    return static_cast<int>(Audio.sounds.size()) - 1;
}

} // namespace

void FinishDecodingSounds()
{
    for (Sound& sound : Audio.sounds) TakeDecoded(sound, true);
}

int LoadSound(const std::string& path, int buffers) { return LoadSoundOfKind(path, buffers, false); }

int LoadMusicSound(const std::string& path, int buffers) { return LoadSoundOfKind(path, buffers, true); }

int PlaySound(int handle, bool loop)
{
    Sound* sound = FindSound(handle, true);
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
    // A channel keeps the volume of its last play, which may have been the other kind.
    Mix_Volume(channel, SoundVolume(*sound));
    // A channel belongs to one slot at a time.
    for (size_t other = 0; other < sound->slotChannels.size(); ++other)
        if (other != slot && sound->slotChannels[other] == channel) sound->slotChannels[other] = -1;
    return 0;
}

void StopSound(int handle)
{
    Sound* sound = FindSound(handle, false);
    if (sound == nullptr || sound->chunk == nullptr) return;
    for (int channel : sound->slotChannels)
        if (ChannelPlays(channel, sound->chunk)) Mix_HaltChannel(channel);
}

void ReleaseSound(int handle)
{
    Sound* sound = FindSound(handle, true);
    if (sound == nullptr) return;
    StopSound(handle);
    if (sound->chunk != nullptr) Mix_FreeChunk(sound->chunk);
    sound->chunk = nullptr;
}

void CountAudioResources(PlatformResourceCounts& counts)
{
    for (const Sound& sound : Audio.sounds) counts.sounds += sound.chunk != nullptr || sound.decoding != nullptr ? 1 : 0;
    counts.mixerChannels = Audio.open ? Mix_AllocateChannels(-1) : 0;
}

bool SoundPlaying(int handle)
{
    const Sound* sound = FindSound(handle, false);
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

int MixerSoundVolume(int handle)
{
    const Sound* sound = FindSound(handle, false);
    if (!Audio.open || sound == nullptr || sound->chunk == nullptr) return -1;
    for (int channel : sound->slotChannels)
        if (ChannelPlays(channel, sound->chunk)) return Mix_Volume(channel, -1);
    return -1;
}

// The average of the channels that do not play music tracks, so a channel left
// at another volume shows.
int MixerEffectsVolume()
{
    if (!Audio.open) return MixerVolume(Levels.effects);
    std::vector<bool> musicChannel(static_cast<size_t>(Mix_AllocateChannels(-1)), false);
    for (int channel : MusicTrackChannels()) musicChannel[static_cast<size_t>(channel)] = true;
    int sum = 0;
    int count = 0;
    for (size_t channel = 0; channel < musicChannel.size(); ++channel) {
        if (musicChannel[channel]) continue;
        sum += Mix_Volume(static_cast<int>(channel), -1);
        ++count;
    }
    return count == 0 ? MixerVolume(Levels.effects) : sum / count;
}

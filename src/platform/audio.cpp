// Sound effects and streamed music through SDL_mixer.
//
// A sound loaded for N simultaneous plays keeps N slots used in turn; each slot
// remembers the mixer channel its last play went to. Channels are taken from
// the mixer as plays need them, so sounds that are loaded but never played
// cost no channel.
//
// Music tracks played as sounds (a stage's themes) run for minutes: decoded
// whole, each would hold some 20 MB. They keep their file instead and stream
// through the mixer's one music stream, which the scenes' music shares; the
// game never plays two of them at once, so a play simply takes the stream over.
//
// Music on its way (the browser fetches the music after the rest of the game,
// so the title shows sooner): a track or scene music whose file cannot be read
// yet is held. Its handle, its play and whether it plays mean what they would
// mean once it arrives; when the music has arrived, the held files are read and
// the held play, the last one asked for, starts.
#include "platform/platform_state.h"

#include <cstdio>

#include "resfile/resource_file.h"

#include <SDL_mixer.h>

namespace {

struct Sound {
    Mix_Chunk* chunk = nullptr;     // an effect; null when there is no audio device
    bool music = false;             // a music track played as a sound: streamed, at the music level
    Mix_Music* track = nullptr;     // a music track's stream; null when it does not decode
    std::vector<uint8_t> trackBytes;  // the track's file, which its stream reads (moving keeps the buffer)
    std::vector<int> slotChannels;  // -1: the slot has not played yet
    size_t nextSlot = 0;
    std::string heldPath;           // a music track whose file is on its way
};

// The one play of the music stream waiting for its file: the scenes' music, or
// a track played as a sound.
struct HeldPlay {
    std::string musicPath;          // PlayMusic's file, when it is the one waiting
    int track = -1;                 // else the handle of the track waiting
    bool loop = false;
};

struct AudioState {
    bool open = false;
    std::vector<Sound> sounds;
    Mix_Music* music = nullptr;        // the scenes' music
    std::vector<uint8_t> musicBytes;   // the music streams from these while it plays
    Mix_Music* streaming = nullptr;    // the scenes' music or the track the music stream last started
    HeldPlay held;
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

// Set by the host: the music files are still arriving. Outlives the mixer too.
bool MusicOnItsWay = false;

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

// Whether the music stream plays this one (null: never).
bool Streams(const Mix_Music* music)
{
    return music != nullptr && Audio.streaming == music && Mix_PlayingMusic() != 0;
}

bool StartStream(Mix_Music* music, int loops)
{
    if (Mix_PlayMusic(music, loops) != 0) return false;
    Audio.streaming = music;
    return true;
}

// A play held for its file takes the stream over as a play would.
void HoldPlay(const HeldPlay& play)
{
    if (Audio.streaming != nullptr) Mix_HaltMusic();
    Audio.streaming = nullptr;
    Audio.held = play;
}

// Frees a stream, stopping it first when it is the one playing.
void FreeStream(Mix_Music*& music)
{
    if (music == nullptr) return;
    if (Audio.streaming == music) {
        Mix_HaltMusic();
        Audio.streaming = nullptr;
    }
    Mix_FreeMusic(music);
    music = nullptr;
}

Sound* FindSound(int handle)
{
    if (handle < 0 || static_cast<size_t>(handle) >= Audio.sounds.size()) return nullptr;
    return &Audio.sounds[static_cast<size_t>(handle)];
}

void ApplyEffectsVolume()
{
    if (!Audio.open) return;
    Mix_Volume(-1, MixerVolume(Levels.effects));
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

// A stream reading the bytes as they are needed; they must outlive it.
Mix_Music* OpenStream(const std::vector<uint8_t>& bytes)
{
    SDL_RWops* stream = StreamOf(bytes);
    return stream == nullptr ? nullptr : Mix_LoadMUS_RW(stream, 1);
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
        FreeStream(Audio.music);
        for (Sound& sound : Audio.sounds) {
            if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
            FreeStream(sound.track);
        }
        Mix_CloseAudio();
    }
    Mix_Quit();
    Audio = AudioState{};
}

namespace {

// A music track keeps its file and streams from it; one that does not decode
// keeps nothing and plays nothing.
void OpenTrack(Sound& sound, std::vector<uint8_t>& bytes, const std::string& path)
{
    sound.trackBytes = std::move(bytes);
    sound.track = OpenStream(sound.trackBytes);
    if (sound.track != nullptr) return;
    std::fprintf(stderr, "Tessaroon: warning: %s: not a sound the mixer can decode\n", path.c_str());
    ReleaseBytes(sound.trackBytes);
}

int LoadSoundOfKind(const std::string& path, int buffers, bool music)
{
    if (!Platform.started) return -1;
    std::vector<uint8_t> bytes;
    const bool read = ReadResourceFile(path, bytes);
    if (!read && !(music && MusicOnItsWay)) return -1;
    Sound sound;
    sound.music = music;
    sound.slotChannels.assign(static_cast<size_t>(buffers > 1 ? buffers : 1), -1);
    // Without a sound device the file is still checked to exist, so the game
    // sees the same handles with or without one.
    if (!read) {
        sound.heldPath = path;
    } else if (Audio.open && music) {
        OpenTrack(sound, bytes, path);
    } else if (Audio.open) {
        sound.chunk = DecodeChunk(bytes);
        if (sound.chunk == nullptr) return -1;
    }
    Audio.sounds.push_back(std::move(sound));
    return static_cast<int>(Audio.sounds.size()) - 1;
}

} // namespace

int LoadSound(const std::string& path, int buffers) { return LoadSoundOfKind(path, buffers, false); }

int LoadMusicSound(const std::string& path, int buffers) { return LoadSoundOfKind(path, buffers, true); }

int PlaySound(int handle, bool loop)
{
    Sound* sound = FindSound(handle);
    if (sound != nullptr && sound->music && !sound->heldPath.empty()) {
        if (!Audio.open) return -1;
        HoldPlay(HeldPlay{"", handle, loop});
        return 0;
    }
    if (sound != nullptr && sound->music) {
        if (sound->track == nullptr || !StartStream(sound->track, loop ? -1 : 0)) return -1;
        Audio.held = HeldPlay{};
        return 0;
    }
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
    // A channel keeps the volume it was last given.
    Mix_Volume(channel, MixerVolume(Levels.effects));
    // A channel belongs to one slot at a time.
    for (size_t other = 0; other < sound->slotChannels.size(); ++other)
        if (other != slot && sound->slotChannels[other] == channel) sound->slotChannels[other] = -1;
    return 0;
}

void StopSound(int handle)
{
    Sound* sound = FindSound(handle);
    if (sound != nullptr && Audio.held.track == handle) Audio.held = HeldPlay{};
    if (sound != nullptr && Streams(sound->track)) Mix_HaltMusic();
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
    FreeStream(sound->track);
    ReleaseBytes(sound->trackBytes);
    sound->heldPath.clear();
}

void CountAudioResources(PlatformResourceCounts& counts)
{
    for (const Sound& sound : Audio.sounds) counts.sounds += sound.chunk != nullptr || sound.track != nullptr ? 1 : 0;
    counts.mixerChannels = Audio.open ? Mix_AllocateChannels(-1) : 0;
}

bool SoundPlaying(int handle)
{
    const Sound* sound = FindSound(handle);
    if (sound != nullptr && sound->music) return Streams(sound->track) || Audio.held.track == handle;
    if (sound == nullptr || sound->chunk == nullptr) return false;
    for (int channel : sound->slotChannels)
        if (ChannelPlays(channel, sound->chunk)) return true;
    return false;
}

int PlayMusic(const std::string& path)
{
    if (!Platform.started || !Audio.open) return -1;
    std::vector<uint8_t> bytes;
    if (!ReadResourceFile(path, bytes)) {
        if (!MusicOnItsWay) return -1;
        StopMusic();
        HoldPlay(HeldPlay{path, -1, true});
        return 0;
    }
    Mix_Music* music = OpenStream(bytes);
    if (music == nullptr) return -1;
    FreeStream(Audio.music);
    Audio.music = music;
    Audio.musicBytes = std::move(bytes);   // moving keeps the same buffer the stream reads
    Audio.held = HeldPlay{};
    return StartStream(Audio.music, -1) ? 0 : -1;
}

void StopMusic()
{
    if (!Audio.open) return;
    FreeStream(Audio.music);
    ReleaseBytes(Audio.musicBytes);
    if (!Audio.held.musicPath.empty()) Audio.held = HeldPlay{};
}

bool MusicPlaying()
{
    return Audio.open && (Streams(Audio.music) || !Audio.held.musicPath.empty());
}

namespace {

void WarnMusicMissing(const std::string& path)
{
    std::fprintf(stderr, "Tessaroon: warning: %s: the music arrived without this file\n", path.c_str());
}

// The held tracks read their files now; the held play starts.
void CarryOutHeldMusic()
{
    for (Sound& sound : Audio.sounds) {
        if (sound.heldPath.empty()) continue;
        std::vector<uint8_t> bytes;
        if (!ReadResourceFile(sound.heldPath, bytes)) {
            WarnMusicMissing(sound.heldPath);
        } else if (Audio.open) {
            OpenTrack(sound, bytes, sound.heldPath);
        }
        sound.heldPath.clear();
    }
    const HeldPlay held = Audio.held;
    Audio.held = HeldPlay{};
    if (held.track >= 0) {
        PlaySound(held.track, held.loop);
    } else if (!held.musicPath.empty() && PlayMusic(held.musicPath) != 0) {
        WarnMusicMissing(held.musicPath);
    }
}

} // namespace

void SetMusicOnItsWay(bool onItsWay)
{
    const bool arrived = MusicOnItsWay && !onItsWay;
    MusicOnItsWay = onItsWay;
    if (arrived && Platform.started) CarryOutHeldMusic();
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
    const Sound* sound = FindSound(handle);
    if (!Audio.open || sound == nullptr) return -1;
    if (sound->music) return Streams(sound->track) ? Mix_VolumeMusic(-1) : -1;
    if (sound->chunk == nullptr) return -1;
    for (int channel : sound->slotChannels)
        if (ChannelPlays(channel, sound->chunk)) return Mix_Volume(channel, -1);
    return -1;
}

// The average of the channels, so a channel left at another volume shows.
int MixerEffectsVolume()
{
    const int channels = Audio.open ? Mix_AllocateChannels(-1) : 0;
    if (channels == 0) return MixerVolume(Levels.effects);
    int sum = 0;
    for (int channel = 0; channel < channels; ++channel) sum += Mix_Volume(channel, -1);
    return sum / channels;
}

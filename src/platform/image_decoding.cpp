// CPU-side images decoded on a second thread. Start-up reads every hit mask's
// file and hands the bytes here; once the first frame is up a worker decodes
// them in the order given while the title shows, and whoever first reads an
// image waits for its turn. The worker waits for the first frame so that on a
// busy machine it never holds the title back. Only decoding runs on the
// worker: files are read (resfile is not made for two threads) and images
// handed over on the game's own thread. Where no thread can be had (the
// browser build has none), the game's own thread decodes them instead, a
// share of each frame at a time.
#include "platform/platform_state.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

struct DecodeJob {
    std::vector<uint8_t> file;
    SDL_Surface* pixels = nullptr;   // owned here until taken
    bool hasAlpha = false;
    bool done = false;
    bool dropped = false;            // nobody will take it: freed once decoded
};

struct Decoding {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<DecodeJob> jobs;   // a ticket is a place in here; a deque keeps places put
    size_t next = 0;              // the first job not yet started
    bool stopping = false;
    // An SDL thread, not a std::thread: SDL keeps an error message per thread
    // and frees it only when a thread of its own ends.
    SDL_Thread* worker = nullptr;
    // The machine refused a thread (a browser build has none): the game's own
    // thread decodes instead, a share of each frame at a time.
    bool noWorker = false;

    // A game that never shut the platform down still lets the worker finish
    // before the program ends.
    ~Decoding() { StopImageDecoding(); }
};

Decoding Work;

int DecodeInTurn(void*)
{
    std::unique_lock<std::mutex> held(Work.lock);
    while (true) {
        Work.changed.wait(held, [] { return Work.stopping || Work.next < Work.jobs.size(); });
        if (Work.stopping) return 0;
        DecodeJob& job = Work.jobs[Work.next++];
        if (job.dropped) {
            ReleaseBytes(job.file);
            job.done = true;
            continue;
        }
        const std::vector<uint8_t> file = std::move(job.file);
        held.unlock();
        bool hasAlpha = false;
        SDL_Surface* pixels = DecodeArgbSurface(file, hasAlpha);
        held.lock();
        if (job.dropped) {
            SDL_FreeSurface(pixels);
            pixels = nullptr;
        }
        job.pixels = pixels;
        job.hasAlpha = hasAlpha;
        job.done = true;
        Work.changed.notify_all();
    }
}

// Without a worker: the next job, decoded on the calling thread. Called with
// the lock held and a job waiting.
void DecodeNextHere()
{
    DecodeJob& job = Work.jobs[Work.next++];
    job.pixels = job.dropped ? nullptr : DecodeArgbSurface(job.file, job.hasAlpha);
    ReleaseBytes(job.file);
    job.done = true;
}

// How long a frame spends decoding when there is no worker: a whole queue at
// once would hold the title's first frame back by all of it.
constexpr Uint64 FrameShareMs = 4;

// Called with the lock held. Should the machine refuse a thread, the waiting
// jobs are decoded here, for a share of a frame (at least one job).
void StartWorker()
{
    if (Work.worker != nullptr || Work.next == Work.jobs.size()) return;
    if (!Work.noWorker) {
        Work.worker = SDL_CreateThread(DecodeInTurn, "image decoding", nullptr);
        if (Work.worker != nullptr) return;
        Work.noWorker = true;
    }
    const Uint64 start = SDL_GetTicks64();
    do DecodeNextHere();
    while (Work.next < Work.jobs.size() && SDL_GetTicks64() - start < FrameShareMs);
}

} // namespace

int QueueImageDecoding(std::vector<uint8_t> file)
{
    std::lock_guard<std::mutex> held(Work.lock);
    Work.jobs.push_back(DecodeJob{std::move(file)});
    Work.changed.notify_all();
    return static_cast<int>(Work.jobs.size()) - 1;
}

void StartImageDecoding()
{
    std::lock_guard<std::mutex> held(Work.lock);
    StartWorker();
}

SDL_Surface* TakeDecodedImage(int ticket, bool& hasAlpha)
{
    hasAlpha = false;
    std::unique_lock<std::mutex> held(Work.lock);
    if (ticket < 0 || static_cast<size_t>(ticket) >= Work.jobs.size()) return nullptr;
    StartWorker();
    DecodeJob& job = Work.jobs[static_cast<size_t>(ticket)];
    // No worker: the jobs up to this one are decoded here and now.
    while (Work.worker == nullptr && !job.done && Work.next < Work.jobs.size()) DecodeNextHere();
    Work.changed.wait(held, [&job] { return job.done; });
    SDL_Surface* pixels = job.pixels;
    hasAlpha = job.hasAlpha;
    job.pixels = nullptr;
    return pixels;
}

bool ImageDecoded(int ticket)
{
    std::lock_guard<std::mutex> held(Work.lock);
    if (ticket < 0 || static_cast<size_t>(ticket) >= Work.jobs.size()) return true;
    StartWorker();
    return Work.jobs[static_cast<size_t>(ticket)].done;
}

void DropDecodedImage(int ticket)
{
    std::lock_guard<std::mutex> held(Work.lock);
    if (ticket < 0 || static_cast<size_t>(ticket) >= Work.jobs.size()) return;
    DecodeJob& job = Work.jobs[static_cast<size_t>(ticket)];
    job.dropped = true;
    if (job.pixels != nullptr) SDL_FreeSurface(job.pixels);
    job.pixels = nullptr;
}

void StopImageDecoding()
{
    {
        std::lock_guard<std::mutex> held(Work.lock);
        Work.stopping = true;
    }
    Work.changed.notify_all();
    if (Work.worker != nullptr) SDL_WaitThread(Work.worker, nullptr);
    Work.worker = nullptr;
    for (DecodeJob& job : Work.jobs)
        if (job.pixels != nullptr) SDL_FreeSurface(job.pixels);
    Work.jobs.clear();
    Work.next = 0;
    Work.stopping = false;
}

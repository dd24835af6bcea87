/*
 * Tries one playthrough again and again until it reaches the goal. Each round restores the saved
 * files, runs an attempt in a child process and, after a failure, cuts that attempt's button masks
 * into the prefix the next one replays. The prefix, last failure frame and rewind carry over
 * between rounds, while the best result is kept apart.
 */
#include "run_search.h"

#include <algorithm>

#include "attempt_process.h"

namespace {

constexpr int FirstRewind = 90;   // frames: about a second and a half
constexpr int LongestRewind = 1440;

// A later attempt is better when it got further or lasted longer in play.
bool Better(const AttemptResult& a, const AttemptResult& b)
{
    if (a.reached != b.reached) return a.reached;
    if (a.bossDownFrame >= 0 && b.bossDownFrame < 0) return true;
    return a.furthestX > b.furthestX;
}

void LogAttempt(std::ostream& log, int attempt, size_t prefix, const AttemptConfig& config, const AttemptResult& r)
{
    log << "attempt " << attempt << ": variant " << config.policy.variant << ", replayed " << prefix << " frames, ";
    if (r.reached) {
        log << "goal reached at frame " << r.clearFrame;
    } else {
        log << "failed at frame " << r.failFrame << " (x " << r.furthestX << ", lives lost " << r.livesLost << ")";
    }
    log << std::endl;
}

} // namespace

SearchOutcome SearchForRun(AttemptConfig config, int maxAttempts, const SavedFiles& saved, std::ostream& log)
{
    SearchOutcome outcome;
    std::vector<int> prefix;
    int lastFail = -1;
    int rewind = FirstRewind;
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        RestoreSavedFiles(config.gameDir, saved);
        AttemptResult result = RunAttemptInChild(config, prefix);
        outcome.attempts = attempt;
        LogAttempt(log, attempt, prefix.size(), config, result);
        if (attempt == 1 || Better(result, outcome.best)) outcome.best = result;
        // Goals other than Clear get a single attempt, and a negative failFrame gives no moment to
        // rewind from.
        if (result.reached || config.goal != AutopilotGoal::Clear || result.failFrame < 0) break;
        // The same spot again: look for the mistake further back.
        rewind = std::abs(result.failFrame - lastFail) < 60 ? std::min(rewind * 2, LongestRewind) : FirstRewind;
        lastFail = result.failFrame;
        // Failures at frame 1000 and then 1030 double the rewind from 90 to 180, which keeps 850
        // masks; the cut is not made before firstPlayFrame.
        const int keep = std::max(result.firstPlayFrame, result.failFrame - rewind);
        prefix.assign(result.masks.begin(), result.masks.begin() + std::max(0, keep));
        // The new variant reseeds the policy's choices; startWait follows from it within 0 to 49,
        // so variant 2 waits 24.
        config.policy.variant += 1;
        config.startWait = static_cast<int>((config.policy.variant * 37u) % 50u);
    }
    return outcome;
}

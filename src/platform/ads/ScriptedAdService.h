#pragma once
// An advert service that does what a test tells it: be unsupported, fail initialisation, fail the
// loads of some placements, end shows completed, skipped or failed, and hold its answers back so the
// test can deliver them in any order (or more than once, as a confused network might).

#include "platform/ads/AdService.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

class ScriptedAdService : public AdService {
public:
    enum class ShowOutcome { Complete, Skip, Fail };

    bool supported = true;
    bool failInitialization = false;
    /// Placements whose loads fail.
    std::set<std::string> failingLoads;
    /// How shows end, per placement (Complete where none is given).
    std::map<std::string, ShowOutcome> showOutcomes;
    /// Answers are given inside the request when set; otherwise they wait for deliver().
    bool answerAtOnce = true;

    // What was asked, in order.
    int initializations = 0;
    std::string gameId;
    bool testMode = false;
    std::vector<std::string> loads;
    std::vector<std::string> shows;

    bool isSupported() const override { return supported; }
    void initialize(const std::string& id, bool test, AdInitListener* listener) override;
    void load(const std::string& placement, AdLoadListener* listener) override;
    void show(const std::string& placement, AdShowListener* listener) override;
    /// A show is on screen from its request until its end (completion or failure) is delivered.
    bool showing() const override;
    void forget(const void* listener) override;

    /// Answers waiting to be delivered.
    std::size_t waiting() const { return answers_.size(); }
    /// Delivers the waiting answer at this index (0 is the oldest) and drops it.
    void deliver(std::size_t index);
    /// Delivers every waiting answer, oldest first, or newest first; answers they cause wait.
    void deliverAll();
    void deliverNewestFirst();

private:
    struct Answer {
        const void* listener;
        std::function<void()> call;
        /// Whether this answer ends a show (takes it off the screen).
        bool endsShow = false;
    };
    void answer(const void* listener, std::function<void()> call, bool endsShow = false);

    std::vector<Answer> answers_;
    /// Shows before a successful initialisation fail, as a real service's would.
    bool initialized_ = false;
};

} // namespace platform

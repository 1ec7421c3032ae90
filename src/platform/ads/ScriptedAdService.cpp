/*
 * Plays the advert service from settings a test can change between requests. Each request is
 * recorded first, then its outcome is worked out from the settings and wrapped in a closure, which
 * either runs at once or joins a queue. The outcome is fixed when the request is made, so changing
 * a setting later does not alter an answer already waiting.
 */
#include "platform/ads/ScriptedAdService.h"

#include <algorithm>
#include <utility>

namespace platform {

void ScriptedAdService::answer(const void* listener, std::function<void()> call, bool endsShow) {
    if (answerAtOnce) {
        call();
    } else {
        // The listener is stored beside the closure because forget() cannot look inside the
        // closure to see whom it calls.
        answers_.push_back({listener, std::move(call), endsShow});
    }
}

bool ScriptedAdService::showing() const {
    return std::any_of(answers_.begin(), answers_.end(), [](const Answer& a) { return a.endsShow; });
}

void ScriptedAdService::initialize(const std::string& id, bool test, AdInitListener* listener) {
    ++initializations;
    gameId = id;
    testMode = test;
    if (!supported) {
        answer(listener, [listener] {
            listener->OnInitializationFailed(AdInitError::NotSupported, "adverts are not supported here");
        });
    } else if (failInitialization) {
        answer(listener,
               [listener] { listener->OnInitializationFailed(AdInitError::InternalError, "scripted"); });
    } else {
        // Set when the request is made, not when its answer is delivered, so a show may succeed
        // while the completion still waits.
        initialized_ = true;
        answer(listener, [listener] { listener->OnInitializationComplete(); });
    }
}

void ScriptedAdService::load(const std::string& placement, AdLoadListener* listener) {
    loads.push_back(placement);
    if (!supported || failingLoads.contains(placement)) {
        const AdLoadError error = supported ? AdLoadError::NoFill : AdLoadError::NotSupported;
        answer(listener,
               [listener, placement, error] { listener->OnAdFailedToLoad(placement, error, "scripted"); });
    } else {
        answer(listener, [listener, placement] { listener->OnAdLoaded(placement); });
    }
}

void ScriptedAdService::show(const std::string& placement, AdShowListener* listener) {
    shows.push_back(placement);
    if (!supported || !initialized_) {
        const AdShowError error = supported ? AdShowError::NotInitialized : AdShowError::NotSupported;
        answer(
            listener, [listener, placement, error] { listener->OnShowFailure(placement, error, "scripted"); },
            true);
        return;
    }
    const auto it = showOutcomes.find(placement);
    // A placement without an entry completes; find() is used so that looking one up adds nothing
    // to the map.
    const ShowOutcome outcome = it == showOutcomes.end() ? ShowOutcome::Complete : it->second;
    if (outcome == ShowOutcome::Fail) {
        answer(
            listener,
            [listener, placement] {
                listener->OnShowFailure(placement, AdShowError::InternalError, "scripted");
            },
            true);
        return;
    }
    // A successful show queues two answers, and this first one does not end it: after the start is
    // delivered, showing() stays true until the second is.
    answer(listener, [listener, placement] { listener->OnShowStart(placement); });
    const AdCompletionState state =
        outcome == ShowOutcome::Complete ? AdCompletionState::Completed : AdCompletionState::Skipped;
    answer(
        listener, [listener, placement, state] { listener->OnShowComplete(placement, state); }, true);
}

void ScriptedAdService::forget(const void* listener) {
    std::erase_if(answers_, [listener](const Answer& a) { return a.listener == listener; });
}

void ScriptedAdService::deliver(std::size_t index) {
    if (index >= answers_.size()) {
        return;
    }
    // The answer leaves the queue before it runs, since its callback may make a new request that
    // grows the vector. With three waiting, deliver(0) leaves two, and the old index 1 becomes 0.
    Answer a = std::move(answers_[index]);
    answers_.erase(answers_.begin() + static_cast<std::ptrdiff_t>(index));
    a.call();
}

void ScriptedAdService::deliverAll() {
    std::vector<Answer> now = std::move(answers_);
    answers_.clear();
    for (Answer& a : now) {
        a.call();
    }
}

void ScriptedAdService::deliverNewestFirst() {
    // Taking the whole queue first keeps this loop off the vector that callbacks append to, so a
    // load requested from a callback waits for the next delivery.
    std::vector<Answer> now = std::move(answers_);
    answers_.clear();
    std::reverse(now.begin(), now.end());
    for (Answer& a : now) {
        a.call();
    }
}

} // namespace platform

#pragma once
// The advertising facility: whether adverts are supported here, initialisation with the game's
// identifier and a test flag, and loading and showing named placements. Every answer comes back
// through a listener, on the main thread, in whatever order the service likes.

#include <string>
#include <string_view>

namespace platform {

class Services;

enum class AdInitError { Unknown, NotSupported, InternalError, InvalidArgument };
enum class AdLoadError { Unknown, NotInitialized, NotSupported, NoFill, InternalError };
enum class AdShowError { Unknown, NotInitialized, NotReady, NotSupported, AlreadyShowing, InternalError };
enum class AdCompletionState { Skipped, Completed, Unknown };

/// The names the log prints for each value.
std::string_view nameOf(AdInitError error);
std::string_view nameOf(AdLoadError error);
std::string_view nameOf(AdShowError error);
std::string_view nameOf(AdCompletionState state);

class AdInitListener {
public:
    virtual ~AdInitListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdInitError error, const std::string& message) = 0;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, AdLoadError error,
                                  const std::string& message) = 0;
};

class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowFailure(const std::string& placement, AdShowError error,
                               const std::string& message) = 0;
    virtual void OnShowComplete(const std::string& placement, AdCompletionState state) = 0;
};

/// A service behind the facility. Listeners must outlive the requests they were given for, or be
/// withdrawn with forget() first.
class AdService {
public:
    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode, AdInitListener* listener) = 0;
    virtual void load(const std::string& placement, AdLoadListener* listener) = 0;
    virtual void show(const std::string& placement, AdShowListener* listener) = 0;
    /// Whether an advert is on screen now (input goes to it and the game waits behind it).
    virtual bool showing() const { return false; }
    /// Drops every pending answer addressed to these listeners (they are going away).
    virtual void forget(const void* listener) = 0;
};

/// Whether the advert service among these is showing an advert now (none is, where no service was
/// provided). The game holds still behind one, and every input is the advert's.
bool advertOnScreen(const Services& services);

} // namespace platform

#pragma once
// The system's ALSA library reports every device it fails to probe on standard error, about eight
// lines on a machine with no sound card, before SDL gives up and we say so in one line of our own.
// While a QuietAlsa lives, those reports are dropped through ALSA's own error hook.

namespace platform {

/// Silences ALSA's error reports for its lifetime (on the main thread, while a device is opened).
class QuietAlsa {
public:
    QuietAlsa();
    /// Gives the reports back to ALSA's default handler.
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

} // namespace platform

#include "platform/audio/QuietAlsa.h"

// The browser's sound goes through the page's audio context: no ALSA there, and nothing to quiet.
#ifndef __EMSCRIPTEN__
#include <alsa/asoundlib.h>
#endif

namespace platform {
#ifdef __EMSCRIPTEN__

QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;

#else
namespace {

// SDL loads the same libasound.so.2 that we link, so this hook also catches what SDL's probing says.
void dropReport(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/,
                const char* /*fmt*/, ...) {}

} // namespace

QuietAlsa::QuietAlsa() {
    snd_lib_error_set_handler(&dropReport);
}

QuietAlsa::~QuietAlsa() {
    snd_lib_error_set_handler(nullptr);
}

#endif
} // namespace platform

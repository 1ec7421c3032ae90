#include "platform/audio/QuietAlsa.h"

#include <alsa/asoundlib.h>

namespace platform {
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

} // namespace platform

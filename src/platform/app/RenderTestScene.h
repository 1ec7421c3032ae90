#pragma once
// A fixed scene of sprites, a line, particles, text and an interface panel, drawn in a window for
// end-to-end checks of the renderer (screenshots compared at known pixels) and for looking at.

#include "platform/app/SdlBackend.h"

#include <cstdint>
#include <string_view>

namespace platform {

/// Runs the named test scene ("render", or "render-post" with every post-processing effect on) in a
/// window for the given number of frames; returns the process exit code (0 on success, 1 when the
/// window could not be opened or the screenshot not written, 2 for an unknown scene name).
int runRenderTestScene(std::string_view name, const SdlBackendOptions& options, std::uint64_t frames);

} // namespace platform

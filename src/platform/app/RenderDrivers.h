#pragma once
// The names of the render drivers this build of SDL has ("opengl", "software", ...), in SDL's order
// of preference: what --render-driver may name.

#include <string>
#include <vector>

namespace platform {

std::vector<std::string> renderDriverNames();

} // namespace platform

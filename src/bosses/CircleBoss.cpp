/*
 * Logs the boss's current health on a line of its own at each call.
 */
#include "bosses/CircleBoss.h"

#include "platform/core/Log.h"

#include <sstream>

void CircleBoss::logEveryStep() {
    std::ostringstream line;
    line << health;
    platform::log(line.str());
}

/*
 * Joins the name and the SKYFLING_VERSION literal at compile time.
 */
#include "game/Version.h"

namespace Game {

const char* versionText() {
    return "Skyfling " SKYFLING_VERSION;
}

} // namespace Game

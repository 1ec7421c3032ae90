#include "platform/core/Log.h"

int main() {
    platform::log("Skyfling");
    return 0;
}

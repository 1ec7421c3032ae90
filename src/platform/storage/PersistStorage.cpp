#include "platform/storage/PersistStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

void persistStorage() {
#ifdef __EMSCRIPTEN__
    // The page's start-up script mounted the folder and keeps the copies in order (web/storage.js).
    EM_ASM({
        if (Module.persistStorage) {
            Module.persistStorage();
        }
    });
#endif
}

} // namespace platform

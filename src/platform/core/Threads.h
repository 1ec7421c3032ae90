#pragma once
// Whether this build may start threads of its own. The browser build starts none: a page may only
// run threads under cross-origin isolation, which a plain static web server does not give, so the
// work that runs beside the main thread elsewhere (start-up's pieces, the store's writes) runs in
// turn on it there.

namespace platform {

#ifdef __EMSCRIPTEN__
inline constexpr bool kOwnThreads = false;
#else
inline constexpr bool kOwnThreads = true;
#endif

} // namespace platform

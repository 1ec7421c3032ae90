#pragma once
// Makes the data folder's latest writes last. On a desktop a write is durable once its file and
// folder are synced, so there is nothing more to do. In the browser the data folder lives in memory
// over the page's IndexedDB storage: this copies what changed there, in one transaction, so a
// closed tab keeps either the state before the write or the state after it, whole (copies asked for
// while one runs are made once it has ended, one after another).

namespace platform {

void persistStorage();

} // namespace platform

#pragma once
// How the process hands memory back. The C library's allocator raises the size from which it maps a
// large block on its own (rather than carving it from a heap) to that of the largest block freed so
// far, and with it the free space a heap may keep before giving any back. At start-up that meant that
// once one large buffer had gone, tens of megabytes of short-lived synthesis and drawing buffers
// stayed resident in the threads' heaps for the whole run.

namespace platform {

/// Keeps large blocks (from 128 KiB) mapped on their own, so that each goes back to the system the
/// moment it is freed. The game calls it once its first frame is on screen, before the sounds are
/// made (mapping every large block afresh made the start itself a few per cent slower); it does
/// nothing where the allocator has no such setting.
void returnLargeBlocksWhenFreed();

} // namespace platform

#pragma once

#include <cstddef>

namespace lq {

/// The size from which a block has pages of its own.
inline constexpr std::size_t largeBlockSize = 256 * 1024;

/// Has the allocator give every block of `largeBlockSize` or more pages of its own, which go back to the system as the
/// block is freed. By itself the allocator raises that bound past each large block that is freed, up to 32 MB, and then
/// serves a window's images and buffers from its heap, where the smaller blocks that outlive them keep their pages
/// resident: each closing and each opening left the program larger. Once, before the program starts other threads.
void keepLargeBlocksApart();

/// Gives the system back the pages that freed memory left resident, in every arena of the allocator. The allocator
/// keeps them for the next allocation otherwise, so a program that has just let go of something large, such as a window
/// with its engine, would go on holding its size. It takes a few milliseconds. Any thread but the audio thread.
void returnFreedMemory();

}  // namespace lq

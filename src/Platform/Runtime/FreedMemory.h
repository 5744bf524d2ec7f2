#pragma once

#include <cstddef>

namespace lq {

/// The size from which a block has pages of its own.
inline constexpr std::size_t largeBlockSize = std::size_t{256} * 1024;

/// Has the allocator give every block of `largeBlockSize` or more pages of its own, which go back to the system as the
/// block is freed. By itself the allocator raises that bound past each large block that is freed, up to 32 MB, and then
/// serves a window's images and buffers from its heap, where the smaller blocks that outlive them keep their pages
/// resident: each closing and each opening left the program larger. Once, before the program starts other threads.
void keepLargeBlocksApart();

/// Has every thread share the allocator's two heaps, the main one and one more, rather than giving each new thread a
/// heap of its own. A window's threads (the QML loader, the renderer, the painters of Qt's pool) come and go with each
/// opening, and the heap that each one left kept pages that no later thread used: every opening left the program
/// larger. The threads that stay allocate little, and the audio thread nothing, so sharing costs no waiting worth the
/// name. Once, before the program starts other threads.
void shareTwoHeaps();

/// Gives the system back the pages that freed memory left resident, in every arena of the allocator. The allocator
/// keeps them for the next allocation otherwise, so a program that has just let go of something large, such as a window
/// with its engine, would go on holding its size. It takes a few milliseconds. Any thread but the audio thread.
void returnFreedMemory();

}  // namespace lq

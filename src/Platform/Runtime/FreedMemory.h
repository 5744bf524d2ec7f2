#pragma once

namespace lq {

/// Gives the system back the pages that freed memory left resident, in every arena of the allocator. The allocator
/// keeps them for the next allocation otherwise, so a program that has just let go of something large, such as a window
/// with its engine, would go on holding its size. It takes a few milliseconds. Any thread but the audio thread.
void returnFreedMemory();

}  // namespace lq

#pragma once

#include <cstddef>

namespace lq {

/// Notes which pages of which files the program has mapped and resident now: what it runs with no window open, which
/// `returnLaterCode` leaves alone. Called again, it notes them afresh. Main thread, before a window's libraries load.
void noteCodeInUse();

/// Gives the system back the pages of read-only files that have come into the program since `noteCodeInUse`: a
/// window's libraries, and what of the toolkit's and the text libraries only a window ran, once no window is left;
/// never the sound server's library or its plugins, which the audio thread runs whenever they were loaded. They
/// are dropped from the process, where no write has copied them, and then from the file cache, where no other process
/// maps them, so that the memory is free rather than cached. Code that runs again reads its pages in again: nothing
/// changes but the time that takes. Returns the bytes that were resident; does nothing before `noteCodeInUse`. Main
/// thread.
std::size_t returnLaterCode();

/// Gives the system back the pages of read-only files that are resident now, once the start is done and before any
/// window: most were run or read only while starting (the loader's look-ups in every library's names, the toolkit's
/// setting up, the building of the audio path), and what runs again maps its pages again. The pages of the program's
/// own code, of the C and C++ runtime and of the sound server's library and plugins stay, since the audio thread runs
/// some of each and would meet a page that is gone in the middle of a cycle. The pages go from the process only and
/// stay in the file cache: the first window runs much of the toolkit's code again and finds it there, and the kernel
/// may empty the cache when memory runs short without first taking them from the program. Returns the bytes that were
/// resident. Main thread.
std::size_t returnStartingCode();

}  // namespace lq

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

}  // namespace lq

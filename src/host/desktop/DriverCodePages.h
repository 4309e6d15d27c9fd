#pragma once
// The software GL driver builds its shader code with a large compiler library, whose code pages
// stay resident in the process after the last program is built: about 45 MB of the window's
// memory. Once the shaders are built (behind the splash), now and then after (a new scene's
// states build a few more) and on low memory, those read-only pages are handed back to the
// system, and those that other programs of the machine share (which the system will not take
// back) leave this process's mapping; they are clean copies of the library file, so a later
// build reads them back from the page cache, and nothing else changes. The walk takes a few milliseconds, so
// it runs on a thread of its own.

namespace host::gl {

// Advises the system to reclaim the resident read-only pages of the GL driver's compiler.
// Returns the kilobytes of address space advised (0 where the system or driver has none).
// With `reclaim` false the pages only leave this process's mapping and stay in the page cache:
// for a drop between two builds close together, where the next reads them straight back.
long pageOutDriverCode(bool reclaim = true);

// This process's resident memory, in megabytes.
double residentMegabytes();

}  // namespace host::gl

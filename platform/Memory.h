#pragma once

namespace platform {

// Keeps memory the game frees for its own reuse instead of handing it back to the system at
// once: every save and load allocates and frees the same few hundred kilobytes, and returning
// them each time costs more in page faults than the work itself. Call once at start-up.
void KeepFreedMemory();

}  // namespace platform

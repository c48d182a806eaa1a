#include "game/core/C.h"

// In a file of their own, so that a build with content packages differs from the plain one in this file only.
namespace qs::C {

#ifdef QUAYSIDE_PACKAGED
bool IF_LOAD_ASSETS_FROM_BUNDLES() { return true; }
#else
bool IF_LOAD_ASSETS_FROM_BUNDLES() { return false; }
#endif
bool IF_FORCE_STREAMING_ASSETS() { return false; }

} // namespace qs::C

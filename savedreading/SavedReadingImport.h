#pragma once

#include "SavedReading.h"

#include <optional>

namespace hexaloom::inline services {
struct Services;
} // namespace hexaloom::inline services

namespace hexaloom::savedreading {

// The import's first steps, the same in the astrology and numerology windows:
// the open-file dialog for saved readings, the check of the chosen name (a
// refused name shows "Please Check The File."), and the reading of the file.
// Nothing when the user cancelled or the file was refused.
std::optional<SavedReading> importSavedReading(const Services &services);

} // namespace hexaloom::savedreading

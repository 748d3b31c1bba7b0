#include "SavedReadingImport.h"

#include "Services.h"

namespace hexaloom::savedreading {

std::optional<SavedReading> importSavedReading(const Services &services)
{
    const std::optional<QString> path = services.dialogs.openFile(kSavedReadingDialogTitle, kSavedReadingDialogFilter,
                                                                  kSavedReadingExtension, kSavedReadingDialogFlags);
    if (!path)
        return std::nullopt;
    if (!hasNumExtension(*path)) {
        services.dialogs.message(kSavedReadingRefused, MsgIcon::Critical);
        return std::nullopt;
    }
    return readSavedReading(*path);
}

} // namespace hexaloom::savedreading

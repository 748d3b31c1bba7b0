#pragma once

#include <QString>

#include <functional>

namespace hexaloom::inline services {

// The folder that holds the program's own files (the coin faces in pics/), found
// from the folder the executable runs in. In the build folder pics/ stands beside
// the executable; an installed copy (<prefix>/bin/hexaloom) keeps it in its data
// folder, dataFromExecutable being that folder relative to the executable's
// (../share/hexaloom). An installed copy whose pictures were removed still gets
// its data folder, and one without even that gets the executable's folder: the
// picture check then finds nothing and tells the user to reinstall.
QString findProgramFolder(const QString &executableFolder, const QString &dataFromExecutable,
                          const std::function<bool(const QString &folder)> &folderExists);

} // namespace hexaloom::inline services

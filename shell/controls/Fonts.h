#pragma once

#include <QFont>
#include <QString>

namespace hexaloom::inline controls {

// Asks for the designed face and falls back to what the machine has (DejaVu Sans).
QFont designFont(const QString &family, double points, bool bold = false, bool underline = false);
inline QFont verdana(double points, bool bold = false, bool underline = false)
{
    return designFont(QStringLiteral("Verdana"), points, bold, underline);
}

} // namespace hexaloom::inline controls

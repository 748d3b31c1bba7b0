/*
 * Builds a font with a list of families that are tried in order: the asked face, Arial, then
 * DejaVu Sans.
 */
#include "Fonts.h"

#include <QStringList>

namespace hexaloom::inline controls {

QFont designFont(const QString &family, double points, bool bold, bool underline)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace hexaloom::inline controls

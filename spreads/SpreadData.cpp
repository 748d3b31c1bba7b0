/*
 * Turns the spread text into Spread values and keeps the built-in ones for the life of the
 * program. parseSpreads gathers one spread at a time and adds it to the list when the next header
 * or the end of the text closes it. spreads runs it once on the built-in resource, and spreadById
 * looks through that result. The geometry is in card widths, so callers scale it to pixels
 * themselves.
 */
#include "SpreadData.h"

#include <QFile>
#include <QSet>
#include <QStringList>

namespace hexaloom::spreads {

QRectF SpreadPosition::rect() const
{
    // A card laid across swaps its sides. An upright card centred at 0.5, 0.88 takes the room from
    // 0, 0 to 1, 1.76.
    const bool across = turn % 180 != 0;
    const double w = across ? kCardHeightInWidths : 1.0;
    const double h = across ? 1.0 : kCardHeightInWidths;
    return QRectF(x - w / 2, y - h / 2, w, h);
}

QSizeF Spread::size() const
{
    QRectF all;
    for (const SpreadPosition &position : positions)
        all = all.united(position.rect());
    // Measured from the origin, not from the leftmost card, so that room left free at the top or
    // left counts too.
    return QSizeF(qMax(0.0, all.right()), qMax(0.0, all.bottom()));
}

namespace {

// The text after "key:" on a line that starts with it, trimmed; null otherwise.
QString valueOf(const QString &line, QLatin1String key)
{
    // The colon has to follow the key directly, so "spreads: x" is not taken for "spread". The
    // length is tested before at() reads the character after the key.
    if (!line.startsWith(key) || line.size() <= key.size() || line.at(key.size()) != QLatin1Char(':'))
        return QString();
    return line.mid(key.size() + 1).trimmed();
}

QStringList fieldsOf(const QString &value)
{
    QStringList fields = value.split(QLatin1Char('|'));
    for (QString &field : fields)
        field = field.trimmed();
    return fields;
}

} // namespace

QList<Spread> parseSpreads(const QString &text)
{
    QList<Spread> found;
    QSet<QString> ids;
    Spread current;
    bool open = false;
    const auto close = [&] {
        // Of two spreads with one id the first stays.
        if (open && !current.positions.isEmpty() && !ids.contains(current.id)) {
            ids.insert(current.id);
            found << current;
        }
        open = false;
    };
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const QString value = valueOf(line, QLatin1String("spread")); !value.isNull()) {
            // The spread before is closed even when this header turns out to be unreadable; the
            // positions after a bad header are then skipped instead of joining the wrong spread.
            close();
            const QStringList fields = fieldsOf(value);
            if (fields.size() != 3 || fields.at(0).isEmpty() || fields.at(1).isEmpty())
                continue;
            current = Spread{fields.at(0), fields.at(1), fields.at(2), {}};
            open = true;
            continue;
        }
        const QString value = valueOf(line, QLatin1String("position"));
        if (value.isNull() || !open)
            continue;
        const QStringList fields = fieldsOf(value);
        if (fields.size() != 3 || fields.at(1).isEmpty() || fields.at(2).isEmpty())
            continue;
        const QStringList place = fields.at(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (place.size() != 3)
            continue;
        bool xOk = false, yOk = false, turnOk = false;
        // The values follow the order of SpreadPosition's fields. "2.5 0.88 90" gives x 2.5, y
        // 0.88 and turn 90.
        SpreadPosition position{fields.at(1), fields.at(2), place.at(0).toDouble(&xOk), place.at(1).toDouble(&yOk),
                                place.at(2).toInt(&turnOk)};
        if (!xOk || !yOk || !turnOk || (position.turn != 0 && position.turn != 90) || position.x < 0 || position.y < 0)
            continue;
        current.positions << position;
    }
    close();
    return found;
}

const QList<Spread> &spreads()
{
    // A resource that can't be opened gives an empty list, and that stays so until the program
    // ends.
    static const QList<Spread> built = [] {
        QFile file(QStringLiteral(":/data/spreads.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QList<Spread>();
        return parseSpreads(QString::fromUtf8(file.readAll()));
    }();
    return built;
}

const Spread *spreadById(const QString &id)
{
    for (const Spread &spread : spreads()) {
        // The pointer leads into the list spreads() keeps, so callers may hold on to it.
        if (spread.id == id)
            return &spread;
    }
    return nullptr;
}

} // namespace hexaloom::spreads

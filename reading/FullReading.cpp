#include "FullReading.h"

#include "FullReadingPlan.h"
#include "HexagramNames.h"
#include "HexagramTable.h"
#include "TrigramDrawing.h"

#include <QHash>

namespace hexaloom::reading {

using journal::ReadingText;
using journal::TextSection;

namespace {

// Drawn three times the size shown, so that a printed page shows clean edges.
constexpr int kTrigramPixels = 108;

const QByteArray &trigramPicture(const QString &code)
{
    static QHash<QString, QByteArray> drawn;
    auto found = drawn.constFind(code);
    if (found == drawn.constEnd())
        found = drawn.insert(code, trigramPng(code, kTrigramPixels));
    return *found;
}

QString lines(const QStringList &text)
{
    return text.join(QLatin1Char('\n'));
}

// "41 損 Sǔn, Decrease"; the table's title where the names table lacks the pattern.
QString hexagramNames(const QString &pattern)
{
    if (const core::HexagramName *name = core::findHexagramName(pattern)) {
        return QStringLiteral("%1 %2 %3, %4")
            .arg(QString::number(name->number), name->characters, name->pinyin, name->english);
    }
    const core::Hexagram *row = core::findHexagram(pattern);
    return row ? row->title : pattern;
}

void addTrigram(ReadingText &text, const QString &place, const QString &code)
{
    const core::TrigramName *name = core::findTrigramName(code);
    if (!name)
        return;
    TextSection section{place + QStringLiteral(": ") + name->characters + QLatin1Char(' ') + name->pinyin +
                            QStringLiteral(", ") + name->english,
                        QString(), 1, trigramPicture(code)};
    text << section;
}

void addHexagram(ReadingText &text, const QString &heading, const QString &pattern)
{
    text << TextSection{heading + hexagramNames(pattern), QString()};
    // The upper trigram is the pattern's second half.
    addTrigram(text, QStringLiteral("Above"), pattern.mid(3));
    addTrigram(text, QStringLiteral("Below"), pattern.left(3));
    if (const core::Hexagram *row = core::findHexagram(pattern)) {
        text << TextSection{QStringLiteral("The Judgement"), lines(row->judgement), 1};
        text << TextSection{QStringLiteral("The Image"), lines(row->image), 1};
    }
}

} // namespace

ReadingText fullReading(const core::LineValues &cast)
{
    ReadingText text;
    if (const std::optional<core::FullReadingPlan> plan = core::planFullReading(cast)) {
        addHexagram(text, QStringLiteral("Cast: "), plan->castPattern);
        if (plan->changingLines.isEmpty()) {
            text << TextSection{QStringLiteral("No Changing Lines"),
                                QStringLiteral("No line is changing: the situation is settled as it stands, "
                                               "and no second hexagram follows.")};
        } else {
            text << TextSection{QStringLiteral("The Changing Lines"), QString()};
            for (const core::ChangingLine &line : plan->changingLines)
                text << TextSection{core::changingLineHeading(line), lines(line.statement), 1};
            if (!plan->allLinesStatement.isEmpty())
                text << TextSection{QStringLiteral("All Six Lines Changing"), lines(plan->allLinesStatement), 1};
            addHexagram(text, QStringLiteral("Becomes: "), plan->relatingPattern);
        }
    }
    return text;
}

} // namespace hexaloom::reading

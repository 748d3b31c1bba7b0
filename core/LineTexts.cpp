#include "LineTexts.h"

#include "TextRules.h"

#include <algorithm>
#include <QFile>

namespace hexaloom::core {

QList<LineStatements> parseLineTexts(const QString &text)
{
    QList<LineStatements> blocks;
    LineStatements current;
    bool open = false;
    QStringList *section = nullptr;
    auto finish = [&] {
        const bool complete =
            std::all_of(current.lines.begin(), current.lines.end(), [](const QStringList &s) { return !s.isEmpty(); });
        if (open && complete)
            blocks.append(current);
        current = LineStatements();
        open = false;
        section = nullptr;
    };
    for (const QString &line : contentLines(text)) {
        if (line.startsWith(QStringLiteral("==="))) {
            finish();
            current.pattern = line.mid(3).trimmed();
            open = true;
            continue;
        }
        if (!open)
            continue;
        if (line == QStringLiteral("all lines:")) {
            section = &current.allLines;
            continue;
        }
        // "line N:" opens the statement of line N; anything else belongs to
        // the statement that is open.
        static const QString head = QStringLiteral("line ");
        if (line.size() == head.size() + 2 && line.startsWith(head) && line.endsWith(QLatin1Char(':'))) {
            const int place = line.at(head.size()).digitValue();
            section = place >= 1 && place <= 6 ? &current.lines[static_cast<size_t>(place - 1)] : nullptr;
            continue;
        }
        if (section)
            section->append(line);
    }
    finish();
    return blocks;
}

const QList<LineStatements> &lineTable()
{
    static const QList<LineStatements> table = [] {
        QFile file(QStringLiteral(":/data/lines.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QList<LineStatements>();
        return parseLineTexts(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

const LineStatements *findLineStatements(const QString &pattern)
{
    for (const LineStatements &block : lineTable()) {
        if (block.pattern == pattern)
            return &block;
    }
    return nullptr;
}

} // namespace hexaloom::core

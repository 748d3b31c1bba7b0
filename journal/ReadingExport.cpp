/*
 * Turns readings into Markdown, HTML and plain text. For a reading, shownOf first gathers a title,
 * labelled fields and sections, and both the Markdown and the HTML writers build on that result,
 * so the two formats agree on what a reading contains. User text is normalised, split into lines
 * and escaped before markup is put around it, and the HTML bodies are wrapped by htmlDocument at
 * the end. For a window or a printer, the gathered texts are cut and made breakable before they
 * are escaped. textHtml and textPlain skip the gathering and take title, fields and sections from
 * the caller.
 */
#include "ReadingExport.h"

#include "ReadingKinds.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSize>

namespace hexaloom::journal {

namespace {

struct Field {
    QString label;
    QString value;
};

// What a reading shows, whatever the format.
struct Shown {
    QString title;
    QList<Field> fields;
    QList<TextSection> sections;
};

// Empty values are dropped here, so the writers never print a label with nothing after it. The
// notes become the last section, after those of the resolved text, and from then on are written
// like them.
Shown shownOf(const Reading &r, const ReadingText &text)
{
    Shown shown;
    shown.title = readingTitle(r);
    auto add = [&shown](const QString &label, const QString &value) {
        if (!value.isEmpty())
            shown.fields << Field{label, value};
    };
    add(QStringLiteral("Date"), shownTime(r.created));
    add(QStringLiteral("Name"), r.name);
    add(QStringLiteral("Question"), r.question);

    for (const auto &[label, value] : readingFields(r))
        add(label, value);
    for (const TextSection &section : text) {
        if (!section.heading.isEmpty() || !section.text.isEmpty())
            shown.sections << section;
    }
    if (!r.notes.isEmpty())
        shown.sections << TextSection{QStringLiteral("Notes"), r.notes};
    return shown;
}

// Paragraphs (split at empty lines), each a list of lines.
QList<QStringList> paragraphs(QString text)
{
    // The pairs go first: replacing lone carriage returns first would make two newlines of each
    // "\r\n", and every line of a Windows text would become a paragraph of its own.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QList<QStringList> result;
    QStringList current;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // A line of spaces counts as empty, and several empty lines in a row make one break,
        // because an empty current is not added. No paragraph in the result is without lines.
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                result << current;
            current.clear();
        } else {
            current << line;
        }
    }
    // The last paragraph has no empty line after it to close it, so it is added here.
    if (!current.isEmpty())
        result << current;
    return result;
}

// What a section's pictures show, in words, for the formats that carry no
// pictures: "41 損 Sǔn, Decrease: Hexagram 41, lines from the bottom: ...".
QStringList pictureWords(const TextSection &section)
{
    // Each entry is simplified to a single line, since markdownLine escapes block starts only at
    // the beginning of what it is given.
    QStringList words;
    if (!section.pictureText.isEmpty())
        words << section.pictureText.simplified();
    for (const TextFigure &figure : section.figures)
        words
            << (figure.label.isEmpty() ? figure.text : figure.label + QStringLiteral(": ") + figure.text).simplified();
    return words;
}

// --- Markdown ---

// Backslash before every character that could start markup anywhere in a line, and
// before what would start a block (a heading, a list, a rule) at its beginning.
QString markdownLine(const QString &line)
{
    // Escaping "<" and "&" as well keeps raw HTML and entities from being read as such, which
    // Markdown would otherwise allow.
    static const QString inline_ = QStringLiteral("\\`*_[]<>&~|!");
    QString out;
    out.reserve(line.size() + 8);
    for (const QChar c : line) {
        if (inline_.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    // Matched against the text already escaped, so "*", ">" and "~" need no place here. The
    // lookahead leaves the "." or ")" after a number out of the capture.
    static const QRegularExpression blockStart(QStringLiteral("^(\\s*)([#+=-]|\\d+(?=[.)]))"));
    const QRegularExpressionMatch m = blockStart.match(out);
    if (m.hasMatch()) {
        // Markdown takes a backslash as an escape only before punctuation, so a number gets it
        // before its dot: "12. Wait" becomes "12\. Wait", while "- wait" becomes "\- wait".
        if (m.captured(2).at(0).isDigit())
            out.insert(m.capturedEnd(2), QLatin1Char('\\'));
        else
            out.insert(m.capturedStart(2), QLatin1Char('\\'));
    }
    return out;
}

QString markdownText(const QString &text)
{
    QStringList blocks;
    for (const QStringList &lines : paragraphs(text)) {
        QStringList escaped;
        // Trimming matters to Markdown: four leading spaces could start a code block, and two
        // trailing ones would be a line break of their own.
        for (const QString &line : lines)
            escaped << markdownLine(line.trimmed());
        // A backslash at the end of a line keeps the line break.
        blocks << escaped.join(QStringLiteral("\\\n"));
    }
    return blocks.join(QStringLiteral("\n\n"));
}

QString markdownSections(const ReadingText &sections, int level)
{
    QString md;
    for (const TextSection &section : sections) {
        // Markdown has six heading levels, so deeper sections stay at the sixth: level 2 with
        // depth 1 gives "###", with depth 7 "######".
        const QString hashes(qBound(1, level + section.depth, 6), QLatin1Char('#'));
        md += QLatin1Char('\n') + hashes + QLatin1Char(' ') + markdownLine(section.heading.simplified()) +
              QLatin1Char('\n');
        // The newline in front leaves an empty line, which makes each picture's words a paragraph
        // apart from the heading and from each other.
        for (const QString &words : pictureWords(section))
            md += QLatin1Char('\n') + markdownLine(words) + QLatin1Char('\n');
        const QString body = markdownText(section.text);
        if (!body.isEmpty())
            md += QLatin1Char('\n') + body + QLatin1Char('\n');
    }
    return md;
}

QString markdownReading(const Reading &reading, const ReadingText &text, int level)
{
    const Shown shown = shownOf(reading, text);
    const QString hashes(level, QLatin1Char('#'));
    QString md = hashes + QLatin1Char(' ') + markdownLine(shown.title) + QStringLiteral("\n\n");
    for (const Field &field : shown.fields) {
        // A value must stay inside its list item. Paragraph breaks become line breaks first, then
        // each further line is indented by two spaces: the lines "a", "", "b" come out as "a\" and
        // "  b". In the other order the indent would part the two newlines and the first
        // replacement would find nothing.
        md += QStringLiteral("- **") + field.label + QStringLiteral(":** ") +
              markdownText(field.value)
                  .replace(QStringLiteral("\n\n"), QStringLiteral("\\\n"))
                  .replace(QLatin1Char('\n'), QStringLiteral("\n  ")) +
              QLatin1Char('\n');
    }
    md += markdownSections(shown.sections, level + 1);
    return md;
}

// --- HTML ---

// Lengths in px: Qt's rich text, which prints this, takes px (and pt for fonts only).
const char kStyle[] =
    R"(body { font-family: Verdana, "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #000000; background-color: #ffffff; }
h1 { font-size: 16pt; color: #000080; margin-top: 0px; margin-bottom: 10px; }
h2 { font-size: 12pt; color: #000080; margin-top: 18px; margin-bottom: 6px; }
h3 { font-size: 10pt; color: #800000; margin-top: 12px; margin-bottom: 4px; }
h1.next, h2.next { page-break-before: always; }
table.fields { border-collapse: collapse; margin-bottom: 8px; }
table.fields th { text-align: left; vertical-align: top; font-weight: bold; padding-top: 1px; padding-bottom: 1px; padding-left: 0px; padding-right: 16px; }
table.fields td { vertical-align: top; padding-top: 1px; padding-bottom: 1px; }
h4 { font-size: 10pt; color: #800000; margin-top: 10px; margin-bottom: 4px; }
p { margin-top: 0px; margin-bottom: 8px; }
table.figures { margin-bottom: 8px; }
table.figures td.figure { text-align: center; vertical-align: bottom; padding-left: 12px; padding-right: 12px; }
table.figures td.arrow { vertical-align: middle; font-size: 16pt; padding-left: 8px; padding-right: 8px; }
)";

// The size a PNG is shown at: its pixels read from its header, over the scale
// it was drawn at; empty for anything but a PNG.
QSize shownSize(const QByteArray &png)
{
    // The eight signature bytes, then the length (13) and type of the header chunk. The size 16 is
    // given because the literal holds zero bytes, at which a plain conversion would stop.
    static const QByteArray signature("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // The height ends at byte 23, so 24 bytes are the least that number() may read from.
    if (png.size() < 24 || !png.startsWith(signature))
        return {};
    auto number = [&png](int at) {
        quint32 value = 0;
        // PNG numbers have their highest byte first: 00 00 01 2C is 300. Without the cast to
        // quint8, a byte above 127 could be negative where char is signed and would set all the
        // higher bits.
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | static_cast<quint8>(png.at(at + i));
        return value;
    };
    const quint32 width = number(16);
    const quint32 height = number(20);
    constexpr quint32 kLargest = 100000;
    // Checked while still unsigned, before the casts to int below, which could not hold the
    // largest values a header can state.
    if (width == 0 || height == 0 || width > kLargest || height > kLargest)
        return {};
    // The division drops fractions, so a very thin picture could come to 0; at least 1 keeps
    // htmlImage from taking it for no picture.
    return QSize(qMax(1, static_cast<int>(width) / kPictureScale), qMax(1, static_cast<int>(height) / kPictureScale));
}

QString htmlText(const QString &text)
{
    QString html;
    for (const QStringList &lines : paragraphs(text)) {
        QStringList escaped;
        // Escaped line by line before the join, so that the "<br>" put between lines stays markup.
        for (const QString &line : lines)
            escaped << line.trimmed().toHtmlEscaped();
        html += QStringLiteral("<p>") + escaped.join(QStringLiteral("<br>\n")) + QStringLiteral("</p>\n");
    }
    return html;
}

// A picture carried in the document itself, so that the file needs nothing beside it.
QString htmlImage(const QByteArray &png, const QString &description)
{
    // Doubles as the test of the data: bytes that do not begin as a PNG give an empty size, and
    // the caller gets an empty string instead of a broken image.
    const QSize size = shownSize(png);
    if (size.isEmpty())
        return QString();
    // The numbers are filled in before the description is appended, so a "%1" in the description
    // is left as it is.
    return QStringLiteral("<img src=\"data:image/png;base64,") + QString::fromLatin1(png.toBase64()) +
           QStringLiteral("\" width=\"%1\" height=\"%2\" alt=\"").arg(size.width()).arg(size.height()) +
           description.toHtmlEscaped() + QStringLiteral("\">");
}

QString htmlPicture(const QByteArray &png, const QString &description)
{
    const QString image = htmlImage(png, description);
    return image.isEmpty() ? QString() : QStringLiteral("<p>") + image + QStringLiteral("</p>\n");
}

// Pictures side by side, each with its label centred under it, an arrow between them.
QString htmlFigures(const QList<TextFigure> &figures)
{
    QString html = QStringLiteral("<table class=\"figures\">\n<tr>");
    for (qsizetype i = 0; i < figures.size(); ++i) {
        // The arrow goes before each figure but the first: three figures make five cells.
        if (i > 0)
            html += QStringLiteral("<td class=\"arrow\">→</td>");
        const TextFigure &figure = figures.at(i);
        // A figure whose picture cannot be used still gets its cell and label, so the row keeps
        // its order.
        html += QStringLiteral("<td class=\"figure\">") + htmlImage(figure.picture, figure.text) +
                QStringLiteral("<br>") + figure.label.toHtmlEscaped() + QStringLiteral("</td>");
    }
    return html + QStringLiteral("</tr>\n</table>\n");
}

QString htmlSections(const ReadingText &sections, int level)
{
    QString html;
    for (const TextSection &section : sections) {
        const QString h = QStringLiteral("h") + QString::number(qBound(1, level + section.depth, 6));
        const QString heading = section.heading.simplified();
        html += QLatin1Char('<') + h + QLatin1Char('>') + heading.toHtmlEscaped() + QStringLiteral("</") + h +
                QStringLiteral(">\n");
        // The alternative text falls back to the heading when the picture has no words of its own.
        if (!section.picture.isEmpty())
            html += htmlPicture(section.picture, section.pictureText.isEmpty() ? heading : section.pictureText);
        if (!section.figures.isEmpty())
            html += htmlFigures(section.figures);
        html += htmlText(section.text);
    }
    return html;
}

// A run of this many characters with no space in it may be broken anywhere
// when shown: a line that can break only at its end costs its layout far more
// than its length, and a long one stalls the window.
constexpr qsizetype kLongestRun = 100;

// The text with a zero-width space after every kLongestRun characters of a run
// without a space, where it may then break.
QString breakable(const QString &text)
{
    QString out;
    qsizetype run = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        run = c.isSpace() ? 0 : run + 1;
        // A break before a low surrogate would split one character in two, so it waits for the
        // next position. In 250 letters without a space, breaks fall after the 100th and the
        // 200th.
        if (run > kLongestRun && !c.isLowSurrogate()) {
            // The copy starts only at the first break; a text that needs none is returned as it
            // came. From here on out is not empty, so each further character is appended below.
            if (out.isEmpty())
                out = text.left(at);
            out += QChar(0x200B);
            // The current character already belongs to the new run.
            run = 1;
        }
        if (!out.isEmpty())
            out += c;
    }
    return out.isEmpty() ? text : out;
}

// The text as a window or a printer shows it: cut to max with a word on the
// rest, which export writes whole, and breakable.
QString shownText(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return breakable(text);
    // Cut first and made breakable after, so the inserted spaces do not use up max. The count of
    // what is left out is taken from the original text, less the prefix kept.
    return breakable(boundedText(text, max)) +
           QStringLiteral("\n\n(%1 characters more, too many to show here: export the reading to read it whole.)")
               .arg(groupedNumber(text.size() - textPrefix(text, max).size()));
}

// The fields, headings and texts bounded for showing.
Shown shownBounded(Shown shown)
{
    // Works on its own copy of what is shown; the reading, and with it what an export writes,
    // stays whole.
    for (Field &field : shown.fields)
        field.value = shownText(field.value, kShownFieldLength);
    for (TextSection &section : shown.sections) {
        section.heading = breakable(boundedText(section.heading, kShownHeadingLength));
        section.text = shownText(section.text, kShownTextLength);
    }
    return shown;
}

QString htmlReading(const Reading &reading, const ReadingText &text, int level, bool newPage, bool bounded = false)
{
    const Shown shown = bounded ? shownBounded(shownOf(reading, text)) : shownOf(reading, text);
    const QString h = QStringLiteral("h") + QString::number(level);
    QString html = QLatin1Char('<') + h + (newPage ? QStringLiteral(" class=\"next\">") : QStringLiteral(">")) +
                   shown.title.toHtmlEscaped() + QStringLiteral("</") + h + QStringLiteral(">\n");
    if (!shown.fields.isEmpty()) {
        html += QStringLiteral("<table class=\"fields\">\n");
        for (const Field &field : shown.fields) {
            QString value = field.value;
            // Unlike htmlText, a field keeps its empty lines: "a", "", "b" becomes "a<br><br>b" in
            // one cell.
            value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            html += QStringLiteral("<tr><th>") + field.label.toHtmlEscaped() + QStringLiteral("</th><td>") +
                    value.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                    QStringLiteral("</td></tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    html += htmlSections(shown.sections, level + 1);
    return html;
}

// Escapes the title but inserts the body as it is, so callers must pass a body that is already
// escaped.
QString htmlDocument(const QString &title, const QString &body)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
           title.toHtmlEscaped() + QStringLiteral("</title>\n<style>\n") + QLatin1String(kStyle) +
           QStringLiteral("</style>\n</head>\n<body>\n") + body + QStringLiteral("</body>\n</html>\n");
}

const QString kJournalTitle = QStringLiteral("TW Hexaloom journal");

} // namespace

QString shownTime(const QDateTime &created)
{
    // The empty string makes shownOf leave out the Date field.
    if (!created.isValid())
        return QString();
    // The C locale's month names are English, as is everything the suite shows.
    return QLocale::c().toString(created.toLocalTime(), QStringLiteral("d MMMM yyyy, HH:mm"));
}

QString toMarkdown(const Reading &reading, const ReadingText &text)
{
    return markdownReading(reading, text, 1);
}

QString toMarkdown(const QList<Reading> &readings, const TextResolver &resolve)
{
    QString md = QStringLiteral("# ") + kJournalTitle + QLatin1Char('\n');
    // The journal's title holds level 1, so readings start at 2 and their sections at 3. Without a
    // resolver a reading has only its fields and notes.
    for (const Reading &reading : readings)
        md += QLatin1Char('\n') + markdownReading(reading, resolve ? resolve(reading) : ReadingText(), 2);
    return md;
}

QString toHtml(const Reading &reading, const ReadingText &text)
{
    return htmlDocument(readingTitle(reading), htmlReading(reading, text, 1, false));
}

QString toShownHtml(const Reading &reading, const ReadingText &text)
{
    return htmlDocument(programName(reading.program) + QStringLiteral(" reading"),
                        htmlReading(reading, text, 1, false, true));
}

QString textHtml(const QString &title, const ReadingText &text, const TextFields &fields)
{
    QString body = QStringLiteral("<h1>") + title.toHtmlEscaped() + QStringLiteral("</h1>\n");
    if (!fields.isEmpty()) {
        body += QStringLiteral("<table class=\"fields\">\n");
        for (const auto &[label, value] : fields) {
            // Made breakable before escaping: the other way round, a zero-width space could land
            // inside an entity such as "&amp;" and spoil it.
            body += QStringLiteral("<tr><th>") + label.toHtmlEscaped() + QStringLiteral("</th><td>") +
                    breakable(value).toHtmlEscaped() + QStringLiteral("</td></tr>\n");
        }
        body += QStringLiteral("</table>\n");
    }
    return htmlDocument(title, body + htmlSections(text, 2));
}

QString textPlain(const QString &title, const ReadingText &text, const TextFields &fields)
{
    QStringList blocks{title};
    if (!fields.isEmpty()) {
        QStringList lines;
        for (const auto &[label, value] : fields)
            lines << label + QStringLiteral(": ") + value;
        blocks << lines.join(QLatin1Char('\n'));
    }
    for (const TextSection &section : text) {
        QString block = section.heading.simplified();
        for (const QString &words : pictureWords(section))
            block += QLatin1Char('\n') + words;
        // Nothing is escaped in plain text. The body keeps its inner empty lines and loses only
        // the space around it, so the blocks stay one empty line apart.
        QString body = section.text;
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (!body.trimmed().isEmpty())
            block += QLatin1Char('\n') + body.trimmed();
        blocks << block;
    }
    return blocks.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

QString toHtml(const QList<Reading> &readings, const TextResolver &resolve)
{
    QString body = QStringLiteral("<h1>") + kJournalTitle.toHtmlEscaped() + QStringLiteral("</h1>\n");
    // The first reading stays on the page of the journal's title; each later one starts a new
    // page.
    for (qsizetype i = 0; i < readings.size(); ++i)
        body += htmlReading(readings.at(i), resolve ? resolve(readings.at(i)) : ReadingText(), 2, i > 0);
    return htmlDocument(kJournalTitle, body);
}

} // namespace hexaloom::journal

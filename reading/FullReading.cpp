/*
 * Builds a reading as a flat list of sections in the order they are read. fullReading() gets a
 * plan from the line values, lets the rule pick the texts to weigh, then passes the list through
 * the add functions. These only append, so the order of the calls is the order of the document.
 * The rule's pick travels along as a Weighing, which marks the headings it names. Pictures come
 * from two static caches without a lock, so calls must stay on one thread.
 */
#include "FullReading.h"

#include "ContextHexagrams.h"
#include "FullReadingPlan.h"
#include "HexagramFigure.h"
#include "HexagramNames.h"
#include "HexagramTable.h"
#include "LineModel.h"
#include "LinesToWeigh.h"
#include "LineTexts.h"
#include "TrigramDrawing.h"

#include <QHash>

namespace hexaloom::reading {

using journal::kPictureScale;
using record::ReadingText;
using record::TextFigure;
using record::TextSection;

namespace {

// The sides of the pictures as shown, in px; each is drawn kPictureScale times larger.
constexpr int kTrigramSide = 60;
constexpr int kFigureSide = 120;       // the cast and what it becomes
constexpr int kContextFigureSide = 72; // the hexagrams of context

const QByteArray &trigramPicture(const QString &code)
{
    // Filled as codes are asked for and never emptied. The returned reference points into the
    // hash, and a later insert may move its entries, so use or copy the bytes before the next
    // call.
    static QHash<QString, QByteArray> drawn;
    auto found = drawn.constFind(code);
    if (found == drawn.constEnd())
        found = drawn.insert(code, trigramPng(code, kTrigramSide * kPictureScale));
    return *found;
}

// Drawn once for each figure and size: the window draws its document again
// when the rule changes, and the journal for each reading it shows.
QByteArray figurePicture(const std::array<int, 6> &values, int side)
{
    static QHash<QString, QByteArray> drawn;
    // The values 7 9 8 8 6 7 at side 120 give the key "120:798867". The side is part of it because
    // the same figure is drawn at two sizes; line values have one digit, so they need no
    // separator.
    QString key = QString::number(side) + QLatin1Char(':');
    for (int value : values)
        key += QString::number(value);
    auto found = drawn.constFind(key);
    if (found == drawn.constEnd()) {
        // A few thousand casts could be drawn; the last ones are those asked for again.
        constexpr qsizetype kKept = 512;
        // Tested before the insert, so the cache never holds more than 512 pictures. It is emptied
        // as a whole, since a QHash does not know which entry is oldest. Pictures handed out
        // earlier survive this because they are returned by value.
        if (drawn.size() >= kKept)
            drawn.clear();
        found = drawn.insert(key, hexagramFigurePng(values, side * kPictureScale, side * kPictureScale));
    }
    return *found;
}

QString lines(const QStringList &text)
{
    return text.join(QLatin1Char('\n'));
}

// "41 損 Sǔn, Decrease"; the pattern itself where the names table lacks it.
QString hexagramNames(const QString &pattern)
{
    const core::HexagramName *name = core::findHexagramName(pattern);
    return name ? core::hexagramDisplayName(*name) : pattern;
}

int hexagramNumber(const QString &pattern)
{
    // A pattern missing from the table counts as 0, and figureText() then says "Hexagram 0" while
    // the lines are still described.
    const core::HexagramName *name = core::findHexagramName(pattern);
    return name ? name->number : 0;
}

// The line values of a pattern that does not change: 7 for yang, 8 for yin.
std::array<int, 6> stillValues(const QString &pattern)
{
    std::array<int, 6> values{};
    // Places count from 1 at the bottom and the array from 0, so place 1 fills values[0] and place
    // 6 fills values[5].
    for (int place = 1; place <= 6; ++place)
        values[static_cast<size_t>(place - 1)] = core::patternLineIsYang(pattern, place) ? 7 : 8;
    return values;
}

TextFigure figure(const QString &pattern, const std::array<int, 6> &values)
{
    return TextFigure{figurePicture(values, kFigureSide), hexagramNames(pattern),
                      figureText(hexagramNumber(pattern), values), values};
}

// What the rule picks, each with its place among them.
class Weighing {
public:
    // An empty pick, kept when no rule applies: active() is false and marked() hands every heading
    // back as it came.
    Weighing() = default;
    explicit Weighing(const core::LinesToWeigh &picked)
        : m_picked(picked)
    {}

    bool active() const { return !m_picked.texts.isEmpty(); }
    const core::LinesToWeigh &picked() const { return m_picked; }

    // The heading, marked where the rule picks its text.
    QString marked(const QString &heading, core::WeighedText kind, int place = 0) const
    {
        const qsizetype at = m_picked.texts.indexOf(core::TextToWeigh{kind, place});
        if (at < 0)
            return heading;
        if (m_picked.texts.size() == 1)
            return heading + QStringLiteral(" — to weigh");
        return heading + (at == 0 ? QStringLiteral(" — to weigh first") : QStringLiteral(" — to weigh second"));
    }

private:
    core::LinesToWeigh m_picked;
};

void addTrigram(ReadingText &text, const QString &place, const QString &code)
{
    const core::TrigramName *name = core::findTrigramName(code);
    // A code without a name adds no section at all, neither heading nor picture.
    if (!name)
        return;
    TextSection section{place + QStringLiteral(": ") + core::trigramDisplayName(*name), QString(), 1,
                        trigramPicture(code)};
    text << section;
}

void addHexagram(ReadingText &text, const QString &heading, const QString &pattern, const Weighing &weighing,
                 core::WeighedText judgement)
{
    text << TextSection{heading + hexagramNames(pattern), QString()};
    // The upper trigram is the pattern's second half.
    addTrigram(text, QStringLiteral("Above"), pattern.mid(3));
    addTrigram(text, QStringLiteral("Below"), pattern.left(3));
    // Without a row in the table the hexagram keeps its heading and trigrams and loses only these
    // two texts. The Image is never marked, because no kind of weighed text stands for it.
    if (const core::Hexagram *row = core::findHexagram(pattern)) {
        text << TextSection{weighing.marked(QStringLiteral("The Judgement"), judgement), lines(row->judgement), 1};
        text << TextSection{QStringLiteral("The Image"), lines(row->image), 1};
    }
}

// The texts the rule picks, in words, most weighty first.
QString weighedTextName(const core::TextToWeigh &weighed, const core::LinesToWeigh &picked)
{
    const QString cast = hexagramNames(picked.castPattern);
    const QString relating = hexagramNames(picked.relatingPattern);
    // There is no default case, so that a compiler can warn when a kind is added to the enum
    // without words here.
    switch (weighed.kind) {
    case core::WeighedText::CastJudgement: return QStringLiteral("the judgement of ") + cast;
    case core::WeighedText::RelatingJudgement: return QStringLiteral("the judgement of ") + relating;
    case core::WeighedText::CastLine:
        return QStringLiteral("%1 (line %2) of %3")
            .arg(core::traditionalLineName(weighed.place, core::patternLineIsYang(picked.castPattern, weighed.place)),
                 QString::number(weighed.place), cast);
    case core::WeighedText::RelatingLine:
        return QStringLiteral("%1 (line %2, which does not change) of %3")
            .arg(core::traditionalLineName(weighed.place,
                                           core::patternLineIsYang(picked.relatingPattern, weighed.place)),
                 QString::number(weighed.place), relating);
    case core::WeighedText::AllLinesStatement:
        return QStringLiteral("the classic's statement for all six lines changing");
    }
    return {};
}

void addLinesToWeigh(ReadingText &text, const core::LinesToWeigh &picked)
{
    QStringList names;
    for (const core::TextToWeigh &weighed : picked.texts)
        names << weighedTextName(weighed, picked);
    // Two names give "Weigh first A, then B." and three give "Weigh first A, then B, then C.". The
    // join writes its separator only between names, so the first ", then " is added by hand.
    // value(0) yields an empty string for an empty list, where at(0) would not be allowed.
    QString first = QStringLiteral("Weigh first ") + names.value(0);
    if (names.size() > 1)
        first += QStringLiteral(", then ") + names.mid(1).join(QStringLiteral(", then "));
    text << TextSection{QStringLiteral("Lines to Weigh: Zhu Xi's Rules"),
                        picked.reason + QStringLiteral("\n\n") + first + QLatin1Char('.')};
}

// The unchanging lines of the hexagram the cast becomes that the rule picks, lowest first.
void addRelatingLines(ReadingText &text, const Weighing &weighing)
{
    const core::LinesToWeigh &picked = weighing.picked();
    const core::LineStatements *statements = core::findLineStatements(picked.relatingPattern);
    if (!statements)
        return;
    for (const core::TextToWeigh &weighed : picked.texts) {
        // The other kinds are marked elsewhere, at their own headings. The range check guards the
        // index below: place 1 reads lines[0] and place 6 reads lines[5].
        if (weighed.kind != core::WeighedText::RelatingLine || weighed.place < 1 || weighed.place > 6)
            continue;
        const QString heading =
            core::traditionalLineName(weighed.place, core::patternLineIsYang(picked.relatingPattern, weighed.place)) +
            QStringLiteral(" — Line %1, unchanging").arg(weighed.place);
        text << TextSection{weighing.marked(heading, weighed.kind, weighed.place),
                            lines(statements->lines[static_cast<size_t>(weighed.place - 1)]), 1};
    }
}

QString contextKindName(core::ContextKind kind)
{
    switch (kind) {
    case core::ContextKind::Nuclear: return QStringLiteral("nuclear");
    case core::ContextKind::Opposite: return QStringLiteral("opposite");
    case core::ContextKind::Inverse: return QStringLiteral("inverse");
    }
    return {};
}

// Works on its own copy, because addContext() uses the same word again in lower case inside its
// sentences.
QString capitalised(QString word)
{
    if (!word.isEmpty())
        word[0] = word.at(0).toUpper();
    return word;
}

void addContext(ReadingText &text, const QString &castPattern)
{
    const QList<core::ContextHexagram> context = core::contextHexagrams(castPattern);
    if (context.isEmpty())
        return;
    text << TextSection{QStringLiteral("Hexagrams of Context"), QString()};
    for (const core::ContextHexagram &hexagram : context) {
        const QString kind = contextKindName(hexagram.kind);
        const QString note = core::contextHexagramNote(hexagram.kind);
        const QString names = hexagramNames(hexagram.pattern);
        // A hexagram already shown gets a sentence in place of a second picture. Six yang lines
        // are their own nuclear and inverse hexagram, so only the opposite, six yin lines, is
        // drawn. For hexagram 11 the opposite and the inverse are both hexagram 12, so the later
        // of the two refers back to the earlier.
        if (hexagram.sameAsCast) {
            text << TextSection{capitalised(kind) + QStringLiteral(": the cast hexagram itself"),
                                QStringLiteral("%1 is its own %2 hexagram.\n\n%3").arg(names, kind, note), 1};
        } else if (hexagram.sameAs) {
            const QString earlier = contextKindName(*hexagram.sameAs);
            text << TextSection{capitalised(kind) + QStringLiteral(": the same as the ") + earlier,
                                QStringLiteral("The %1 hexagram is %2 again, shown above as the %3 hexagram.\n\n%4")
                                    .arg(kind, names, earlier, note),
                                1};
        } else {
            const std::array<int, 6> values = stillValues(hexagram.pattern);
            TextSection section{capitalised(kind) + QStringLiteral(": ") + names, note, 1,
                                figurePicture(values, kContextFigureSide)};
            section.pictureText = figureText(hexagramNumber(hexagram.pattern), values);
            text << section;
        }
    }
}

} // namespace

QString figureText(int number, const std::array<int, 6> &values)
{
    QStringList words;
    for (int value : values) {
        switch (value) {
        case 6: words << QStringLiteral("yin changing"); break;
        case 7: words << QStringLiteral("yang"); break;
        case 8: words << QStringLiteral("yin"); break;
        case 9: words << QStringLiteral("yang changing"); break;
        default: words << QStringLiteral("none"); break;
        }
    }
    return QStringLiteral("Hexagram %1, lines from the bottom: ").arg(number) + words.join(QStringLiteral(", "));
}

ReadingText fullReading(const core::LineValues &cast, record::WeighRule rule)
{
    ReadingText text;
    const std::optional<core::FullReadingPlan> plan = core::planFullReading(cast);
    // An incomplete cast has no plan and gives an empty document. Everything below relies on the
    // plan being there.
    if (!plan)
        return text;
    Weighing weighing;
    if (rule == record::WeighRule::ZhuXi) {
        // Done before anything else is appended, because this section opens the document and the
        // headings further down need the pick for their marks. If the rule yields nothing, the
        // reading goes on unmarked.
        if (const std::optional<core::LinesToWeigh> picked = core::zhuXiLinesToWeigh(cast)) {
            weighing = Weighing(*picked);
            addLinesToWeigh(text, *picked);
        }
    }

    std::array<int, 6> values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = cast[i];
    TextSection figures{QStringLiteral("The Figures"), QString()};
    figures.figures << figure(plan->castPattern, values);
    // What the cast becomes is drawn at rest: 7 9 8 8 6 7 is followed by 7 8 8 8 7 7, the 9 having
    // turned to yin and the 6 to yang. Without a changing line the cast stands alone.
    if (!plan->changingLines.isEmpty())
        figures.figures << figure(plan->relatingPattern, stillValues(plan->relatingPattern));
    text << figures;

    addHexagram(text, QStringLiteral("The hexagram cast: "), plan->castPattern, weighing,
                core::WeighedText::CastJudgement);
    if (plan->changingLines.isEmpty()) {
        text << TextSection{QStringLiteral("No Changing Lines"),
                            QStringLiteral("No line is changing: the situation is settled as it stands, "
                                           "and no second hexagram follows.")};
    } else {
        text << TextSection{QStringLiteral("The Changing Lines"), QString()};
        for (const core::ChangingLine &line : plan->changingLines) {
            // A changing line is 6 or 9, so comparing with 9 tells yang from yin for the
            // traditional name.
            const QString heading = core::traditionalLineName(line.place, line.value == 9) + QStringLiteral(" — ") +
                                    core::changingLineHeading(line);
            text << TextSection{weighing.marked(heading, core::WeighedText::CastLine, line.place),
                                lines(line.statement), 1};
        }
        if (!plan->allLinesStatement.isEmpty())
            text << TextSection{
                weighing.marked(QStringLiteral("All Six Lines Changing"), core::WeighedText::AllLinesStatement),
                lines(plan->allLinesStatement), 1};
        addHexagram(text, QStringLiteral("Becomes: "), plan->relatingPattern, weighing,
                    core::WeighedText::RelatingJudgement);
        // Comes straight after the hexagram these lines belong to. Without a pick there is no
        // relating pattern to look up, so the call is left out.
        if (weighing.active())
            addRelatingLines(text, weighing);
    }
    // Taken from the cast in both branches, so a reading without changing lines has its context
    // too.
    addContext(text, plan->castPattern);
    return text;
}

} // namespace hexaloom::reading
